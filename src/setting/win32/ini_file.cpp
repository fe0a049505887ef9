#include "setting/win32/ini_file.h"

#include <windows.h>

#include "base/app_error.h"
#include "win32/unique_handle.h"

namespace mirelon::win32 {

namespace {

constexpr DWORD kReadBufferChars = 2048;

// CREATE_NEW, so a file that appeared meanwhile is never replaced. Any
// failure is left to the profile write that follows, which reports it.
void CreateUnicodeFileIfMissing(const std::wstring& path) {
  FileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  static const unsigned char kBom[] = {0xFF, 0xFE};
  DWORD written = 0;
  ::WriteFile(file.get(), kBom, sizeof kBom, &written, nullptr);
}

}  // namespace

IniFile::~IniFile() {
  ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, path_.c_str());
}

std::wstring IniFile::ReadString(std::wstring_view section, std::wstring_view key,
                                 std::wstring_view default_value) {
  const std::wstring s(section), k(key), d(default_value);
  wchar_t buffer[kReadBufferChars];
  const DWORD n = ::GetPrivateProfileStringW(s.c_str(), k.c_str(), d.c_str(), buffer,
                                             kReadBufferChars, path_.c_str());
  return std::wstring(buffer, n);
}

void IniFile::WriteString(std::wstring_view section, std::wstring_view key,
                          std::wstring_view value) {
  if (!wrote_) {
    wrote_ = true;
    CreateUnicodeFileIfMissing(path_);
  }
  const std::wstring s(section), k(key), v(value);
  if (!::WritePrivateProfileStringW(s.c_str(), k.c_str(), v.c_str(), path_.c_str()))
    throw AppError(path_ + L" に書き込めません");
}

std::unique_ptr<ProfileStore> IniFileOpener::Open(const std::wstring& path) {
  return std::make_unique<IniFile>(path);
}

}  // namespace mirelon::win32
