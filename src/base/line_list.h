#pragma once
// An ordered list of text lines kept in its joined form: every line is stored
// followed by CR LF. The joined text lives in fixed-size pieces, so a listing
// of a million entries grows without ever copying what it already holds, and
// the file and the clipboard are filled from the pieces with no joined copy.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirelon::base {

// A text held as consecutive pieces; no piece ends inside a surrogate pair,
// so each converts to another code page on its own.
using TextPieces = std::vector<std::wstring>;

class LineList {
 public:
  static constexpr std::size_t kPieceChars = std::size_t{32} * 1024;

  void Add(std::wstring_view line);
  void AddBlank() { Add({}); }

  std::size_t Count() const noexcept { return count_; }
  bool Empty() const noexcept { return count_ == 0; }

  // Every line in order, each followed by CR LF (the last one too).
  const TextPieces& Pieces() const noexcept { return pieces_; }
  std::size_t Size() const noexcept { return size_; }  // characters in all pieces

  // The joined text and the lines without terminators, as copies; for tests
  // and small lists, not hot paths.
  std::wstring Text() const;
  std::vector<std::wstring> Lines() const;

 private:
  void Append(std::wstring_view chars);

  TextPieces pieces_;
  std::size_t size_ = 0;
  std::size_t count_ = 0;
};

}  // namespace mirelon::base
