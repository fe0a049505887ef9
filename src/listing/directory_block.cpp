#include "listing/directory_block.h"

#include <cstring>

namespace mirelon::listing {

namespace {

template <typename T>
T Read(const std::byte* at) {
  T value;
  std::memcpy(&value, at, sizeof value);  // the block is little-endian, as every Windows is
  return value;
}

}  // namespace

bool DirectoryBlock::Next(DirectoryRecord& record) {
  namespace field = directory_record;
  if (done_) return false;
  done_ = true;  // until this record proves whole
  const std::size_t room = block_.size() - at_;
  if (room < field::kFileName) {
    broken_ = true;
    return false;
  }
  const std::byte* start = block_.data() + at_;
  const std::uint32_t nameBytes = Read<std::uint32_t>(start + field::kFileNameLength);
  if (nameBytes > room - field::kFileName) {
    broken_ = true;
    return false;
  }
  // The next record begins past this one's name and within the block; this
  // one, whole, is read all the same.
  const std::uint32_t next = Read<std::uint32_t>(start + field::kNextEntryOffset);
  if (next != 0) {
    if (next < field::kFileName + nameBytes || next >= room) {
      broken_ = true;
    } else {
      at_ += next;
      done_ = false;
    }
  }

  const std::size_t units = nameBytes / 2;
  name_.resize(units);
  for (std::size_t i = 0; i < units; ++i)
    name_[i] = static_cast<wchar_t>(Read<char16_t>(start + field::kFileName + 2 * i));
  record.name = name_;
  record.attributes = Read<std::uint32_t>(start + field::kFileAttributes);
  record.eaSize = Read<std::uint32_t>(start + field::kEaSize);
  record.fileId = Read<std::uint64_t>(start + field::kFileId);
  record.endOfFile = Read<std::uint64_t>(start + field::kEndOfFile);
  record.creationTime = Read<std::int64_t>(start + field::kCreationTime);
  record.lastWriteTime = Read<std::int64_t>(start + field::kLastWriteTime);
  return true;
}

}  // namespace mirelon::listing
