#pragma once
// An ordered list of text lines kept in its joined form: every line is stored
// followed by CR LF in one buffer. A listing of a million entries is then one
// allocation instead of a million, and the joined text needs no second copy.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirelon {

class LineList {
 public:
  void Add(std::wstring_view line);
  void AddBlank() { Add({}); }
  void Clear();

  std::size_t Count() const noexcept { return count_; }
  bool Empty() const noexcept { return count_ == 0; }

  // Every line in order, each followed by CR LF (the last one too).
  const std::wstring& Text() const noexcept { return text_; }

  // The lines without terminators; for tests and diagnostics, not hot paths.
  std::vector<std::wstring> Lines() const;

 private:
  std::wstring text_;
  std::size_t count_ = 0;
};

}  // namespace mirelon
