#pragma once
// Turns the paths of one drop into the lines of one listing: a block per
// dropped folder, in drop order, naming every entry directly inside it, then
// one block of the dropped items that are not folders, sorted by name under
// the folder of the last of them. Options may sort each block as Explorer
// does and take in everything below each dropped folder.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_list.h"
#include "listing/entry_filter.h"
#include "listing/explorer_order.h"
#include "listing/file_system_view.h"
#include "listing/listing_writer.h"
#include "listing/local_clock.h"
#include "listing/name_case.h"
#include "listing/name_collator.h"
#include "setting/t_setting.h"

namespace mirelon::listing {

// What ListDroppedPath did with a path.
enum class DroppedPathOutcome {
  kFolderListed,      // its block was appended
  kHandedBack,        // not a folder: handed back, nothing appended
  kFolderUnreadable,  // its heading was appended, its entries could not be read
};

// How the blocks are made; the defaults give the listing of a program that
// has no such options.
struct ListingOptions {
  // kExplorer: folders first, then files, each sorted in explorerOrder, and
  // the loose files sorted the same way. Without explorerOrder the file
  // system's order is kept.
  setting::ListingOrder order = setting::ListingOrder::kFileSystem;
  const ExplorerOrder* explorerOrder = nullptr;
  // Every entry below a dropped folder, as its path relative to that folder,
  // a folder's line before its contents. Links to folders, folders already
  // on the way down and folders that cannot be read are listed without
  // contents. A folder is known by its identity on its volume; one whose
  // identity cannot be had is known by its full path, compared by nameCase.
  bool subfolders = false;

  // The table's options; with all of them at their defaults the listing is
  // made as it was before they existed.
  WriterOptions writer;  // the format, columns and totals, and the clock of the times
  // Each entry as its full path: a folder's entries under the dropped
  // folder's path, a loose file as it was dropped.
  bool fullPath = false;
  // Which entries are listed and which folders entered.
  setting::ListingKinds kinds = setting::ListingKinds::kBoth;
  bool skipHidden = false;
  std::wstring include;
  std::wstring exclude;
  // How the file system compares names: the walk's guard of a folder
  // without identity, and the patterns' case; ASCII's where none is given.
  const NameCase* nameCase = nullptr;

  bool Plain() const noexcept {
    return writer.format == setting::ListingFormat::kText && !writer.columns.Any() &&
           !writer.totals && !fullPath && kinds == setting::ListingKinds::kBoth && !skipHidden &&
           include.empty() && exclude.empty();
  }
};

// The options the user's settings ask for, Explorer's order from explorer,
// the patterns' case from nameCase and the local times from clock.
inline ListingOptions OptionsFor(const setting::TSetting& setting, const ExplorerOrder& explorer,
                                 const NameCase* nameCase = nullptr,
                                 const LocalClock* clock = nullptr) {
  ListingOptions options;
  options.order = setting.Order;
  options.explorerOrder = &explorer;
  options.subfolders = setting.Subfolders;
  options.writer.format = setting.Format;
  options.writer.columns = {setting.Size, setting.Modified, setting.Created, setting.Attributes};
  options.writer.totals = setting.Totals;
  options.writer.clock = clock;
  options.fullPath = setting.FullPath;
  options.kinds = setting.Kinds;
  options.skipHidden = setting.SkipHidden;
  options.include = setting.Include;
  options.exclude = setting.Exclude;
  options.nameCase = nameCase;
  return options;
}

// Lists one dropped path. A folder gets its block appended to output (the
// blank line that follows a listed folder is the caller's); anything else is
// handed back unchanged through handedBack and nothing is appended.
DroppedPathOutcome ListDroppedPath(FileSystemView& fs, std::wstring_view path,
                                   base::LineList& output, std::wstring& handedBack,
                                   const ListingOptions& options = {});

// One drop, path by path: AddPath for each dropped path in drop order (the
// drop may be released after the last one), then Finish for the listing.
class ListingBuilder {
 public:
  ListingBuilder(FileSystemView& fs, const NameCollator& collator,
                 const ListingOptions& options = {});
  ~ListingBuilder();

  void AddPath(std::wstring_view path);
  // Appends the block of loose files and hands over the finished listing.
  base::LineList Finish();

 private:
  // The table's road, taken when the options are not plain.
  struct Table;
  void AddTablePath(std::wstring_view path);
  base::LineList FinishTable();

  FileSystemView& fs_;
  const NameCollator& collator_;
  ListingOptions options_;
  base::LineList output_;
  std::vector<std::wstring> files_;  // names of the dropped non-folders
  std::wstring looseFolder_;         // folder of the last of them
  std::unique_ptr<Table> table_;
};

}  // namespace mirelon::listing
