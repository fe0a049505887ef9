/*
 * Writes a newly created file, either raw bytes or text converted on the way. Both text writers go
 * through WriteConverted, which converts one part at a time and passes its bytes to Write. Any
 * failure throws, and what was written before it stays in the file.
 */
#include "win32/file_stream.h"

#include <algorithm>

#include "base/app_error.h"
#include "base/messages.h"
#include "win32/codepage.h"
#include "win32/system_message.h"

namespace mirelon::win32 {

FileStream FileStream::Create(const std::wstring& path) {
  FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = ::GetLastError();
    throw base::AppError(base::Format(base::kCannotCreateFile, {path, SystemMessage(error)}));
  }
  return FileStream(std::move(file));
}

void FileStream::Write(const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    // WriteFile takes a 32-bit count, so larger data goes out in pieces of at most 1 GiB.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file_.get(), p, chunk, &written, nullptr) || written != chunk)
      throw base::AppError(base::kWriteError);
    p += written;
    size -= written;
  }
}

template <typename Convert>
void FileStream::WriteConverted(std::wstring_view text, Convert convert) {
  constexpr std::size_t kPart = 64 * 1024;
  std::string bytes;
  while (!text.empty()) {
    // If a high surrogate is the last of 65536 units and more text follows, this part takes 65535
    // and the pair opens the next one.
    std::size_t n = std::min(text.size(), kPart);
    // Never split a surrogate pair between two parts.
    if (n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
    bytes = convert(text.substr(0, n));
    Write(bytes.data(), bytes.size());
    text.remove_prefix(n);
  }
}

void FileStream::WriteNarrow(std::wstring_view text) { WriteConverted(text, Narrow); }

void FileStream::WriteUtf8(std::wstring_view text) { WriteConverted(text, Utf8); }

}  // namespace mirelon::win32
