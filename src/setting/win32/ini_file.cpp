#include "setting/win32/ini_file.h"

#include <windows.h>

#include "base/app_error.h"
#include "base/messages.h"
#include "win32/unique_handle.h"

namespace mirelon::setting::win32 {

namespace {

constexpr DWORD kReadBufferChars = 2048;

// A missing or empty settings file becomes UTF-16LE with a byte-order mark
// before the first profile write: the system would otherwise write it in
// the narrow code page and turn every character outside it into "?". A
// file with content is left as it is. Opening is left to the profile write
// to report (a folder in the way, a read-only disk); a mark that cannot be
// written is reported here, since the profile functions would go on
// writing the narrow file over it.
void MakeUnicodeIfEmpty(const std::wstring& path) {
  mirelon::win32::FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                                FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart != 0) return;
  static const unsigned char kBom[] = {0xFF, 0xFE};
  DWORD written = 0;
  if (!::WriteFile(file.get(), kBom, sizeof kBom, &written, nullptr) || written != sizeof kBom)
    throw base::AppError(base::Format(base::kCannotWriteSettings, {path}));
}

}  // namespace

IniFile::~IniFile() { ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, path_.c_str()); }

std::wstring IniFile::ReadString(std::wstring_view section, std::wstring_view key,
                                 std::wstring_view defaultValue) {
  const std::wstring s(section), k(key), d(defaultValue);
  wchar_t buffer[kReadBufferChars];
  const DWORD n = ::GetPrivateProfileStringW(s.c_str(), k.c_str(), d.c_str(), buffer,
                                             kReadBufferChars, path_.c_str());
  return std::wstring(buffer, n);
}

void IniFile::WriteString(std::wstring_view section, std::wstring_view key,
                          std::wstring_view value) {
  if (!wrote_) {
    wrote_ = true;
    MakeUnicodeIfEmpty(path_);
  }
  const std::wstring s(section), k(key), v(value);
  if (!::WritePrivateProfileStringW(s.c_str(), k.c_str(), v.c_str(), path_.c_str()))
    throw base::AppError(base::Format(base::kCannotWriteSettings, {path_}));
}

std::unique_ptr<ProfileStore> IniFileOpener::Open(const std::wstring& path) {
  return std::make_unique<IniFile>(path);
}

}  // namespace mirelon::setting::win32
