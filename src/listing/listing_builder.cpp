#include "listing/listing_builder.h"

#include <utility>

#include "listing/name_sort.h"
#include "listing/path_parts.h"

namespace mirelon::listing {

namespace {

// Appends a folder's entries straight into the listing, skipping "." and "..".
class EntryLines final : public EntrySink {
 public:
  explicit EntryLines(base::LineList& output) : output_(output) {}
  void OnEntry(std::wstring_view name) override {
    if (name == L"." || name == L"..") return;
    output_.Add(name);
  }

 private:
  base::LineList& output_;
};

std::wstring Header(std::wstring_view path) {
  std::wstring header;
  header.reserve(path.size() + 2);
  header += L'[';
  header += path;
  header += L']';
  return header;
}

}  // namespace

int ListDroppedPath(FileSystemView& fs, std::wstring_view path, base::LineList& output,
                    std::wstring& handedBack) {
  if (!fs.IsFolder(path)) {
    handedBack.assign(path);
    return kNotAFolder;
  }
  if (!output.Empty()) {
    output.Add(kSeparatorLine);
    output.AddBlank();
  }
  output.Add(Header(path));
  output.AddBlank();

  // No check for a trailing delimiter: a drive root "C:\" gives "C:\\*".
  std::wstring pattern(path);
  pattern += L"\\*";
  EntryLines entries(output);
  return fs.Enumerate(pattern, entries) ? kListedFolder : kUnreadableFolder;
}

void ListingBuilder::AddPath(std::wstring_view path) {
  std::wstring handedBack;
  switch (ListDroppedPath(fs_, path, output_, handedBack)) {
    case kNotAFolder: {
      std::wstring_view folder = FolderPart(handedBack);
      if (!folder.empty()) folder.remove_suffix(1);  // "C:\a\" -> "C:\a", "C:\" -> "C:"
      looseFolder_.assign(folder);
      files_.emplace_back(NamePart(handedBack));
      break;
    }
    case kListedFolder:
      output_.AddBlank();
      break;
    default:
      break;
  }
}

base::LineList ListingBuilder::Finish() {
  if (!files_.empty()) {
    SortNames(files_, collator_);
    if (!output_.Empty()) {
      output_.Add(kSeparatorLine);
      output_.AddBlank();
    }
    output_.Add(Header(looseFolder_));
    output_.AddBlank();
    for (const std::wstring& name : files_) output_.Add(name);
    files_.clear();
  }
  looseFolder_.clear();
  return std::exchange(output_, base::LineList{});
}

}  // namespace mirelon::listing
