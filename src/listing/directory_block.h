#pragma once
// The records of a block that a folder's enumeration by file id fills
// (FileIdBothDirectoryInfo), read with no trust in what the file system
// wrote: every record and its name must lie within the block, and each
// record must lead past itself to the next. The layout is written out here
// so that the reading needs no window; the Win32 view checks it against the
// system's own structure.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mirelon::listing {

// The offsets of a record's fields from its start, the same for 32-bit and
// 64-bit programs.
namespace directory_record {
inline constexpr std::size_t kNextEntryOffset = 0;  // 4 bytes; 0 for the last record
inline constexpr std::size_t kCreationTime = 8;     // 8 bytes each, FILETIME units
inline constexpr std::size_t kLastWriteTime = 24;
inline constexpr std::size_t kEndOfFile = 40;
inline constexpr std::size_t kFileAttributes = 56;  // 4 bytes each
inline constexpr std::size_t kFileNameLength = 60;  // in bytes
inline constexpr std::size_t kEaSize = 64;          // a reparse point's tag, where it is one
inline constexpr std::size_t kFileId = 96;          // 8 bytes
inline constexpr std::size_t kFileName = 104;       // UTF-16, not terminated
}  // namespace directory_record

// What one record says of an entry.
struct DirectoryRecord {
  std::wstring_view name;  // valid until the next record is read
  std::uint32_t attributes = 0;
  std::uint32_t eaSize = 0;
  std::uint64_t fileId = 0;
  std::uint64_t endOfFile = 0;
  std::int64_t creationTime = 0;
  std::int64_t lastWriteTime = 0;
};

class DirectoryBlock {
 public:
  explicit DirectoryBlock(std::span<const std::byte> block) : block_(block) {}

  // The next record, in the block's order. False after the last one, and at
  // a record that does not lie within the block, which Broken then tells; a
  // record that leads to no place past itself within the block is read, and
  // is the last. What was read before stays read.
  bool Next(DirectoryRecord& record);
  bool Broken() const { return broken_; }

 private:
  std::span<const std::byte> block_;
  std::size_t at_ = 0;  // where the next record starts
  bool done_ = false;
  bool broken_ = false;
  // The name, copied out of the block: the block gives it no alignment a
  // wchar_t could rely on, and a wchar_t of the native build is wider.
  std::wstring name_;
};

}  // namespace mirelon::listing
