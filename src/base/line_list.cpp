#include "base/line_list.h"

#include <algorithm>

namespace mirelon::base {

namespace {
bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
}  // namespace

// size_ grows with each part actually stored, so an allocation that fails
// midway leaves it true to what the pieces hold.
void LineList::Append(std::wstring_view chars) {
  while (!chars.empty()) {
    std::size_t room = pieces_.empty() ? 0 : kPieceChars - pieces_.back().size();
    std::size_t n = std::min(chars.size(), room);
    // Keep a surrogate pair in one piece; the piece then ends a little short.
    if (n > 0 && n < chars.size() && IsHighSurrogate(chars[n - 1])) --n;
    if (n == 0) {
      pieces_.emplace_back().reserve(kPieceChars);
      continue;
    }
    pieces_.back().append(chars.substr(0, n));
    size_ += n;
    chars.remove_prefix(n);
  }
}

void LineList::Add(std::wstring_view line) {
  Append(line);
  Append(L"\r\n");
  ++count_;
}

std::wstring LineList::Text() const {
  std::wstring text;
  text.reserve(size_);
  for (const std::wstring& piece : pieces_) text += piece;
  return text;
}

std::vector<std::wstring> LineList::Lines() const {
  const std::wstring text = Text();
  std::vector<std::wstring> lines;
  lines.reserve(count_);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(L"\r\n", start);
    lines.emplace_back(text, start, end - start);
    start = end + 2;
  }
  return lines;
}

}  // namespace mirelon::base
