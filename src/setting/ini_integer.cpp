/*
 * Reads a number in one forward pass over spaces, sign, hexadecimal mark and digits, leaving with
 * the default at the first misfit. The value is gathered unsigned, so that negating it wraps
 * instead of overflowing.
 */
#include "setting/ini_integer.h"

namespace mirelon::setting {

namespace {

int HexDigitValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

bool IsHexMark(wchar_t c) { return c == L'$' || c == L'x' || c == L'X'; }

}  // namespace

std::int32_t ParseIniInteger(std::wstring_view text, std::int32_t defaultValue) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == L' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == L'+' || text[i] == L'-')) {
    negative = text[i] == L'-';
    ++i;
  }

  bool hex = false;
  if (i < n && IsHexMark(text[i])) {
    hex = true;
    i += 1;
  } else if (i + 1 < n && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X')) {
    hex = true;
    i += 2;
  }
  // Empty text, a lone sign and a lone mark end here; a plain "0" does not, as its digit is still
  // unread.
  if (i == n) return defaultValue;  // no digits at all

  std::uint32_t value = 0;
  if (hex) {
    for (; i < n; ++i) {
      const int digit = HexDigitValue(text[i]);
      if (digit < 0) return defaultValue;
      // Leading zeros leave value at 0, so only significant digits count.
      if (value > 0x0FFFFFFFu) return defaultValue;
      value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    // Modulo 2^32: "-$1" gives -1 and "-$FFFFFFFF" gives 1.
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);  // two's complement bits
  }

  // The negative side reaches one further, so 2147483648 is accepted only after a minus.
  const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  for (; i < n; ++i) {
    const wchar_t c = text[i];
    if (c < L'0' || c > L'9') return defaultValue;
    const std::uint32_t digit = static_cast<std::uint32_t>(c - L'0');
    // Tested before multiplying, so value cannot wrap: for 2147483648 without a minus, (2147483647
    // - 8) / 10 is 214748363, less than the 214748364 gathered so far.
    if (value > (limit - digit) / 10) return defaultValue;
    value = value * 10 + digit;
  }
  return static_cast<std::int32_t>(negative ? 0u - value : value);
}

}  // namespace mirelon::setting
