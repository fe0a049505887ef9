#pragma once
// The listing's file-system questions, asked through the attribute and find
// functions: narrow, in the system's code page, as the default listing names
// its paths; or wide, for a listing in UTF-8 that loses no name, where a
// folder is read through one handle and its subfolders' file ids come with
// their names.
#include "listing/file_system_view.h"
#include "setting/t_setting.h"

namespace mirelon::listing::win32 {

class FindFileSystemView final : public FileSystemView {
 public:
  explicit FindFileSystemView(setting::ListingEncoding names = setting::ListingEncoding::kShiftJis)
      : wide_(names == setting::ListingEncoding::kUtf8) {}
  bool IsFolder(std::wstring_view path) override;
  bool Enumerate(std::wstring_view pattern, EntrySink& sink) override;
  // The volume's serial number and the file id, as GetFileInformationByHandle
  // gives them for the folder a link leads to.
  std::optional<FolderId> Identify(std::wstring_view path) override;
  // The attributes, size and times GetFileAttributesEx gives, as the
  // enumeration gives them with each entry.
  std::optional<EntryFacts> Describe(std::wstring_view path) override;

 private:
  bool wide_;
};

// path as the wide view gives it to the system (listing::ExtendedPath): a
// full path as "\\?\C:\..." or "\\?\UNC\server\share\...", so that every
// name is itself and MAX_PATH no limit; any other path as before.
std::wstring LongPathForm(std::wstring_view path);

}  // namespace mirelon::listing::win32
