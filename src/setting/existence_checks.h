#pragma once
// The two file-system questions of CheckSetting. The program answers them
// with the wide attribute functions; tests answer them from a table.
#include <string>

namespace mirelon::setting {

class ExistenceChecks {
 public:
  virtual ~ExistenceChecks() = default;
  // An existing folder. Relative names are taken against the current folder.
  virtual bool FolderExists(const std::wstring& path) = 0;
  // An existing file that is not a folder.
  virtual bool FileExists(const std::wstring& path) = 0;
};

}  // namespace mirelon::setting
