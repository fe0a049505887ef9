#include "listing/win32/sort_key_collator.h"

#include <windows.h>

namespace mirelon::listing::win32 {

namespace {
// Room for a name's key on the first try: keys run to a few bytes per
// character, so a second call to ask the size is almost never needed.
constexpr std::size_t kKeyBytesPerChar = 8;
constexpr std::size_t kKeyBytesExtra = 32;
}  // namespace

void SortKeyCollator::AppendSortKey(std::wstring_view name, std::string& keys) const {
  constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
  const int len = static_cast<int>(name.size());
  const std::size_t at = keys.size();
  // The key is bytes; the count includes its terminating NUL, which we drop.
  std::size_t room = name.size() * kKeyBytesPerChar + kKeyBytesExtra;
  keys.resize(at + room);
  int got = ::LCMapStringW(LOCALE_USER_DEFAULT, kFlags, name.data(), len,
                           reinterpret_cast<LPWSTR>(keys.data() + at), static_cast<int>(room));
  if (got == 0 && ::GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
    const int need = ::LCMapStringW(LOCALE_USER_DEFAULT, kFlags, name.data(), len, nullptr, 0);
    if (need > 0) {
      room = static_cast<std::size_t>(need);
      keys.resize(at + room);
      got = ::LCMapStringW(LOCALE_USER_DEFAULT, kFlags, name.data(), len,
                           reinterpret_cast<LPWSTR>(keys.data() + at), need);
    }
  }
  keys.resize(got > 0 ? at + static_cast<std::size_t>(got) - 1 : at);
}

}  // namespace mirelon::listing::win32
