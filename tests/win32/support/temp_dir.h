#pragma once
// A fresh folder under the system's temporary folder, removed with all its
// content when the test ends.
#include <windows.h>

#include <string>
#include <string_view>

namespace mirelon::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::wstring& Path() const { return path_; }
  // Path() + "\" + name
  std::wstring operator/(std::wstring_view name) const;

  // Creates a folder or an empty file (with optional attributes) below Path().
  std::wstring MakeFolder(std::wstring_view name) const;
  std::wstring MakeFile(std::wstring_view name, std::string_view bytes = {},
                        DWORD attributes = FILE_ATTRIBUTE_NORMAL) const;

 private:
  std::wstring path_;
};

std::string ReadFileBytes(const std::wstring& path);
// The bytes of text in code page 932, as the listing file should hold them.
std::string Cp932(std::wstring_view text);

}  // namespace mirelon::testing
