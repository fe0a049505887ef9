/*
 * Counts back from the end, so a text of backslashes alone becomes empty.
 */
#include "setting/trailing_delimiters.h"

namespace mirelon::setting {

std::wstring TrimTrailingDelimiters(std::wstring_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == L'\\') --n;
  return std::wstring(text.substr(0, n));
}

}  // namespace mirelon::setting
