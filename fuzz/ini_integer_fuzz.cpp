// libFuzzer target: ParseIniInteger must give exactly what the reference
// reading of the number rules gives, for any text. Run with tools/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/ini_integer_reference.h"
#include "setting/ini_integer.h"

namespace {

// Bytes below 0x80 are themselves. The others become characters that look
// like the ones that matter: full-width forms (U+FF00..FF3F, with the
// full-width digits, "$", "+", "-" and "X"), and U+0120..015F, whose low
// byte is a space, a sign, a digit or a letter, which a parser that
// narrowed its characters would take for them.
std::wstring Decode(const std::uint8_t* data, std::size_t size) {
  std::wstring text;
  text.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned b = data[i];
    if (b < 0x80)
      text.push_back(static_cast<wchar_t>(b));
    else if (b & 0x40)
      text.push_back(static_cast<wchar_t>(0xFF00 | (b & 0x3F)));
    else
      text.push_back(static_cast<wchar_t>(0x0100 | ((b & 0x3F) + 0x20)));
  }
  return text;
}

void Check(const std::wstring& text, std::int32_t fallback) {
  const std::int32_t got = mirelon::setting::ParseIniInteger(text, fallback);
  const std::int32_t want = mirelon::fuzz::ParseIniInteger(text, fallback);
  if (got == want) return;
  std::fprintf(stderr,
               "ParseIniInteger disagrees with the rules: got %d, want %d, default %d, text:", got,
               want, fallback);
  for (wchar_t c : text) std::fprintf(stderr, " %04X", static_cast<unsigned>(c));
  std::fprintf(stderr, "\n");
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring text = Decode(data, size);
  // Two defaults, so that a parse that happens to equal one default is still seen.
  Check(text, 0);
  Check(text, -777);
  return 0;
}
