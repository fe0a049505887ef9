#pragma once
// Turns the paths of one drop into the lines of one listing: a block per
// dropped folder, in drop order, naming every entry directly inside it, then
// one block of the dropped items that are not folders, sorted by name under
// the folder of the last of them.
#include <string>
#include <string_view>
#include <vector>

#include "base/line_list.h"
#include "listing/file_system_view.h"
#include "listing/name_collator.h"

namespace mirelon::listing {

// Outcome of ListDroppedPath.
enum : int {
  kListedFolder = 0,
  kNotAFolder = 1,
  kUnreadableFolder = -1,
};

inline constexpr std::wstring_view kSeparatorLine = L"--------------------------------------------------";

// Lists one dropped path. A folder gets its block appended to output (the
// blank line that follows a listed folder is the caller's); anything else is
// handed back unchanged through handedBack and nothing is appended.
int ListDroppedPath(FileSystemView& fs, std::wstring_view path, base::LineList& output,
                    std::wstring& handedBack);

// One drop, path by path: AddPath for each dropped path in drop order (the
// drop may be released after the last one), then Finish for the listing.
class ListingBuilder {
 public:
  ListingBuilder(FileSystemView& fs, const NameCollator& collator)
      : fs_(fs), collator_(collator) {}

  void AddPath(std::wstring_view path);
  // Appends the block of loose files and hands over the finished listing.
  base::LineList Finish();

 private:
  FileSystemView& fs_;
  const NameCollator& collator_;
  base::LineList output_;
  std::vector<std::wstring> files_;  // names of the dropped non-folders
  std::wstring looseFolder_;         // folder of the last of them
};

}  // namespace mirelon::listing
