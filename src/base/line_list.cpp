#include "base/line_list.h"

namespace mirelon {

void LineList::Add(std::wstring_view line) {
  text_.append(line);
  text_.append(L"\r\n", 2);
  ++count_;
}

void LineList::Clear() {
  text_.clear();
  count_ = 0;
}

std::vector<std::wstring> LineList::Lines() const {
  std::vector<std::wstring> lines;
  lines.reserve(count_);
  std::size_t start = 0;
  while (start < text_.size()) {
    std::size_t end = text_.find(L"\r\n", start);
    lines.emplace_back(text_, start, end - start);
    start = end + 2;
  }
  return lines;
}

}  // namespace mirelon
