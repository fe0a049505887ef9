#pragma once
// A fresh folder under the system's temporary folder, removed with all its
// content when the test ends (retrying a little while a program that was
// started from it is still on its way out).
#include <windows.h>

#include <string>
#include <string_view>

namespace mirelon::tests {

class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::wstring& Path() const { return path_; }
  // Path() + "\" + relative
  std::wstring operator/(std::wstring_view relative) const;

  // Below Path(), creating the folders on the way; each returns the full path.
  std::wstring MakeFolder(std::wstring_view relative) const;
  std::wstring MakeFile(std::wstring_view relative, std::string_view bytes = {},
                        DWORD attributes = FILE_ATTRIBUTE_NORMAL) const;
  std::wstring CopyIn(const std::wstring& source, std::wstring_view relative) const;

 private:
  std::wstring path_;
};

// Deletes a file or a whole folder tree; true when nothing is left.
bool RemoveTree(const std::wstring& path);

}  // namespace mirelon::tests
