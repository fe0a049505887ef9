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

// Where the walk puts each entry it lists.
class EntryOut {
 public:
  virtual void Put(std::wstring_view relative, EntryKind kind, const EntryFacts& facts) = 0;

 protected:
  ~EntryOut() = default;
};

// Today's lines: the relative path alone.
class LinesOut final : public EntryOut {
 public:
  explicit LinesOut(base::LineList& output) : output_(output) {}
  void Put(std::wstring_view relative, EntryKind, const EntryFacts&) override {
    output_.Add(relative);
  }

 private:
  base::LineList& output_;
};

// The table's road: to its writer, under the dropped folder's path when
// each entry is shown by its full path.
class WriterOut final : public EntryOut {
 public:
  WriterOut(ListingWriter& writer, std::wstring_view prefix) : writer_(writer), prefix_(prefix) {}
  void Put(std::wstring_view relative, EntryKind kind, const EntryFacts& facts) override {
    if (prefix_.empty()) return writer_.Entry(relative, kind, facts);
    shown_ = prefix_;
    shown_ += relative;
    writer_.Entry(shown_, kind, facts);
  }

 private:
  ListingWriter& writer_;
  std::wstring_view prefix_;
  std::wstring shown_;
};

// What gathering a folder's entries keeps: only what the filter lets through
// (with a walk, folders it leaves unlisted but entered too), and the facts of
// each when a column or a total needs them.
struct Gathering {
  const EntryFilter* filter = nullptr;
  bool walking = false;
  bool keepFacts = false;
};

const EntryFacts kNoFacts{};

// A folder's entries gathered before any is listed, for an order of our own
// or a walk below it. The names sit in one buffer, each preceded by its kind
// and followed by NUL, so that sorting moves pointers only and a pointer
// still tells the kind. The facts, where kept, lie in an array indexed like
// the names, found again by a name's place in the buffer.
class FolderEntries final : public EntrySink {
 public:
  FolderEntries() = default;
  // relative is the folder's path below the dropped folder, with a final "".
  FolderEntries(const Gathering* how, std::wstring relative)
      : how_(how), relative_(std::move(relative)) {}

  void OnEntry(const FoundEntry& entry) override {
    if (entry.name == L"." || entry.name == L"..") return;
    wchar_t mark = static_cast<wchar_t>(entry.kind);
    if (how_ && how_->filter) {
      std::wstring_view path = entry.name;
      if (!relative_.empty() && how_->filter->NeedsPath()) {
        scratch_ = relative_;
        scratch_ += entry.name;
        path = scratch_;
      }
      switch (how_->filter->Judge(entry.name, path, entry.kind, entry.facts.attributes)) {
        case FilterVerdict::kLeftOut:
          return;
        case FilterVerdict::kEnteredOnly:
          if (!how_->walking || entry.kind != EntryKind::kFolder) return;
          mark = static_cast<wchar_t>(mark | kNotListed);
          break;
        case FilterVerdict::kListed:
          break;
      }
    }
    starts_.push_back(text_.size() + 1);
    if (entry.fileId && IsFileId(*entry.fileId) && entry.kind == EntryKind::kFolder)
      fileIds_.emplace_back(starts_.back(), *entry.fileId);
    if (how_ && how_->keepFacts) facts_.push_back(entry.facts);
    text_ += mark;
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

  static EntryKind KindOf(const wchar_t* name) {
    return static_cast<EntryKind>(name[-1] & ~kNotListed);
  }
  // False for a folder gathered only to be entered.
  static bool Listed(const wchar_t* name) { return !(name[-1] & kNotListed); }

  // The file id the enumeration gave with a folder's name, if it gave one.
  std::optional<std::uint64_t> FileIdOf(const wchar_t* name) const {
    const std::size_t start = static_cast<std::size_t>(name - text_.data());
    const auto it =
        std::lower_bound(fileIds_.begin(), fileIds_.end(), start,
                         [](const auto& known, std::size_t s) { return known.first < s; });
    if (it == fileIds_.end() || it->first != start) return std::nullopt;
    return it->second;
  }

  std::size_t Count() const noexcept { return starts_.size(); }
  // Where name came among the entries gathered.
  std::size_t IndexOf(const wchar_t* name) const {
    const auto start = static_cast<std::size_t>(name - text_.data());
    return static_cast<std::size_t>(std::lower_bound(starts_.begin(), starts_.end(), start) -
                                    starts_.begin());
  }
  const EntryFacts& FactsOf(const wchar_t* name) const {
    return facts_.empty() ? kNoFacts : facts_[IndexOf(name)];
  }

 private:
  static constexpr wchar_t kNotListed = 0x100;

  const Gathering* how_ = nullptr;
  std::wstring relative_;
  std::wstring scratch_;
  std::wstring text_;
  std::vector<std::size_t> starts_;
  // (start of the name, file id) of the folders whose id came with them;
  // only folders, so that a long folder of files costs nothing more.
  std::vector<std::pair<std::size_t, std::uint64_t>> fileIds_;
  std::vector<EntryFacts> facts_;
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
               const ListingOptions& options, const Gathering* how, EntryOut& out) {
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
    const EntryKind kind = FolderEntries::KindOf(name);
    if (FolderEntries::Listed(name)) out.Put(line, kind, level.entries.FactsOf(name));
    if (kind != EntryKind::kFolder) continue;  // links are not entered

    std::wstring full = JoinPath(level.full, name);
    std::optional<FolderId> id;
    const std::optional<std::uint64_t> file = level.entries.FileIdOf(name);
    if (file && dropped) {
      id = FolderId{dropped->volume, *file};
    } else {
      id = IdentityOf(fs, full);
    }
    if (onTheWayDown(id, full)) continue;
    std::wstring relative = line + L'\\';
    FolderEntries entries = how ? FolderEntries(how, relative) : FolderEntries();
    if (!fs.Enumerate(full + L"\\*", entries)) continue;
    levels.push_back({std::move(full), std::move(relative), std::move(entries), {}, 0, id});
    levels.back().names = levels.back().entries.Ordered(options);
  }
}

// Classifies path; for a folder, starts its block (separator, header, blank)
// and gives the pattern of its entries, with no check for a trailing
// delimiter: a drive root "C:\" gives "C:\\*".
std::optional<std::wstring> StartBlock(FileSystemView& fs, std::wstring_view path,
                                       base::LineList& output, std::wstring& handedBack) {
  if (!fs.IsFolder(path)) {
    handedBack.assign(path);
    return std::nullopt;
  }
  AddBlockStart(output, path);
  std::wstring pattern(path);
  pattern += L"\\*";
  return pattern;
}

// A folder's entries straight into the listing, in the file system's order:
// the road of the default settings.
DroppedPathOutcome ListInFileSystemOrder(FileSystemView& fs, std::wstring_view path,
                                         base::LineList& output, std::wstring& handedBack) {
  const std::optional<std::wstring> pattern = StartBlock(fs, path, output, handedBack);
  if (!pattern) return DroppedPathOutcome::kHandedBack;
  EntryLines entries(output);
  return fs.Enumerate(*pattern, entries) ? DroppedPathOutcome::kFolderListed
                                         : DroppedPathOutcome::kFolderUnreadable;
}

}  // namespace

DroppedPathOutcome ListDroppedPath(FileSystemView& fs, std::wstring_view path,
                                   base::LineList& output, std::wstring& handedBack,
                                   const ListingOptions& options) {
  const bool ownOrder = options.order == setting::ListingOrder::kExplorer && options.explorerOrder;
  if (!ownOrder && !options.subfolders) return ListInFileSystemOrder(fs, path, output, handedBack);

  const std::optional<std::wstring> pattern = StartBlock(fs, path, output, handedBack);
  if (!pattern) return DroppedPathOutcome::kHandedBack;
  FolderEntries entries;
  if (!fs.Enumerate(*pattern, entries)) return DroppedPathOutcome::kFolderUnreadable;
  if (options.subfolders) {
    LinesOut out(output);
    ListBelow(fs, path, std::move(entries), options, nullptr, out);
  } else {
    for (const wchar_t* name : entries.Ordered(options)) output.Add(name);
  }
  return DroppedPathOutcome::kFolderListed;
}

namespace {

// A folder's entries in the file system's order, filtered and handed to the
// writer as they come: the table's road with no order or walk of our own
// keeps nothing of a folder.
class StreamedEntries final : public EntrySink {
 public:
  StreamedEntries(const EntryFilter* filter, WriterOut& out) : filter_(filter), out_(out) {}
  void OnEntry(const FoundEntry& entry) override {
    if (entry.name == L"." || entry.name == L"..") return;
    if (filter_ && filter_->Judge(entry.name, entry.name, entry.kind, entry.facts.attributes) !=
                       FilterVerdict::kListed)
      return;
    out_.Put(entry.name, entry.kind, entry.facts);
  }

 private:
  const EntryFilter* filter_;
  WriterOut& out_;
};

const AsciiNameCase kAsciiCase;

}  // namespace

struct ListingBuilder::Table {
  explicit Table(const ListingOptions& options)
      : writer(MakeListingWriter(options.writer)),
        filter(options.include, options.exclude, options.kinds, options.skipHidden,
               options.nameCase ? *options.nameCase : kAsciiCase) {
    gathering.filter = filter.Active() ? &filter : nullptr;
    gathering.walking = options.subfolders;
    gathering.keepFacts = options.writer.columns.Any() || options.writer.totals;
    describeLoose = gathering.keepFacts || options.skipHidden;
  }

  std::unique_ptr<ListingWriter> writer;
  EntryFilter filter;
  Gathering gathering;
  bool describeLoose = false;  // a loose file's facts are asked for
  // The loose files the filter let through, gathered as a folder's entries
  // are, with their paths as dropped indexed like their names.
  FolderEntries loose{&gathering, {}};
  std::vector<std::wstring> loosePaths;
};

ListingBuilder::ListingBuilder(FileSystemView& fs, const NameCollator& collator,
                               const ListingOptions& options)
    : fs_(fs), collator_(collator), options_(options) {
  if (!options_.Plain()) table_ = std::make_unique<Table>(options_);
}

ListingBuilder::~ListingBuilder() = default;

void ListingBuilder::AddTablePath(std::wstring_view path) {
  Table& table = *table_;
  if (!fs_.IsFolder(path)) {
    FoundEntry file{NamePart(path), EntryKind::kFile, std::nullopt, {}};
    if (table.describeLoose)
      if (const std::optional<EntryFacts> facts = fs_.Describe(path)) file.facts = *facts;
    const std::size_t before = table.loose.Count();
    table.loose.OnEntry(file);
    if (table.loose.Count() == before) return;  // filtered out
    table.loosePaths.emplace_back(path);
    std::wstring_view folder = FolderPart(path);
    if (!folder.empty()) folder.remove_suffix(1);  // "C:\a\" -> "C:\a", "C:\" -> "C:"
    looseFolder_.assign(folder);
    return;
  }
  table.writer->BeginFolder(path);
  std::wstring prefix;
  if (options_.fullPath) prefix = JoinPath(path, {});
  WriterOut out(*table.writer, prefix);
  std::wstring pattern(path);
  pattern += L"\\*";
  bool readable;
  const bool ownOrder =
      options_.order == setting::ListingOrder::kExplorer && options_.explorerOrder;
  if (!ownOrder && !options_.subfolders) {
    StreamedEntries entries(table.gathering.filter, out);
    readable = fs_.Enumerate(pattern, entries);
  } else {
    FolderEntries entries(&table.gathering, {});
    readable = fs_.Enumerate(pattern, entries);
    if (readable && options_.subfolders) {
      ListBelow(fs_, path, std::move(entries), options_, &table.gathering, out);
    } else if (readable) {
      for (const wchar_t* name : entries.Ordered(options_))
        out.Put(name, FolderEntries::KindOf(name), entries.FactsOf(name));
    }
  }
  table.writer->EndFolder(readable);
}

base::LineList ListingBuilder::FinishTable() {
  Table& table = *table_;
  if (table.loose.Count()) {
    // In Explorer's order, or in drop order sorted by the locale.
    std::vector<const wchar_t*> names = table.loose.Ordered(options_);
    if (options_.order != setting::ListingOrder::kExplorer || !options_.explorerOrder) {
      const std::vector<std::wstring> plain(names.begin(), names.end());
      const std::vector<std::uint32_t> order = SortedOrder(plain, collator_);
      std::vector<const wchar_t*> sorted;
      sorted.reserve(names.size());
      for (std::uint32_t i : order) sorted.push_back(names[i]);
      names.swap(sorted);
    }
    table.writer->BeginLoose(looseFolder_);
    for (const wchar_t* name : names) {
      const std::wstring_view shown =
          options_.fullPath ? std::wstring_view(table.loosePaths[table.loose.IndexOf(name)])
                            : std::wstring_view(name);
      table.writer->Entry(shown, EntryKind::kFile, table.loose.FactsOf(name));
    }
    table.writer->EndLoose();
    table.loose = FolderEntries(&table.gathering, {});
    table.loosePaths.clear();
  }
  looseFolder_.clear();
  return table.writer->Finish();
}

void ListingBuilder::AddPath(std::wstring_view path) {
  if (table_) return AddTablePath(path);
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
  if (table_) return FinishTable();
  if (!files_.empty()) {
    std::vector<const wchar_t*> explorerSorted;
    if (options_.order == setting::ListingOrder::kExplorer && options_.explorerOrder) {
      explorerSorted.reserve(files_.size());
      for (const std::wstring& name : files_) explorerSorted.push_back(name.c_str());
      options_.explorerOrder->Sort(explorerSorted);
    } else {
      SortNames(files_, collator_);
    }
    AddBlockStart(output_, looseFolder_);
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
