#include "listing/win32/sort_key_collator.h"

#include <windows.h>

namespace mirelon::win32 {

void SortKeyCollator::AppendSortKey(std::wstring_view name, std::string& keys) const {
  constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
  const int len = static_cast<int>(name.size());
  // The key is bytes; the count includes its terminating NUL, which we drop.
  const int need = ::LCMapStringW(LOCALE_USER_DEFAULT, kFlags, name.data(), len, nullptr, 0);
  if (need <= 0) return;
  const std::size_t at = keys.size();
  keys.resize(at + need);
  const int got = ::LCMapStringW(LOCALE_USER_DEFAULT, kFlags, name.data(), len,
                                 reinterpret_cast<LPWSTR>(keys.data() + at), need);
  keys.resize(got > 0 ? at + got - 1 : at);
}

}  // namespace mirelon::win32
