#pragma once
// A second reading of the subfolder walk, written straight from its rules as
// plain recursion over the file-system seam: the fuzz target and the native
// tests hold the listing builder to it. Also the tree a fuzz input spells.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/file_system.h"

namespace mirelon::fuzz {

struct Entry {
  std::wstring name;
  listing::EntryKind kind;
};

class Gather final : public listing::EntrySink {
 public:
  void OnEntry(const listing::FoundEntry& entry) override {
    if (entry.name != L"." && entry.name != L"..")
      entries.push_back({std::wstring(entry.name), entry.kind});
  }
  std::vector<Entry> entries;
};

// A folder on the way down: its identity, where the file system keeps one,
// and its path.
struct OnTheWay {
  std::optional<listing::FolderId> id;
  std::wstring path;
};

// The identity Identify gives, unless it is a file system's placeholder for
// none.
inline std::optional<listing::FolderId> KnownId(tests::FakeFileSystem& fs,
                                                const std::wstring& path) {
  auto id = fs.Identify(path);
  if (id && (id->file == 0 || id->file == ~std::uint64_t{0})) return std::nullopt;
  return id;
}

// Paths compared with ASCII letters folded, as the walk's default case does.
inline bool SamePath(const std::wstring& a, const std::wstring& b) {
  auto fold = [](wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : int{c}; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](wchar_t x, wchar_t y) { return fold(x) == fold(y); });
}

// The lines below folder (relative to the dropped folder, whose lines start
// with prefix), given the folders on the way down: a folder is on it by its
// identity, or by its path where it has none.
inline void ListBelow(tests::FakeFileSystem& fs, const std::wstring& folder,
                      const std::wstring& prefix, bool explorer, std::vector<OnTheWay> way,
                      std::vector<std::wstring>& lines) {
  Gather gather;
  fs.Enumerate(folder + L"\\*", gather);
  std::vector<Entry> entries = std::move(gather.entries);
  if (explorer) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      const bool af = a.kind != listing::EntryKind::kFile, bf = b.kind != listing::EntryKind::kFile;
      if (af != bf) return af;
      return tests::FakeExplorerOrder::Compare(a.name.c_str(), b.name.c_str()) < 0;
    });
  }
  for (const Entry& e : entries) {
    lines.push_back(prefix + e.name);
    if (e.kind != listing::EntryKind::kFolder) continue;
    const std::wstring full = (folder.back() == L'\\' ? folder : folder + L'\\') + e.name;
    const auto id = KnownId(fs, full);
    if (std::any_of(way.begin(), way.end(),
                    [&](const OnTheWay& on) { return id ? on.id == id : SamePath(on.path, full); }))
      continue;
    Gather probe;
    if (!fs.Enumerate(full + L"\\*", probe)) continue;
    std::vector<OnTheWay> deeper = way;
    deeper.push_back({id, full});
    ListBelow(fs, full, prefix + e.name + L'\\', explorer, deeper, lines);
  }
}

// The whole block of the dropped folder root with everything below it.
inline std::vector<std::wstring> Walk(tests::FakeFileSystem& fs, const std::wstring& root,
                                      bool explorer) {
  std::vector<std::wstring> lines{L"[" + root + L"]", L""};
  ListBelow(fs, root, L"", explorer, {{KnownId(fs, root), root}}, lines);
  lines.emplace_back();
  return lines;
}

// A random tree from bytes: a root folder, then per two bytes one entry of
// some folder: a file, a folder, a link to a folder, a folder that is another
// folder reached again (an unmarked loop when that one is on its way down),
// an unreadable folder or a dot entry. Names never tie in either order.
struct FuzzTree {
  tests::FakeFileSystem fs;
  std::wstring root;
};

inline FuzzTree MakeTree(const std::uint8_t* data, std::size_t size) {
  static const wchar_t* const kBases[] = {L"a", L"B", L"x-", L"x_", L"\u30D5\u30A1", L"\u00E9"};
  FuzzTree tree;
  tree.root = size > 0 && (data[0] & 1) ? L"Q:\\" : L"C:\\R";
  std::vector<std::wstring> folders{tree.root};
  tree.fs.Folder(tree.root, {L".", L".."});
  std::size_t made = 0;
  for (std::size_t i = 1; i + 1 < size; i += 2) {
    const std::uint8_t what = data[i] % 7, which = data[i + 1];
    const std::wstring& parent = folders[which % folders.size()];
    std::wstring name = kBases[(which / 8) % 6] + std::to_wstring(++made);
    if (what == 6) name = which & 1 ? L"." : L"..";
    std::wstring full = parent;
    if (full.back() != L'\\') full += L'\\';
    full += name;
    tree.fs.folders[parent].push_back(name);
    switch (what) {
      case 1:
        if (folders.size() < 8) {
          tree.fs.Folder(full, {L"."});
          folders.push_back(full);
        } else {
          tree.fs.File(full);
        }
        break;
      case 2:  // a link leads to a folder, which is never entered through it
        tree.fs.Link(full).SameAs(full, folders[(which / 3) % folders.size()]);
        break;
      case 3:
        tree.fs.SameAs(full, folders[(which / 3) % folders.size()]);
        break;
      case 4:
        tree.fs.Folder(full, {});
        break;  // yields nothing: cannot be read
      default:
        tree.fs.File(full);
        break;
    }
  }
  return tree;
}

}  // namespace mirelon::fuzz
