#pragma once
// An in-memory file system for the listing rules: folders with their entries
// in the order the file system yields them, files, and everything else
// unreadable (which the real view reports as a folder that cannot be listed).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "listing/file_system_view.h"
#include "listing/name_collator.h"

namespace mirelon::testing {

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

  bool IsFolder(std::wstring_view path) override { return !files.count(std::wstring(path)); }
  bool Enumerate(std::wstring_view pattern, listing::EntrySink& sink) override {
    patterns.emplace_back(pattern);
    if (pattern.size() < 2 || pattern.substr(pattern.size() - 2) != L"\\*") return false;
    auto it = folders.find(std::wstring(pattern.substr(0, pattern.size() - 2)));
    if (it == folders.end() || it->second.empty()) return false;
    for (const std::wstring& name : it->second) sink.OnEntry(name);
    return true;
  }

  std::map<std::wstring, std::vector<std::wstring>> folders;
  std::set<std::wstring> files;
  std::vector<std::wstring> patterns;  // every pattern asked for, in order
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

}  // namespace mirelon::testing
