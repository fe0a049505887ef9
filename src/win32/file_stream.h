#pragma once
// A file created anew for exclusive writing, closed when the stream goes.
#include <string>
#include <string_view>

#include "win32/unique_handle.h"

namespace mirelon::win32 {

class FileStream {
 public:
  // Creates or replaces the file; AppError "ファイル "<path>" を作成できません。<reason>".
  static FileStream Create(const std::wstring& path);

  // Writes all bytes or raises AppError "ストリームへの書き込みエラー".
  void Write(const void* data, std::size_t size);
  // Writes text converted to the narrow code page, a part at a time, so a
  // large text never needs a second full-size copy.
  void WriteNarrow(std::wstring_view text);
  // The same in UTF-8 (the byte-order mark is the caller's).
  void WriteUtf8(std::wstring_view text);

 private:
  template <typename Convert>
  void WriteConverted(std::wstring_view text, Convert convert);
  explicit FileStream(FileHandle file) : file_(std::move(file)) {}
  FileHandle file_;
};

}  // namespace mirelon::win32
