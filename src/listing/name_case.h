#pragma once
// Names compared as the file system compares them: code unit by code unit,
// each taken to its upper case by one fixed table, with no locale and no
// other folding (full-width and half-width letters stay apart). The program
// fills the table from the system; tests from a few letters of their own.
#include <string_view>

namespace mirelon::listing {

class NameCase {
 public:
  virtual ~NameCase() = default;
  // The upper case of one UTF-16 code unit; a surrogate is its own.
  virtual wchar_t Upper(wchar_t unit) const noexcept = 0;

  bool Same(std::wstring_view a, std::wstring_view b) const noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i] && Upper(a[i]) != Upper(b[i])) return false;
    return true;
  }
};

// Only the 26 letters of ASCII have a case: enough for rules and tests that
// need no other, and the fallback where the system's table cannot be had.
class AsciiNameCase final : public NameCase {
 public:
  wchar_t Upper(wchar_t unit) const noexcept override {
    return unit >= L'a' && unit <= L'z' ? static_cast<wchar_t>(unit - (L'a' - L'A')) : unit;
  }
};

}  // namespace mirelon::listing
