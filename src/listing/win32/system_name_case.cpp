#include "listing/win32/system_name_case.h"

#include <windows.h>

#include <memory>

namespace mirelon::listing::win32 {

namespace {

// LCMapStringEx with the invariant locale maps case without any language's
// rules, as CompareStringOrdinal's ignore-case does; surrogates map to
// themselves, so a pair is never split or changed.
class TableNameCase final : public NameCase {
 public:
  TableNameCase() : upper_(std::make_unique<wchar_t[]>(kUnits)) {
    for (std::size_t i = 0; i < kUnits; ++i) upper_[i] = static_cast<wchar_t>(i);
    // One call for the whole table but for NUL, which ends nothing here as
    // the length is given; the surrogates stay as they are.
    constexpr int kFirstSurrogate = 0xD800, kPastSurrogates = 0xE000;
    Map(1, kFirstSurrogate);
    Map(kPastSurrogates, static_cast<int>(kUnits));
  }
  wchar_t Upper(wchar_t unit) const noexcept override { return upper_[unit]; }

 private:
  static constexpr std::size_t kUnits = 0x10000;

  void Map(int from, int to) {
    const int n = to - from;
    std::unique_ptr<wchar_t[]> mapped = std::make_unique<wchar_t[]>(n);
    // A unit the call would change in length (none in the invariant table)
    // or a refused call leaves that part as it is: names then differ by
    // case there, never by anything else.
    if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, &upper_[from], n, mapped.get(), n,
                        nullptr, nullptr, 0) == n)
      std::copy(mapped.get(), mapped.get() + n, &upper_[from]);
  }

  std::unique_ptr<wchar_t[]> upper_;
};

}  // namespace

const NameCase& SystemNameCase() {
  // Made once, on whichever thread asks first (C++ makes that safe).
  static const TableNameCase table;
  return table;
}

}  // namespace mirelon::listing::win32
