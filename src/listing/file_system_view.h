#pragma once
// The questions the listing asks of the file system. The program answers
// them with the find functions, narrow or wide as the output setting says;
// tests answer them from a map.
#include <cstdint>
#include <optional>
#include <string_view>

namespace mirelon::listing {

// What the enumeration says of an entry besides its name.
enum class EntryKind {
  kFile,
  kFolder,
  // A folder that is a junction or a symbolic link (a reparse point): shown
  // as a folder, never entered.
  kLinkedFolder,
};

class EntrySink {
 public:
  // One entry of a folder, a bare name; "." and ".." arrive like any other.
  virtual void OnEntry(std::wstring_view name) = 0;
  // The same entry with its kind, as the views deliver it; a sink that
  // needs only the name takes it here.
  virtual void OnEntryOfKind(std::wstring_view name, EntryKind) { OnEntry(name); }

 protected:
  ~EntrySink() = default;
};

// A folder's identity on its volume: the same folder reached by two paths
// (a link, a mount) has the same one.
struct FolderId {
  std::uint32_t volume = 0;
  std::uint64_t file = 0;
  friend bool operator==(const FolderId&, const FolderId&) = default;
};

class FileSystemView {
 public:
  virtual ~FileSystemView() = default;
  // True also when the attributes cannot be read at all.
  virtual bool IsFolder(std::wstring_view path) = 0;
  // Feeds every entry that matches the pattern to the sink (OnEntryOfKind),
  // in the file system's order. False when the enumeration yields nothing
  // at all.
  virtual bool Enumerate(std::wstring_view pattern, EntrySink& sink) = 0;
  // The identity of the folder at path; none when it cannot be had.
  virtual std::optional<FolderId> Identify(std::wstring_view) { return std::nullopt; }
};

}  // namespace mirelon::listing
