#pragma once
// A second reading of the settings file's number rules, written straight
// from their wording with 64-bit arithmetic and no shared code: the fuzz
// target and the native tests hold ParseIniInteger to it.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace mirelon::fuzz {

inline std::int32_t ParseIniInteger(std::wstring_view s, std::int32_t fallback) {
  constexpr auto npos = std::wstring_view::npos;
  const std::size_t start = s.find_first_not_of(L' ');
  if (start == npos) return fallback;
  s.remove_prefix(start);

  std::int64_t sign = 1;
  if (s.starts_with(L'-') || s.starts_with(L'+')) {
    if (s.front() == L'-') sign = -1;
    s.remove_prefix(1);
  }

  std::int64_t base = 10;
  for (std::wstring_view prefix : {L"0x", L"0X", L"$", L"x", L"X"}) {
    if (s.starts_with(prefix)) {
      base = 16;
      s.remove_prefix(prefix.size());
      break;
    }
  }

  const std::wstring_view digits = base == 16 ? L"0123456789abcdefABCDEF" : L"0123456789";
  if (s.empty() || s.find_first_not_of(digits) != npos) return fallback;

  const std::size_t significant = s.find_first_not_of(L'0');
  s.remove_prefix(significant == npos ? s.size() : significant);
  if (s.size() > (base == 16 ? 8u : 10u)) return fallback;

  std::int64_t magnitude = 0;
  for (wchar_t c : s) {
    const wchar_t lower = (c >= L'A' && c <= L'F') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    magnitude = magnitude * base + static_cast<std::int64_t>(digits.find(lower));
  }

  if (base == 16) {
    // The 32 bits of the digits, negated by "-", read as a signed number.
    constexpr std::int64_t k2to32 = std::int64_t{1} << 32;
    std::int64_t bits = (sign * magnitude) % k2to32;
    if (bits < 0) bits += k2to32;
    return static_cast<std::int32_t>(bits >= (k2to32 >> 1) ? bits - k2to32 : bits);
  }
  const std::int64_t value = sign * magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return fallback;
  return static_cast<std::int32_t>(value);
}

}  // namespace mirelon::fuzz
