#pragma once
// Decimal digits of an integer, with a minus sign when negative. The
// program's own, so that it carries none of the C library's formatting
// machinery for the few numbers it writes.
#include <cstdint>
#include <string>

namespace mirelon::base {

inline std::wstring Decimal(std::int64_t value) {
  wchar_t digits[24];
  wchar_t* end = digits + 24;
  wchar_t* p = end;
  // Built from the magnitude as unsigned, so the most negative value works too.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  do {
    *--p = static_cast<wchar_t>(L'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = L'-';
  return std::wstring(p, end);
}

}  // namespace mirelon::base
