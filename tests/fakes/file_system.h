#pragma once
// An in-memory file system for the listing rules: folders with their entries
// in the order the file system yields them, files, and everything else
// unreadable (which the real view reports as a folder that cannot be listed).
// Entries arrive with their kind: a folder of the map, a link to a folder, or
// a file; a folder of the map is identified by its path unless given the
// identity of another (a loop the file system does not mark), all on one
// volume, or by no file id at all.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "listing/explorer_order.h"
#include "listing/file_system_view.h"
#include "listing/name_collator.h"

namespace mirelon::tests {

class FakeFileSystem final : public listing::FileSystemView {
 public:
  FakeFileSystem& Folder(std::wstring path, std::vector<std::wstring> entries) {
    folders[std::move(path)] = std::move(entries);
    return *this;
  }
  FakeFileSystem& File(std::wstring path) {
    files.insert(std::move(path));
    return *this;
  }
  // A junction or symbolic link to a folder, as the enumeration reports it.
  FakeFileSystem& Link(std::wstring path) {
    links.insert(std::move(path));
    return *this;
  }
  // What the enumeration (and Describe) tells of the entry at path besides
  // its name and kind; nothing unless given.
  FakeFileSystem& Facts(std::wstring path, listing::EntryFacts given) {
    facts[std::move(path)] = given;
    return *this;
  }
  // path is the folder original, reached by another way.
  FakeFileSystem& SameAs(std::wstring path, std::wstring original) {
    sameAs[std::move(path)] = std::move(original);
    return *this;
  }

  bool IsFolder(std::wstring_view path) override { return !files.count(std::wstring(path)); }
  bool Enumerate(std::wstring_view pattern, listing::EntrySink& sink) override {
    patterns.emplace_back(pattern);
    if (pattern.size() < 2 || pattern.substr(pattern.size() - 2) != L"\\*") return false;
    const std::wstring folder(pattern.substr(0, pattern.size() - 2));
    auto it = folders.find(Resolved(folder));
    if (it == folders.end() || it->second.empty()) return false;
    for (const std::wstring& name : it->second) {
      std::wstring full = folder;
      if (full.empty() || full.back() != L'\\') full += L'\\';
      full += name;
      listing::FoundEntry entry{name,
                                links.count(full)               ? listing::EntryKind::kLinkedFolder
                                : folders.count(Resolved(full)) ? listing::EntryKind::kFolder
                                                                : listing::EntryKind::kFile,
                                std::nullopt};
      if (idsWithEntries && entry.kind == listing::EntryKind::kFolder)
        entry.fileId = placeholderWithEntries ? *placeholderWithEntries : IdOf(full)->file;
      if (auto given = facts.find(full); given != facts.end()) entry.facts = given->second;
      sink.OnEntry(entry);
    }
    return true;
  }
  std::optional<listing::FolderId> Identify(std::wstring_view path) override {
    identified.emplace_back(path);
    std::optional<listing::FolderId> id = IdOf(std::wstring(path));
    if (id && placeholderFromIdentify) id->file = *placeholderFromIdentify;
    return id;
  }

  std::optional<listing::EntryFacts> Describe(std::wstring_view path) override {
    described.emplace_back(path);
    if (!files.count(std::wstring(path))) return std::nullopt;
    auto given = facts.find(std::wstring(path));
    return given != facts.end() ? given->second : listing::EntryFacts{};
  }

  std::map<std::wstring, std::vector<std::wstring>> folders;
  std::set<std::wstring> files;
  std::set<std::wstring> links;
  std::map<std::wstring, std::wstring> sameAs;
  std::map<std::wstring, listing::EntryFacts> facts;
  std::vector<std::wstring> described;   // every path asked to be described, in order
  std::vector<std::wstring> patterns;    // every pattern asked for, in order
  std::vector<std::wstring> identified;  // every path asked for its identity, in order
  // A folder's entry carries its file id, as the wide view's enumeration
  // gives it; otherwise only Identify tells it.
  bool idsWithEntries = false;
  // What a file system that keeps no file ids gives for every folder in
  // place of its own (0 or all ones): with the entries, from Identify, or
  // both.
  std::optional<std::uint64_t> placeholderWithEntries;
  std::optional<std::uint64_t> placeholderFromIdentify;

 private:
  std::optional<listing::FolderId> IdOf(const std::wstring& path) const {
    auto it = folders.find(Resolved(path));
    if (it == folders.end()) return std::nullopt;
    // Counted from 1: a file id of 0 is no id.
    return listing::FolderId{7, static_cast<std::uint64_t>(std::distance(folders.begin(), it)) + 1};
  }
  std::wstring Resolved(const std::wstring& path) const {
    auto same = sameAs.find(path);
    return same != sameAs.end() ? same->second : path;
  }
};

// Orders names by their lower-cased characters (ASCII letters only fold),
// each character as two big-endian bytes: enough to show ordering and ties.
class FakeCollator final : public listing::NameCollator {
 public:
  void AppendSortKey(std::wstring_view name, std::string& keys) const override {
    for (wchar_t c : name) {
      if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
      keys += static_cast<char>(((c >> 8) & 0xFF) | 0x01);  // never NUL
      keys += static_cast<char>(c & 0xFF);
    }
  }
};

// Digits as numbers, ASCII letters folded, everything else by code unit: the
// shape of Explorer's order, enough to tell it from the locale's.
class FakeExplorerOrder final : public listing::ExplorerOrder {
 public:
  void Sort(std::span<const wchar_t*> names) const override {
    std::sort(names.begin(), names.end(),
              [](const wchar_t* a, const wchar_t* b) { return Compare(a, b) < 0; });
  }
  static int Compare(const wchar_t* a, const wchar_t* b) {
    auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    auto fold = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : int{c}; };
    while (*a && *b) {
      if (digit(*a) && digit(*b)) {
        while (*a == L'0') ++a;
        while (*b == L'0') ++b;
        const wchar_t* ea = a;
        const wchar_t* eb = b;
        while (digit(*ea)) ++ea;
        while (digit(*eb)) ++eb;
        if (ea - a != eb - b) return ea - a < eb - b ? -1 : 1;
        for (; a != ea; ++a, ++b)
          if (*a != *b) return *a < *b ? -1 : 1;
        continue;
      }
      if (fold(*a) != fold(*b)) return fold(*a) < fold(*b) ? -1 : 1;
      ++a;
      ++b;
    }
    return *a ? 1 : *b ? -1 : 0;
  }
};

}  // namespace mirelon::tests
