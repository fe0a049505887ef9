#include "listing/listing_builder.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "listing/name_sort.h"
#include "listing/path_parts.h"

namespace mirelon::listing {

namespace {

// Appends a folder's entries straight into the listing, skipping "." and "..".
class EntryLines final : public EntrySink {
 public:
  explicit EntryLines(base::LineList& output) : output_(output) {}
  void OnEntry(const FoundEntry& entry) override {
    if (entry.name == L"." || entry.name == L"..") return;
    output_.Add(entry.name);
  }

 private:
  base::LineList& output_;
};

// A folder's entries gathered before any is listed, for an order of our own
// or a walk below it. The names sit in one buffer, each preceded by its kind
// and followed by NUL, so that sorting moves pointers only and a pointer
// still tells the kind.
class FolderEntries final : public EntrySink {
 public:
  void OnEntry(const FoundEntry& entry) override {
    if (entry.name == L"." || entry.name == L"..") return;
    starts_.push_back(text_.size() + 1);
    if (entry.fileId && IsFileId(*entry.fileId) && entry.kind == EntryKind::kFolder)
      fileIds_.emplace_back(starts_.back(), *entry.fileId);
    text_ += static_cast<wchar_t>(entry.kind);
    text_ += entry.name;
    text_ += L'\0';
  }

  // The names in the order the options ask for; valid while this lives and
  // gathers nothing more.
  std::vector<const wchar_t*> Ordered(const ListingOptions& options) const {
    std::vector<const wchar_t*> names;
    names.reserve(starts_.size());
    for (std::size_t start : starts_) names.push_back(text_.data() + start);
    if (options.order == setting::ListingOrder::kExplorer && options.explorerOrder) {
      // Folders, linked ones too, before files, as Explorer shows them; each
      // group is sorted next, so the split need not keep any order.
      const auto files = std::partition(names.begin(), names.end(), [](const wchar_t* n) {
        return KindOf(n) != EntryKind::kFile;
      });
      options.explorerOrder->Sort({names.begin(), files});
      options.explorerOrder->Sort({files, names.end()});
    }
    return names;
  }

  static EntryKind KindOf(const wchar_t* name) { return static_cast<EntryKind>(name[-1]); }

  // The file id the enumeration gave with a folder's name, if it gave one.
  std::optional<std::uint64_t> FileIdOf(const wchar_t* name) const {
    const std::size_t start = static_cast<std::size_t>(name - text_.data());
    const auto it =
        std::lower_bound(fileIds_.begin(), fileIds_.end(), start,
                         [](const auto& known, std::size_t s) { return known.first < s; });
    if (it == fileIds_.end() || it->first != start) return std::nullopt;
    return it->second;
  }

 private:
  std::wstring text_;
  std::vector<std::size_t> starts_;
  // (start of the name, file id) of the folders whose id came with them;
  // only folders, so that a long folder of files costs nothing more.
  std::vector<std::pair<std::size_t, std::uint64_t>> fileIds_;
};

// "C:\a" + "b" gives "C:\a\b"; a drive root's own delimiter is not doubled.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
  std::wstring path(folder);
  if (path.empty() || path.back() != L'\\') path += L'\\';
  path += name;
  return path;
}

// The identity of the folder at path, where the file system keeps one.
std::optional<FolderId> IdentityOf(FileSystemView& fs, std::wstring_view path) {
  std::optional<FolderId> id = fs.Identify(path);
  if (id && !IsFileId(id->file)) id.reset();
  return id;
}

// Everything below the dropped folder whose entries are gathered in top,
// depth first, each entry as its path relative to the dropped folder. The
// walk keeps its own stack, so the depth of a tree never runs out the
// thread's; a deque, whose levels stay where they are while it grows, as the
// names point into them.
void ListBelow(FileSystemView& fs, std::wstring_view folder, FolderEntries top,
               const ListingOptions& options, base::LineList& output) {
  struct Level {
    std::wstring full;      // the folder's path
    std::wstring relative;  // its path below the dropped folder, with a final "\"
    FolderEntries entries;
    std::vector<const wchar_t*> names;
    std::size_t next = 0;
    // Its identity on its volume, where the file system keeps one.
    std::optional<FolderId> id;
  };
  std::deque<Level> levels;
  const AsciiNameCase ascii;
  const NameCase& nameCase = options.nameCase ? *options.nameCase : ascii;
  // Whether a folder is already on the way down: by its identity, or, where
  // the file system keeps none, by its full path.
  auto onTheWayDown = [&](const std::optional<FolderId>& id, std::wstring_view full) {
    return std::any_of(levels.begin(), levels.end(), [&](const Level& on) {
      return id ? on.id && *on.id == *id : nameCase.Same(on.full, full);
    });
  };
  // A folder the walk enters is no link, and a volume mounted in a folder is
  // one, so every level lies on the dropped folder's volume: a folder's file
  // id, where the enumeration gives it, completes its identity with that
  // volume without asking for it.
  levels.push_back({std::wstring(folder), {}, std::move(top), {}, 0, IdentityOf(fs, folder)});
  levels.back().names = levels.back().entries.Ordered(options);
  const std::optional<FolderId> dropped = levels.back().id;

  std::wstring line;
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == level.names.size()) {
      levels.pop_back();
      continue;
    }
    const wchar_t* name = level.names[level.next++];
    line = level.relative;
    line += name;
    output.Add(line);
    if (FolderEntries::KindOf(name) != EntryKind::kFolder) continue;  // links are not entered

    std::wstring full = JoinPath(level.full, name);
    std::optional<FolderId> id;
    const std::optional<std::uint64_t> file = level.entries.FileIdOf(name);
    if (file && dropped) {
      id = FolderId{dropped->volume, *file};
    } else {
      id = IdentityOf(fs, full);
    }
    if (onTheWayDown(id, full)) continue;
    FolderEntries entries;
    if (!fs.Enumerate(full + L"\\*", entries)) continue;
    std::wstring relative = line + L'\\';
    levels.push_back({std::move(full), std::move(relative), std::move(entries), {}, 0, id});
    levels.back().names = levels.back().entries.Ordered(options);
  }
}

std::wstring Header(std::wstring_view path) {
  std::wstring header;
  header.reserve(path.size() + 2);
  header += L'[';
  header += path;
  header += L']';
  return header;
}

}  // namespace

namespace {

// Classifies path; for a folder, starts its block (separator, header, blank)
// and gives the pattern of its entries, with no check for a trailing
// delimiter: a drive root "C:\" gives "C:\\*".
std::optional<std::wstring> StartBlock(FileSystemView& fs, std::wstring_view path,
                                       base::LineList& output, std::wstring& handedBack) {
  if (!fs.IsFolder(path)) {
    handedBack.assign(path);
    return std::nullopt;
  }
  if (!output.Empty()) {
    output.Add(kSeparatorLine);
    output.AddBlank();
  }
  output.Add(Header(path));
  output.AddBlank();
  std::wstring pattern(path);
  pattern += L"\\*";
  return pattern;
}

}  // namespace

DroppedPathOutcome ListDroppedPath(FileSystemView& fs, std::wstring_view path,
                                   base::LineList& output, std::wstring& handedBack) {
  const std::optional<std::wstring> pattern = StartBlock(fs, path, output, handedBack);
  if (!pattern) return DroppedPathOutcome::kHandedBack;
  EntryLines entries(output);
  return fs.Enumerate(*pattern, entries) ? DroppedPathOutcome::kFolderListed
                                         : DroppedPathOutcome::kFolderUnreadable;
}

DroppedPathOutcome ListDroppedPath(FileSystemView& fs, std::wstring_view path,
                                   base::LineList& output, std::wstring& handedBack,
                                   const ListingOptions& options) {
  const bool ownOrder = options.order == setting::ListingOrder::kExplorer && options.explorerOrder;
  if (!ownOrder && !options.subfolders) return ListDroppedPath(fs, path, output, handedBack);

  const std::optional<std::wstring> pattern = StartBlock(fs, path, output, handedBack);
  if (!pattern) return DroppedPathOutcome::kHandedBack;
  FolderEntries entries;
  if (!fs.Enumerate(*pattern, entries)) return DroppedPathOutcome::kFolderUnreadable;
  if (options.subfolders) {
    ListBelow(fs, path, std::move(entries), options, output);
  } else {
    for (const wchar_t* name : entries.Ordered(options)) output.Add(name);
  }
  return DroppedPathOutcome::kFolderListed;
}

void ListingBuilder::AddPath(std::wstring_view path) {
  std::wstring handedBack;
  switch (ListDroppedPath(fs_, path, output_, handedBack, options_)) {
    case DroppedPathOutcome::kHandedBack: {
      std::wstring_view folder = FolderPart(handedBack);
      if (!folder.empty()) folder.remove_suffix(1);  // "C:\a\" -> "C:\a", "C:\" -> "C:"
      looseFolder_.assign(folder);
      files_.emplace_back(NamePart(handedBack));
      break;
    }
    case DroppedPathOutcome::kFolderListed:
      output_.AddBlank();
      break;
    case DroppedPathOutcome::kFolderUnreadable:
      break;
  }
}

base::LineList ListingBuilder::Finish() {
  if (!files_.empty()) {
    std::vector<const wchar_t*> explorerSorted;
    if (options_.order == setting::ListingOrder::kExplorer && options_.explorerOrder) {
      explorerSorted.reserve(files_.size());
      for (const std::wstring& name : files_) explorerSorted.push_back(name.c_str());
      options_.explorerOrder->Sort(explorerSorted);
    } else {
      SortNames(files_, collator_);
    }
    if (!output_.Empty()) {
      output_.Add(kSeparatorLine);
      output_.AddBlank();
    }
    output_.Add(Header(looseFolder_));
    output_.AddBlank();
    if (!explorerSorted.empty()) {
      for (const wchar_t* name : explorerSorted) output_.Add(name);
    } else {
      for (const std::wstring& name : files_) output_.Add(name);
    }
    files_.clear();
  }
  looseFolder_.clear();
  return std::exchange(output_, base::LineList{});
}

}  // namespace mirelon::listing
