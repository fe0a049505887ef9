// libFuzzer target: the matching of one name pattern against a name, alone
// and as the one pattern of a list, held
// to a plain recursive reading of the rules ("*" any run of characters, "?"
// one character, a surrogate pair being one, case as the file system
// ignores it) over characters made from a small alphabet that holds every
// kind of unit the matcher treats apart. Run with tools/fuzz.sh patterns.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "listing/name_patterns.h"

namespace {

// Letters in both cases, a full-width letter, the two wildcards, the path
// delimiter, a blank, a high surrogate and two low ones (so pairs, lone
// halves and pairs that differ only in their second half all occur).
constexpr wchar_t kAlphabet[] = {L'a',  L'A', L'b', L'B',      L'\xFF42', L'*',     L'?',
                                 L'\\', L' ', L'.', L'\xD83D', L'\xDE00', L'\xDE01'};
constexpr std::uint8_t kSplit = 0xFF;

bool High(wchar_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool Low(wchar_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

std::vector<std::wstring> Characters(const std::wstring& text) {
  std::vector<std::wstring> chars;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (High(text[i]) && i + 1 < text.size() && Low(text[i + 1])) {
      chars.push_back(text.substr(i, 2));
      ++i;
    } else {
      chars.push_back(text.substr(i, 1));
    }
  }
  return chars;
}

// The rules read literally, remembering what each pair of positions gave
// so that many stars stay cheap.
class Reference {
 public:
  Reference(const std::wstring& pattern, const std::wstring& text,
            const mirelon::listing::NameCase& nameCase)
      : p_(Characters(pattern)),
        t_(Characters(text)),
        nameCase_(nameCase),
        memo_((p_.size() + 1) * (t_.size() + 1), -1) {}
  bool Matches() { return At(0, 0); }

 private:
  bool At(std::size_t i, std::size_t j) {
    signed char& known = memo_[i * (t_.size() + 1) + j];
    if (known >= 0) return known;
    bool result;
    if (i == p_.size())
      result = j == t_.size();
    else if (p_[i] == L"*")
      result = At(i + 1, j) || (j < t_.size() && At(i, j + 1));
    else if (j == t_.size())
      result = false;
    else if (p_[i] == L"?")
      result = At(i + 1, j + 1);
    else
      result = nameCase_.Same(p_[i], t_[j]) && At(i + 1, j + 1);
    known = result;
    return result;
  }

  std::vector<std::wstring> p_, t_;
  const mirelon::listing::NameCase& nameCase_;
  std::vector<signed char> memo_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::wstring pattern, name;
  std::wstring* into = &pattern;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == kSplit && into == &pattern) {
      into = &name;
      continue;
    }
    *into += kAlphabet[data[i] % (sizeof kAlphabet / sizeof kAlphabet[0])];
  }
  const mirelon::listing::AsciiNameCase nameCase;
  const bool expected = Reference(pattern, name, nameCase).Matches();
  const bool got = mirelon::listing::PatternMatches(pattern, name, nameCase);
  // The list's quick test of each pattern's head and tail must never turn
  // a match away, nor let through what the matcher refuses: a pattern the
  // list takes as it is (no blank at either end, no final "\").
  bool listed = expected;
  const bool asItIs = !pattern.empty() && pattern.front() != L' ' && pattern.back() != L' ' &&
                      pattern.back() != L'\\';
  if (asItIs)
    listed = mirelon::listing::NamePatterns(pattern, nameCase).AnyMatches(name, name, true);
  if (got != expected || listed != expected) {
    std::fprintf(stderr,
                 "patterns: the matcher says %d, the list %d, the reference %d; %zu bytes:", got,
                 listed, expected, size);
    for (std::size_t i = 0; i < size && i < 256; ++i) std::fprintf(stderr, " %02X", data[i]);
    std::fprintf(stderr, "\n");
    __builtin_trap();
  }
  return 0;
}
