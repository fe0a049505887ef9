#pragma once
// The settings file's number rules. Every integer and truth value of the
// settings file is read through here, so a hand-edited file can never make
// a read fail: anything that is not a well-formed 32-bit number gives the
// caller's default.
#include <cstdint>
#include <string_view>

namespace mirelon::setting {

// Spaces (only the space character), an optional "+" or "-" right before
// the number, then decimal digits within the signed 32-bit range, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X" worth at most 32 bits
// (leading zeros free). Hexadecimal 80000000..FFFFFFFF are the negative
// numbers with those bits, and "-" negates the 32-bit value. Anything else,
// trailing characters included, gives defaultValue.
std::int32_t ParseIniInteger(std::wstring_view text, std::int32_t defaultValue);

}  // namespace mirelon::setting
