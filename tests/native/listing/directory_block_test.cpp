// The reading of a folder's enumeration block: every field of well-formed
// records, and blocks whose records leave the block, which end the reading
// where they go wrong with what came before kept.
#include "listing/directory_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace mirelon {
namespace {

namespace field = listing::directory_record;
using Bytes = std::vector<std::byte>;

// The first n bytes of block.
Bytes First(const Bytes& block, std::size_t n) {
  // n must not exceed the block's size, or the end iterator would lie outside the vector.
  return Bytes(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n));
}
using Names = std::vector<std::wstring>;

// The tests fill this by position, so the order of the members matters; those left out keep their
// defaults. The name is UTF-16 whatever the width of wchar_t, so each unit takes two bytes in the
// block.
struct Record {
  std::u16string name;
  std::uint32_t attributes = 0x20;
  std::uint32_t eaSize = 0;
  std::uint64_t fileId = 0;
  std::uint64_t endOfFile = 0;
  std::int64_t creationTime = 0;
  std::int64_t lastWriteTime = 0;
};

// The type of value decides how many bytes are written, so callers name std::uint32_t where the
// value is a std::size_t. The block must already reach at + sizeof value; nothing here grows it.
template <typename T>
void Put(Bytes& block, std::size_t at, T value) {
  // Copied as bytes, so at need not be aligned for T.
  std::memcpy(block.data() + at, &value, sizeof value);
}

// The records one after another, each starting on 8 bytes as the system
// lays them out; the block ends right after the last name.
Bytes BlockOf(const std::vector<Record>& records, std::vector<std::size_t>* starts = nullptr) {
  Bytes block;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Record& r = records[i];
    // Rounds the end up to the next multiple of 8: 106 becomes 112, and 112 stays.
    block.resize((block.size() + 7) / 8 * 8);
    const std::size_t at = block.size();
    if (starts) starts->push_back(at);
    // The new bytes are zero, so a field not written below reads as 0, among them the last
    // record's next-entry offset, which marks the end.
    block.resize(at + field::kFileName + 2 * r.name.size());
    // The length counts bytes, not characters. Written as a std::size_t it could spill into the
    // field behind it.
    Put<std::uint32_t>(block, at + field::kFileNameLength, 2 * r.name.size());
    Put(block, at + field::kFileAttributes, r.attributes);
    Put(block, at + field::kEaSize, r.eaSize);
    Put(block, at + field::kFileId, r.fileId);
    Put(block, at + field::kEndOfFile, r.endOfFile);
    Put(block, at + field::kCreationTime, r.creationTime);
    Put(block, at + field::kLastWriteTime, r.lastWriteTime);
    std::memcpy(block.data() + at + field::kFileName, r.name.data(), 2 * r.name.size());
    // The offset counts from this record's own start. As that start is a multiple of 8, rounding
    // the record's size gives the same place the next round's resize will choose.
    if (i + 1 < records.size())
      Put<std::uint32_t>(block, at + field::kNextEntryOffset,
                         (field::kFileName + 2 * r.name.size() + 7) / 8 * 8);
  }
  return block;
}

// The names read, and whether the reading ended on a broken record.
std::pair<Names, bool> Read(const Bytes& block) {
  listing::DirectoryBlock reader(block);
  listing::DirectoryRecord record;
  Names names;
  while (reader.Next(record)) names.emplace_back(record.name);
  // Asked after Next has returned false, which alone does not tell a normal end from a broken
  // record.
  return {names, reader.Broken()};
}

TEST(DirectoryBlock, ReadsEveryFieldOfEveryRecordUpToTheLast) {
  // Outside the 16-bit range, so it is stored as the two units D83D DE00.
  const std::u16string emoji = u"\U0001F600";
  // The values need their full width: 5'000'000'000 is above the 32-bit limit of 4'294'967'295, so
  // a file size read from its low half would differ, and -1 shows that a time keeps its sign.
  const Bytes block =
      BlockOf({{u".", 0x10, 0, 5},
               {u"写真", 0x410, 0xA000000C, 0x0123456789ABCDEF},
               {u"a" + emoji + u".txt", 0x21, 0, 0, 5'000'000'000, 133'000'000'000'000'000, -1}});
  listing::DirectoryBlock reader(block);
  listing::DirectoryRecord record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.name, L".");
  EXPECT_EQ(record.fileId, 5u);
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.name, L"写真");
  EXPECT_EQ(record.attributes, 0x410u);
  EXPECT_EQ(record.eaSize, 0xA000000Cu);
  EXPECT_EQ(record.fileId, 0x0123456789ABCDEFu);
  ASSERT_TRUE(reader.Next(record));
  // UTF-16 units, a surrogate pair as two.
  EXPECT_EQ(record.name, (std::wstring{L'a', 0xD83D, 0xDE00, L'.', L't', L'x', L't'}));
  EXPECT_EQ(record.attributes, 0x21u);
  EXPECT_EQ(record.endOfFile, 5'000'000'000u);
  EXPECT_EQ(record.creationTime, 133'000'000'000'000'000);
  EXPECT_EQ(record.lastWriteTime, -1);
  EXPECT_FALSE(reader.Next(record));
  EXPECT_FALSE(reader.Broken());

  // What lies past the last record is not read, whatever it holds.
  Bytes padded = block;
  // Bytes of 0xFF would make a broken record if they were read; the zero offset of the last real
  // record has to stop the reader first.
  padded.resize(std::size_t{64} * 1024, std::byte{0xFF});
  EXPECT_EQ(Read(padded), (std::pair<Names, bool>{{L".", L"写真",
                                                   L"a"
                                                   L"\xD83D\xDE00"
                                                   L".txt"},
                                                  false}));
}

TEST(DirectoryBlock, ARecordThatLeavesTheBlockEndsTheReadingThere) {
  std::vector<std::size_t> at;
  // The middle name has 13 units, 26 bytes, which leaves room for cuts and offsets that fall
  // inside it.
  const Bytes good = BlockOf({{u"."}, {u"long name.txt"}, {u"z"}}, &at);
  const std::size_t second = at[1], third = at[2];
  struct Case {
    const char* what;
    Bytes block;
    Names read;
  };
  // Each case changes a fresh copy of the good block, so it has one fault and the cases don't
  // affect each other.
  auto with = [&](auto change) {
    Bytes block = good;
    change(block);
    return block;
  };
  // The names listed are those of records that are whole themselves. A bad offset therefore still
  // yields the record that holds it, while a bad name length loses its own record. The length
  // 0xFFFFFFF0 is even, and adding 16 to it in 32 bits gives 0, so a bounds check done in that
  // width could let it through.
  const Case cases[] = {
      {"no bytes at all", {}, {}},
      {"less than a record's fixed part", First(good, field::kFileName - 1), {}},
      {"the first name runs past the end",
       with([](Bytes& b) { Put<std::uint32_t>(b, field::kFileNameLength, b.size()); }),
       {}},
      {"a name length that wraps around",
       with([](Bytes& b) { Put<std::uint32_t>(b, field::kFileNameLength, 0xFFFFFFF0); }),
       {}},
      {"the second name is cut off by the end", First(good, second + 110), {L"."}},
      {"the second record's fixed part is cut off",
       First(good, second + field::kFileName - 2),
       {L"."}},
      {"an offset past the end",
       with([&](Bytes& b) { Put<std::uint32_t>(b, field::kNextEntryOffset, b.size() + 8); }),
       {L"."}},
      {"an offset to the very end",
       with([&](Bytes& b) { Put<std::uint32_t>(b, field::kNextEntryOffset, b.size()); }),
       {L"."}},
      {"an offset of all ones",
       with([](Bytes& b) { Put<std::uint32_t>(b, field::kNextEntryOffset, 0xFFFFFFFF); }),
       {L"."}},
      {"an offset into the record's own fixed part",
       with([](Bytes& b) { Put<std::uint32_t>(b, field::kNextEntryOffset, 8); }),
       {L"."}},
      {"an offset into the record's own name",
       with([&](Bytes& b) {
         // Lands just after the first character of the second name. That record is complete and is
         // still given, but the step from it fails, so "z" is not reached.
         Put<std::uint32_t>(b, second + field::kNextEntryOffset, field::kFileName + 2);
       }),
       {L".", L"long name.txt"}},
      {"the last record cut short after the others",
       First(good, third + field::kFileName + 1),
       {L".", L"long name.txt"}},
  };
  // Each case must both keep the earlier names and report the break; the empty block counts as
  // broken too.
  for (const Case& c : cases) {
    const auto [names, broken] = Read(c.block);
    EXPECT_EQ(names, c.read) << c.what;
    EXPECT_TRUE(broken) << c.what;
  }
  // The unchanged block reads to its end unbroken, so the results above come from the changes and
  // not from how the block was built.
  EXPECT_EQ(Read(good), (std::pair<Names, bool>{{L".", L"long name.txt", L"z"}, false}));
}

}  // namespace
}  // namespace mirelon
