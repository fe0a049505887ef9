/*
 * Builds message texts in one pass over the pattern, copying what is no marker unchanged.
 */
#include "base/messages.h"

namespace mirelon::base {

std::wstring Format(std::wstring_view pattern, std::initializer_list<std::wstring_view> args) {
  std::wstring text;
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] == L's' &&
        next != args.end()) {
      // Only pattern is scanned, so a "%s" inside a path stays literal.
      text += *next++;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace mirelon::base
