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

// The attribute bits the listing reads, with the values the system gives
// them, so that a view hands its attributes over as they are.
inline constexpr std::uint32_t kAttributeReadOnly = 0x1;
inline constexpr std::uint32_t kAttributeHidden = 0x2;
inline constexpr std::uint32_t kAttributeSystem = 0x4;
inline constexpr std::uint32_t kAttributeArchive = 0x20;
inline constexpr std::uint32_t kAttributeReparsePoint = 0x400;

// What the enumeration tells of an entry besides its name and kind. Times
// are FILETIME ticks (100 ns since 1601, UTC); none where the file system
// keeps no such time.
struct EntryFacts {
  std::uint32_t attributes = 0;
  std::uint64_t size = 0;  // a file's; a folder's means nothing
  std::optional<std::uint64_t> created;
  std::optional<std::uint64_t> modified;
};

// One entry of a folder as the enumeration reports it.
struct FoundEntry {
  std::wstring_view name;  // a bare name; "." and ".." arrive like any other
  EntryKind kind = EntryKind::kFile;
  // A folder's file id on the enumerated folder's volume, where the
  // enumeration tells it: then a walk need not ask for the folder's identity.
  std::optional<std::uint64_t> fileId;
  EntryFacts facts{};
};

// A file system that keeps no 64-bit file ids (some network shares and
// redirectors) gives 0 or all ones in their place, the same for every
// folder: such a value tells nothing of the folder.
constexpr bool IsFileId(std::uint64_t file) { return file != 0 && file != ~std::uint64_t{0}; }

// Every sink takes the whole entry, so that one passing entries on cannot
// drop what the view said of them.
class EntrySink {
 public:
  virtual void OnEntry(const FoundEntry& entry) = 0;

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
  // Feeds every entry that matches the pattern to the sink, in the file
  // system's order. False when the enumeration yields nothing
  // at all.
  virtual bool Enumerate(std::wstring_view pattern, EntrySink& sink) = 0;
  // The identity of the folder at path; none when it cannot be had.
  virtual std::optional<FolderId> Identify(std::wstring_view path) = 0;
  // What the file system tells of the item at path (a dropped file), as its
  // folder's enumeration would; none when it cannot be had. Asked only by a
  // listing that shows or filters by such facts.
  virtual std::optional<EntryFacts> Describe(std::wstring_view) { return std::nullopt; }
};

}  // namespace mirelon::listing
