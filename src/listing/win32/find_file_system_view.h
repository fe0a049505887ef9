#pragma once
// The listing's file-system questions, asked through the narrow-code-page
// attribute and find functions, as a drop names its paths.
#include "listing/file_system_view.h"

namespace mirelon::listing::win32 {

class FindFileSystemView final : public FileSystemView {
 public:
  bool IsFolder(std::wstring_view path) override;
  bool Enumerate(std::wstring_view pattern, EntrySink& sink) override;
};

}  // namespace mirelon::listing::win32
