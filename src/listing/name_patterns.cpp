#include "listing/name_patterns.h"

namespace mirelon::listing {

namespace {

bool HighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool LowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code units of the character at i: two for a surrogate pair, else one.
std::size_t CharLength(std::wstring_view text, std::size_t i) {
  return HighSurrogate(text[i]) && i + 1 < text.size() && LowSurrogate(text[i + 1]) ? 2 : 1;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

// Greedy, going back only to the last "*": every position is tried at most
// once per "*", so a long name and many stars stay linear-ish, never
// exponential. Positions move by whole characters, so that "?" and "*"
// never split a surrogate pair.
bool PatternMatches(std::wstring_view pattern, std::wstring_view text, const NameCase& nameCase) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t p = 0, t = 0;
  std::size_t starP = kNone, starT = 0;
  while (t < text.size()) {
    if (p < pattern.size()) {
      if (pattern[p] == L'*') {
        starP = ++p;
        starT = t;
        continue;
      }
      const std::size_t textLength = CharLength(text, t);
      if (pattern[p] == L'?') {
        ++p;
        t += textLength;
        continue;
      }
      const std::size_t patternLength = CharLength(pattern, p);
      if (patternLength == textLength &&
          nameCase.Same(pattern.substr(p, patternLength), text.substr(t, textLength))) {
        p += patternLength;
        t += textLength;
        continue;
      }
    }
    if (starP == kNone) return false;
    starT += CharLength(text, starT);
    t = starT;
    p = starP;
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  return p == pattern.size();
}

NamePatterns::NamePatterns(std::wstring_view list, const NameCase& nameCase)
    : nameCase_(&nameCase) {
  while (!list.empty()) {
    const std::size_t end = list.find(L';');
    std::wstring_view one = list.substr(0, end);
    list = end == std::wstring_view::npos ? std::wstring_view() : list.substr(end + 1);
    while (!one.empty() && IsBlank(one.front())) one.remove_prefix(1);
    while (!one.empty() && IsBlank(one.back())) one.remove_suffix(1);
    Pattern pattern;
    if (!one.empty() && one.back() == L'\\') {
      pattern.foldersOnly = true;
      one.remove_suffix(1);
    }
    if (one.empty()) continue;  // "" and a lone "\" name nothing
    pattern.againstPath = one.find(L'\\') != std::wstring_view::npos;
    pattern.text.assign(one);
    const std::size_t first = one.find_first_of(L"*?");
    pattern.wild = first != std::wstring_view::npos;
    pattern.head = pattern.wild ? first : one.size();
    pattern.tail = pattern.wild ? one.size() - one.find_last_of(L"*?") - 1 : 0;
    patterns_.push_back(std::move(pattern));
  }
}

bool NamePatterns::Matches(const Pattern& pattern, std::wstring_view text) const {
  const std::wstring_view whole = pattern.text;
  if (!pattern.wild) return nameCase_->Same(whole, text);
  // The head and the tail match parts of the text that do not overlap.
  if (text.size() < pattern.head + pattern.tail ||
      !nameCase_->Same(whole.substr(0, pattern.head), text.substr(0, pattern.head)) ||
      !nameCase_->Same(whole.substr(whole.size() - pattern.tail),
                       text.substr(text.size() - pattern.tail)))
    return false;
  return PatternMatches(whole, text, *nameCase_);
}

bool NamePatterns::AnyMatches(std::wstring_view name, std::wstring_view relative,
                              bool folder) const {
  for (const Pattern& pattern : patterns_) {
    if (pattern.foldersOnly && !folder) continue;
    if (Matches(pattern, pattern.againstPath ? relative : name)) return true;
  }
  return false;
}

}  // namespace mirelon::listing
