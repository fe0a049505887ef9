// The paths a second start hands over, as any process might send them: only
// our identifiers, a sensible size and the exact layouts are read; a list
// too long for one message goes in parts that the receiver joins into one.
#include "ui/path_handover.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace mirelon::ui {
namespace {

using Paths = std::vector<std::wstring>;

// UTF-16 little-endian bytes of text, in which '|' stands for U+0000.
std::vector<unsigned char> Bytes(const std::wstring& text) {
  std::vector<unsigned char> bytes;
  for (const wchar_t c : text) {
    const unsigned unit = c == L'|' ? 0 : static_cast<unsigned>(c);
    bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
    bytes.push_back(static_cast<unsigned char>(unit >> 8));
  }
  return bytes;
}

TEST(PathHandover, ReadsOnlyOurIdentifierASensibleSizeAndTheExactLayout) {
  const std::wstring longest(kHandoverMaxBytes / 2 - 2,
                             L'x');  // with its two terminators: the limit
  struct Case {
    const char* what;
    std::uintptr_t id;
    std::vector<unsigned char> bytes;
    std::optional<Paths> want;
  } cases[] = {
      {"well-formed", kHandoverId, Bytes(L"C:\\表示|Z:\\b c\\ソフト.txt||"),
       Paths{L"C:\\表示", L"Z:\\b c\\ソフト.txt"}},
      {"one path", kHandoverId, Bytes(L"C:\\a||"), Paths{L"C:\\a"}},
      {"at the size limit", kHandoverId, Bytes(longest + L"||"), Paths{longest}},
      {"wrong identifier", kHandoverId + 1, Bytes(L"C:\\a||"), std::nullopt},
      {"zero bytes", kHandoverId, {}, std::nullopt},
      {"odd byte count", kHandoverId,
       [] {
         auto b = Bytes(L"C:\\a||");
         b.push_back(0);
         return b;
       }(),
       std::nullopt},
      {"no terminator", kHandoverId, Bytes(L"C:\\a"), std::nullopt},
      {"no list end", kHandoverId, Bytes(L"C:\\a|"), std::nullopt},
      {"an empty list", kHandoverId, Bytes(L"|"), std::nullopt},
      {"an empty first path", kHandoverId, Bytes(L"|C:\\a||"), std::nullopt},
      {"data after the list's end", kHandoverId, Bytes(L"C:\\a||C:\\b||"), std::nullopt},
      {"a trailing zero too many", kHandoverId, Bytes(L"C:\\a|||"), std::nullopt},
      {"over the size limit", kHandoverId, Bytes(longest + L"x||"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadHandover(c.id, c.bytes.data(), c.bytes.size()), c.want);
  }
}

TEST(PathHandover, AVeryLargeCountIsRefusedBeforeAnyByteIsRead) {
  // A path without its list's end, claimed as far more: reading on would
  // overrun (and AddressSanitizer would say so).
  const std::vector<unsigned char> some = Bytes(L"C:\\a|");
  for (const std::size_t claimed :
       {kHandoverMaxBytes + 2, std::size_t{0x7FFFFFFE}, std::size_t(-2)})
    EXPECT_EQ(ReadHandover(kHandoverId, some.data(), claimed), std::nullopt) << claimed;
  EXPECT_EQ(ReadHandover(kHandoverId, nullptr, 6), std::nullopt);
}

TEST(PathHandover, ReadsWhatItMadeFromUnalignedData) {
  const Paths paths{L"Z:\\tmp\\表示", L"Z:\\tmp\\ソフト", L"Z:\\tmp\\ばら.txt", L"\xD800"};
  const auto made = MakeHandover(paths);
  ASSERT_TRUE(made);
  EXPECT_EQ(*made, Bytes(L"Z:\\tmp\\表示|Z:\\tmp\\ソフト|Z:\\tmp\\ばら.txt|\xD800||"));
  std::vector<unsigned char> shifted(made->size() + 1);
  std::memcpy(shifted.data() + 1, made->data(), made->size());
  EXPECT_EQ(ReadHandover(kHandoverId, shifted.data() + 1, made->size()), paths);
}

TEST(PathHandover, MakesNothingOfWhatNoHandoverCanCarry) {
  const std::wstring longest(kHandoverMaxBytes / 2 - 2, L'x');
  EXPECT_TRUE(MakeHandover({longest}));
  const Paths cannot[] = {
      {},                              // nothing to hand over
      {L"C:\\a", L""},                 // an empty path would end the list
      {std::wstring(L"C:\\a\0b", 6)},  // so would U+0000 inside one
      {longest + L"x"},                // over the limit
      {longest, L"y"},
  };
  for (const Paths& paths : cannot) EXPECT_EQ(MakeHandover(paths), std::nullopt) << paths.size();
  if constexpr (sizeof(wchar_t) > 2) {  // the native build: no UTF-16 code unit
    EXPECT_EQ(MakeHandover({std::wstring(1, static_cast<wchar_t>(0x1F600))}), std::nullopt);
  }
}

// A part's data: its header's four code units, then its list.
std::vector<unsigned char> Part(unsigned seriesLow, unsigned seriesHigh, unsigned number,
                                unsigned last, const std::wstring& list) {
  std::wstring text{static_cast<wchar_t>(seriesLow), static_cast<wchar_t>(seriesHigh),
                    static_cast<wchar_t>(number), static_cast<wchar_t>(last)};
  auto bytes = Bytes(list);
  auto header = Bytes(text);
  header.insert(header.end(), bytes.begin(), bytes.end());
  return header;
}

TEST(PathHandover, ReadsAPartOnlyWithItsIdentifierAHeaderInRangeAndAWellFormedList) {
  // The list may fill a whole message's worth, its header on top.
  const std::wstring longest(kHandoverMaxBytes / 2 - 2, L'x');
  struct Case {
    const char* what;
    std::uintptr_t id;
    std::vector<unsigned char> bytes;
    std::optional<HandoverPart> want;
  } cases[] = {
      {"a first part", kHandoverPartId, Part(0x1234, 0xABCD, 0, 0, L"C:\\表示|Z:\\b||"),
       HandoverPart{0xABCD1234, 0, false, {L"C:\\表示", L"Z:\\b"}}},
      {"the last part", kHandoverPartId, Part(7, 0, 255, 1, L"C:\\a||"),
       HandoverPart{7, 255, true, {L"C:\\a"}}},
      {"a full list", kHandoverPartId, Part(7, 0, 1, 0, longest + L"||"),
       HandoverPart{7, 1, false, {longest}}},
      {"a handover's identifier", kHandoverId, Part(7, 0, 0, 1, L"C:\\a||"), std::nullopt},
      {"a header alone", kHandoverPartId, Part(7, 0, 0, 1, L""), std::nullopt},
      {"a short header", kHandoverPartId, Bytes(L"|"), std::nullopt},
      {"a part number too many", kHandoverPartId, Part(7, 0, kHandoverMaxParts, 1, L"C:\\a||"),
       std::nullopt},
      {"a last flag of 2", kHandoverPartId, Part(7, 0, 0, 2, L"C:\\a||"), std::nullopt},
      {"a list without its end", kHandoverPartId, Part(7, 0, 0, 1, L"C:\\a|"), std::nullopt},
      {"an empty list", kHandoverPartId, Part(7, 0, 0, 1, L"|"), std::nullopt},
      {"data after the list's end", kHandoverPartId, Part(7, 0, 0, 1, L"C:\\a||b||"), std::nullopt},
      {"over the size limit", kHandoverPartId, Part(7, 0, 0, 1, longest + L"x||"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadHandoverPart(c.id, c.bytes.data(), c.bytes.size()), c.want);
    if (c.want) {
      EXPECT_EQ(MakeHandoverPart(*c.want), c.bytes);
    }
  }
  const auto some = Part(7, 0, 0, 1, L"C:\\a|");
  EXPECT_EQ(ReadHandoverPart(kHandoverPartId, some.data(), std::size_t(-2)), std::nullopt);
  EXPECT_EQ(ReadHandoverPart(kHandoverPartId, nullptr, some.size()), std::nullopt);
}

// The lists that the joiner gives for messages, taken in order, and whether
// each was kept.
struct Joined {
  std::vector<bool> kept;
  std::vector<Paths> lists;
};

Joined Join(HandoverJoiner& joiner, const std::vector<HandoverMessage>& messages) {
  Joined joined;
  for (const HandoverMessage& m : messages) {
    auto taken = joiner.Take(m.id, m.data.data(), m.data.size());
    joined.kept.push_back(taken.kept);
    if (!taken.paths.empty()) joined.lists.push_back(std::move(taken.paths));
  }
  return joined;
}

// Paths of a folder whose name is length units long, numbered from first.
Paths Folders(std::size_t count, std::size_t length, std::size_t first = 0) {
  Paths paths;
  for (std::size_t i = 0; i < count; ++i) {
    std::wstring path = L"Z:\\" + std::to_wstring(first + i) + L"\\";
    path.resize(length, L'ソ');
    paths.push_back(path);
  }
  return paths;
}

TEST(PathHandover, AListThatFitsGoesAsOneHandoverALongerOneInFullPartsJoinedAsOne) {
  // 100-unit paths take 202 bytes each: 324 of them and the list's end fill
  // 65450 of 65536 bytes; one more does not fit.
  const Paths fits = Folders(324, 100);
  const auto one = MakeHandoverMessages(fits, 42);
  ASSERT_TRUE(one);
  ASSERT_EQ(one->size(), 1u);
  EXPECT_EQ((*one)[0].id, kHandoverId);
  EXPECT_EQ((*one)[0].data, MakeHandover(fits));

  for (const std::size_t count : {325u, 648u, 649u, 2000u}) {
    SCOPED_TRACE(count);
    const Paths paths = Folders(count, 100);
    const auto parts = MakeHandoverMessages(paths, 0xDEADBEEF);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->size(), (count + 323) / 324);
    for (std::size_t i = 0; i < parts->size(); ++i) {
      const HandoverMessage& m = (*parts)[i];
      const auto part = ReadHandoverPart(m.id, m.data.data(), m.data.size());
      ASSERT_TRUE(part);
      EXPECT_EQ(part->series, 0xDEADBEEFu);
      EXPECT_EQ(part->number, i);
      EXPECT_EQ(part->last, i + 1 == parts->size());
    }
    HandoverJoiner joiner;
    const Joined joined = Join(joiner, *parts);
    EXPECT_EQ(joined.kept, std::vector<bool>(parts->size(), true));
    ASSERT_EQ(joined.lists.size(), 1u);
    EXPECT_EQ(joined.lists[0], paths);
  }
}

TEST(PathHandover, MakesNoMessagesOfWhatNoHandoverCanCarry) {
  const std::wstring longest(kHandoverMaxBytes / 2 - 2, L'x');
  // A path as long as one message holds goes in a part of its own.
  const auto parts = MakeHandoverMessages({L"C:\\a", longest, L"C:\\b"}, 1);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->size(), 3u);
  const struct {
    const char* what;
    Paths paths;
    bool made;
  } cases[] = {
      {"no paths", {}, false},
      {"an empty path", {L"C:\\a", L""}, false},
      {"a path no message holds", {L"C:\\a", longest + L"x"}, false},
      // Paths over half a message long: one a part.
      {"the most parts", Folders(kHandoverMaxParts, longest.size() / 2 + 1), true},
      {"a part too many", Folders(kHandoverMaxParts + 1, longest.size() / 2 + 1), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MakeHandoverMessages(c.paths, 1).has_value(), c.made) << c.what;
}

TEST(PathHandover, TheJoinerKeepsEachSeriesApartAndLetsGoOfWhatIsOutOfOrder) {
  const Paths a = Folders(700, 100), b = Folders(400, 100, 1000), c{L"C:\\c"};
  const auto partsA = *MakeHandoverMessages(a, 1), partsB = *MakeHandoverMessages(b, 2);
  const auto single = *MakeHandoverMessages(c, 3);
  ASSERT_EQ(partsA.size(), 3u);
  ASSERT_EQ(partsB.size(), 2u);
  const HandoverMessage &a0 = partsA[0], &a1 = partsA[1], &a2 = partsA[2];
  const HandoverMessage &b0 = partsB[0], &b1 = partsB[1], &c0 = single[0];
  struct Case {
    const char* what;
    std::vector<HandoverMessage> messages;
    std::vector<bool> kept;
    std::vector<Paths> lists;
  } cases[] = {
      {"two series interleaved, a handover between",
       {a0, b0, c0, b1, a1, a2},
       {true, true, true, true, true, true},
       {c, b, a}},
      // As a sender that died halfway and a new one of the same process id send it.
      {"a series begun again", {a0, a1, a0, a1, a2}, {true, true, true, true, true}, {a}},
      {"a part whose beginning never came", {a1, b0, b1}, {false, true, true}, {b}},
      {"a part skipped: the series is let go", {a0, a2, a1}, {true, false, false}, {}},
      {"a part twice", {a0, a1, a1, a2}, {true, true, false, false}, {}},
      {"a handover under the part's identifier",
       {{kHandoverPartId, c0.data}, a0, a1, a2},
       {false, true, true, true},
       {a}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    HandoverJoiner joiner;
    const Joined joined = Join(joiner, cs.messages);
    EXPECT_EQ(joined.kept, cs.kept);
    EXPECT_EQ(joined.lists, cs.lists);
  }
}

TEST(PathHandover, TheJoinerKeepsOnlyTheNewestUnfinishedSeries) {
  HandoverJoiner joiner;
  std::vector<std::vector<HandoverMessage>> series;
  for (std::uint32_t s = 0; s <= HandoverJoiner::kOpenSeries; ++s) {
    series.push_back(*MakeHandoverMessages(Folders(400, 100, std::size_t{1000} * s), s));
    ASSERT_EQ(series.back().size(), 2u);
    EXPECT_TRUE(Join(joiner, {series.back()[0]}).kept[0]);
  }
  // The oldest was let go when the last began; the others end as they should.
  EXPECT_EQ(Join(joiner, {series[0][1]}).kept, std::vector<bool>{false});
  for (std::uint32_t s = 1; s <= HandoverJoiner::kOpenSeries; ++s)
    EXPECT_EQ(Join(joiner, {series[s][1]}).lists,
              std::vector<Paths>{Folders(400, 100, std::size_t{1000} * s)});
}

}  // namespace
}  // namespace mirelon::ui
