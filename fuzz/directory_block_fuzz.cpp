// libFuzzer target: the reading of a folder's enumeration block from any
// bytes. The reader must stay within the block (the sanitizers) and read
// exactly the records a plain second reading of the layout finds, ending
// broken exactly where that one does. Run with tools/fuzz.sh block.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "listing/directory_block.h"

namespace {

namespace field = mirelon::listing::directory_record;

std::uint32_t U32(const std::uint8_t* at) {
  return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
         std::uint32_t{at[3]} << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The copy is exactly as long as the input, so that any read past it is
  // the sanitizers' to see.
  std::vector<std::byte> block(size);
  if (size) std::memcpy(block.data(), data, size);

  std::vector<std::wstring> expected;
  bool expectBroken = false;
  for (std::uint64_t at = 0;;) {
    if (size - at < field::kFileName) {
      expectBroken = true;
      break;
    }
    const std::uint64_t length = U32(data + at + field::kFileNameLength);
    if (at + field::kFileName + length > size) {
      expectBroken = true;
      break;
    }
    std::wstring name;
    for (std::uint64_t i = 0; i + 1 < length; i += 2)
      name += static_cast<wchar_t>(data[at + field::kFileName + i] |
                                   data[at + field::kFileName + i + 1] << 8);
    expected.push_back(name);
    const std::uint64_t next = U32(data + at + field::kNextEntryOffset);
    if (next == 0) break;
    if (next < field::kFileName + length || at + next >= size) {
      expectBroken = true;
      break;
    }
    at += next;
  }

  mirelon::listing::DirectoryBlock reader(block);
  mirelon::listing::DirectoryRecord record;
  std::vector<std::wstring> got;
  while (reader.Next(record)) got.emplace_back(record.name);
  if (got != expected || reader.Broken() != expectBroken) {
    std::fprintf(stderr, "block: %zu records read, %zu expected; broken %d, expected %d\n",
                 got.size(), expected.size(), reader.Broken(), expectBroken);
    __builtin_trap();
  }
  return 0;
}
