// The table's listing against real files under the zone of TZ (the test is
// run once per zone, with the tree with_link_tree.sh makes, whose top
// folder is in MIRELON_LINK_TREE): sizes up to a sparse 5 GiB file, times
// set with SetFileTime in the local time of their date, the attributes the
// system reports, the exact bytes of TSV and CSV files and the clipboard,
// and the filters with and without the walk.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>

#include "listing/listing_output.h"
#include "listing/listing_writer.h"
#include "listing/win32/drop_listing.h"
#include "listing/win32/find_file_system_view.h"
#include "listing/win32/listing_delivery.h"
#include "listing/win32/logical_explorer_order.h"
#include "listing/win32/sort_key_collator.h"
#include "support/clipboard_access.h"
#include "support/temp_tree.h"
#include "support/text.h"
#include "win32/message_window.h"
#include "win32/unique_handle.h"

namespace mirelon {
namespace {

using tests::Joined;
using tests::TempTree;
using Lines = std::vector<std::wstring>;

// The call returns the length without the null on success, 0 when the variable is missing and the
// needed size when the buffer is too small. Missing, empty and too long therefore all give an
// empty string, which the fixture's SetUp refuses.
std::wstring Variable(const wchar_t* name) {
  wchar_t value[MAX_PATH];
  const DWORD n = ::GetEnvironmentVariableW(name, value, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::wstring(value, n) : std::wstring();
}

// The listing of one drop by the program's own road.
base::LineList Listing(const Lines& drop, const setting::TSetting& setting) {
  // The view has to be made for the encoding of the setting, because the encoding decides whether
  // folders are read through the wide or the narrow functions.
  listing::win32::FindFileSystemView fs(setting.Encoding);
  listing::win32::SortKeyCollator collator;
  listing::win32::LogicalExplorerOrder explorer;
  return listing::win32::ListDrop(drop, setting, {fs, collator, explorer});
}

Lines List(const Lines& drop, const setting::TSetting& setting) {
  return Listing(drop, setting).Lines();
}

// Fields not set here stay zero. The day of the week is among them, and the conversion ignores it.
FILETIME Utc(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
  SYSTEMTIME utc{};
  utc.wYear = year;
  utc.wMonth = month;
  utc.wDay = day;
  utc.wHour = hour;
  utc.wMinute = minute;
  utc.wSecond = second;
  FILETIME time;
  EXPECT_TRUE(::SystemTimeToFileTime(&utc, &time));
  return time;
}

// The right to write attributes is all SetFileTime needs. The two null arguments leave the times
// of creation and last access as they are. The handle closes on return, so the new time is in
// place before a listing reads it.
void SetModified(const std::wstring& path, const FILETIME& time) {
  win32::FileHandle file(::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  ASSERT_TRUE(file);
  ASSERT_TRUE(::SetFileTime(file.get(), nullptr, nullptr, &time));
}

// What the system says one of the file's times is, in local time, written
// by hand: the expectation for a time the file system sets itself.
std::wstring LocalAsTheSystemSaysIt(const std::wstring& path,
                                    FILETIME WIN32_FILE_ATTRIBUTE_DATA::*time) {
  // The pointer to member picks which of the file's times is read, so the same helper serves the
  // modified and the created column.
  WIN32_FILE_ATTRIBUTE_DATA data;
  EXPECT_TRUE(::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
  SYSTEMTIME utc, local;
  EXPECT_TRUE(::FileTimeToSystemTime(&(data.*time), &utc));
  // Applies the rules of the current zone as they stand on the date itself, so a summer date gets
  // summer time even when the test runs in winter.
  EXPECT_TRUE(::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local));
  wchar_t text[32];
  std::swprintf(text, 32, L"%04u/%02u/%02u %02u:%02u:%02u", local.wYear, local.wMonth, local.wDay,
                local.wHour, local.wMinute, local.wSecond);
  return text;
}

class TableListing : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so no test works on an empty
    // path.
    ASSERT_FALSE(top_.empty()) << "run through tests/support/with_link_tree.sh";
    // The expected local times further down are written out for these two zones only.
    ASSERT_TRUE(zone_ == L"Asia/Tokyo" || zone_ == L"Europe/Berlin") << "run with TZ set";
  }
  const std::wstring top_ = Variable(L"MIRELON_LINK_TREE");
  const std::wstring zone_ = Variable(L"TZ");
  TempTree dir_;
};

TEST_F(TableListing, SizesTimesAndAttributesAsTheEnumerationGivesThem) {
  const std::wstring folder = dir_.MakeFolder(L"値");
  dir_.MakeFile(L"値\\zero.bin");
  dir_.MakeFile(L"値\\mid.bin", std::string(1234567, 'x'));
  {
    // 5 GiB that take no room: the file system keeps the hole.
    win32::FileHandle big(::CreateFileW((folder + L"\\big.bin").c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(big);
    LARGE_INTEGER end;
    // 5 << 30 is 5368709120, more than 32 bits can hold: the high half is 1 and the low half
    // 1073741824. A listing that used the low half alone would show the latter number.
    end.QuadPart = 5LL << 30;
    ASSERT_TRUE(::SetFilePointerEx(big.get(), end, nullptr, FILE_BEGIN));
    // Makes the file end at the position just set, without writing any data. The handle is closed
    // at the end of this block, before the folder is listed.
    ASSERT_TRUE(::SetEndOfFile(big.get()));
  }
  const std::wstring readOnly = dir_.MakeFile(L"値\\ro.txt", "r", FILE_ATTRIBUTE_READONLY);
  // Writable again at the end, or the temporary tree could not remove it.
  struct Writable {
    // Runs before the fixture's dir_ is destroyed, as locals go before members, and also after a
    // failed assertion.
    ~Writable() { ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL); }
    const std::wstring& path;
  } writable{readOnly};
  // No attribute is set here, yet the expected row has an H: the system under test reports a name
  // with a leading dot as hidden.
  dir_.MakeFile(L"値\\.hidden", "hh");
  const std::wstring summer = dir_.MakeFile(L"値\\summer.txt", "s");
  const std::wstring winter = dir_.MakeFile(L"値\\winter.txt", "w");
  SetModified(summer, Utc(2024, 7, 15, 12, 0, 0));
  SetModified(winter, Utc(2024, 1, 15, 12, 0, 0));
  // Summer time for the summer date only, where the zone has one.
  const bool tokyo = zone_ == L"Asia/Tokyo";
  // Noon UTC is 21:00 in Tokyo all year, nine hours ahead. Berlin is two hours ahead in July and
  // one in January, which gives 14:00 and 13:00, so one fixed offset for both dates would fail
  // there.
  const std::wstring summerLocal = tokyo ? L"2024/07/15 21:00:00" : L"2024/07/15 14:00:00";
  const std::wstring winterLocal = tokyo ? L"2024/01/15 21:00:00" : L"2024/01/15 13:00:00";
  // For files whose time the file system set itself, the expected text has to be read back from
  // the system.
  auto now = [&](const wchar_t* name) {
    return LocalAsTheSystemSaysIt(folder + L"\\" + name,
                                  &WIN32_FILE_ATTRIBUTE_DATA::ftLastWriteTime);
  };

  setting::TSetting setting;
  setting.Order = setting::ListingOrder::kExplorer;
  setting.Format = setting::ListingFormat::kTsv;
  setting.Size = setting.Modified = setting.Attributes = true;
  // The heading has the three fixed columns and then one for each value switched on. The attribute
  // column has a fixed width of five, with a dash for each attribute that is not set, so mid.bin
  // shows ---A-.
  const Lines expected{L"フォルダ\t名前\t種類\tサイズ\t更新日時\t属性",
                       folder + L"\t.hidden\tファイル\t2\t" + now(L".hidden") + L"\t-H-A-",
                       folder + L"\tbig.bin\tファイル\t5368709120\t" + now(L"big.bin") + L"\t---A-",
                       folder + L"\tmid.bin\tファイル\t1234567\t" + now(L"mid.bin") + L"\t---A-",
                       folder + L"\tro.txt\tファイル\t1\t" + now(L"ro.txt") + L"\tR--A-",
                       folder + L"\tsummer.txt\tファイル\t1\t" + summerLocal + L"\t---A-",
                       folder + L"\twinter.txt\tファイル\t1\t" + winterLocal + L"\t---A-",
                       folder + L"\tzero.bin\tファイル\t0\t" + now(L"zero.bin") + L"\t---A-"};
  // Both ways of reading a folder give the same values.
  for (const auto encoding :
       {setting::ListingEncoding::kUtf8, setting::ListingEncoding::kShiftJis}) {
    setting.Encoding = encoding;
    EXPECT_EQ(List({folder}, setting), expected);
  }

  // The created column: the system's own time of the file, local.
  setting.Modified = setting.Size = setting.Attributes = false;
  setting.Created = true;
  // Leaves a single row, so only one creation time has to be looked up.
  setting.Include = L"ro.txt";
  EXPECT_EQ(
      List({folder}, setting),
      (Lines{L"フォルダ\t名前\t種類\t作成日時",
             folder + L"\tro.txt\tファイル\t" +
                 LocalAsTheSystemSaysIt(readOnly, &WIN32_FILE_ATTRIBUTE_DATA::ftCreationTime)}));

  // A link to a folder: a folder with the reparse point's letter; the loose
  // file's values come from the file itself.
  setting.Created = false;
  setting.Attributes = setting.Size = true;
  setting.Include.clear();
  // Folders have an empty size field, which still keeps its tab. The loose file's row names the
  // folder it lies in, and its size and attributes match those it had when its folder was listed.
  EXPECT_EQ(List({top_, readOnly}, setting),
            (Lines{L"フォルダ\t名前\t種類\tサイズ\t属性", top_ + L"\ta\tフォルダ\t\t-----",
                   top_ + L"\tout\tフォルダ\t\t----L", folder + L"\tro.txt\tファイル\t1\tR--A-"}));
}

TEST_F(TableListing, TsvAndCsvFilesAreTheExactBytesTheClipboardHolds) {
  const std::wstring folder = dir_.MakeFolder(L"表");
  // The expected CSV rows write the folder without quotes, which holds only if its path has no
  // comma, space or quote.
  ASSERT_EQ(folder.find_first_of(L", \""), std::wstring::npos) << "no quoting of the folder";
  dir_.MakeFile(L"表\\a,b.txt", "ab");
  // The leading space makes the CSV field quoted, as the comma in a,b.txt does. In TSV both names
  // stay bare.
  dir_.MakeFile(L"表\\ lead.txt", "l");
  dir_.MakeFile(L"表\\plain.txt");
  dir_.MakeFile(L"表\\sub\\x.tmp", "xyz");
  const std::wstring loose = dir_.MakeFile(L"loose.txt", "four");

  win32::OwnedWindow window = win32::CreateMessageWindow();
  listing::win32::SystemListingDelivery delivery(window.get());
  setting::TSetting setting;
  setting.Folder = dir_.Path();
  setting.CopyClip = true;
  setting.Order = setting::ListingOrder::kExplorer;
  setting.Subfolders = true;
  setting.Size = true;
  struct Case {
    setting::ListingFormat format;
    setting::ListingEncoding encoding;
    const wchar_t* extension;
    // The lines without their ends, which Joined adds below. The row for sub ends in a separator
    // because a folder has no size.
    Lines lines;
  } cases[] = {
      {setting::ListingFormat::kCsv,
       setting::ListingEncoding::kUtf8,
       L".csv",
       {L"フォルダ,名前,種類,サイズ", folder + L",sub,フォルダ,",
        folder + L",sub\\x.tmp,ファイル,3", folder + L",\" lead.txt\",ファイル,1",
        folder + L",\"a,b.txt\",ファイル,2", folder + L",plain.txt,ファイル,0",
        dir_.Path() + L",loose.txt,ファイル,4"}},
      {setting::ListingFormat::kTsv,
       setting::ListingEncoding::kShiftJis,
       L".tsv",
       {L"フォルダ\t名前\t種類\tサイズ", folder + L"\tsub\tフォルダ\t",
        folder + L"\tsub\\x.tmp\tファイル\t3", folder + L"\t lead.txt\tファイル\t1",
        folder + L"\ta,b.txt\tファイル\t2", folder + L"\tplain.txt\tファイル\t0",
        dir_.Path() + L"\tloose.txt\tファイル\t4"}},
  };
  std::int32_t fileNo = 1;
  for (const Case& c : cases) {
    setting.Format = c.format;
    setting.Encoding = c.encoding;
    // Worked out before the delivery, which moves fileNo on: the CSV file gets number 1 and the
    // TSV file number 2.
    const std::wstring path = listing::OutputFilePath(setting.Folder, fileNo, c.format);
    ASSERT_TRUE(path.ends_with(c.extension));
    // Put back for each case, so text left by the case before cannot pass for a new copy.
    tests::PutClipboardText(L"before");
    listing::DeliverListing(Listing({folder, loose}, setting), setting, false, fileNo, delivery);
    const std::wstring text = Joined(c.lines);
    // The UTF-8 file begins with the three bytes of the byte order mark, the code page 932 file
    // has none. The clipboard is compared with the bare text in both cases, so the mark must stay
    // out of it.
    const std::string bytes = c.encoding == setting::ListingEncoding::kUtf8
                                  ? "\xEF\xBB\xBF" + tests::Utf8(text)
                                  : tests::Cp932(text);
    EXPECT_EQ(tests::ReadBytes(path), bytes) << c.extension;
    EXPECT_EQ(tests::ClipboardText(), text) << c.extension;
  }
}

TEST_F(TableListing, FiltersOnARealTree) {
  const std::wstring folder = dir_.MakeFolder(L"木");
  // abcdefghij2.txt is too long for the old 8.3 form, so a file system that makes short names may
  // call it something like ABCDEF~1.TXT. The pattern *1.txt would match that, and its case expects
  // no entry at all.
  for (const wchar_t* file : {L"keep.txt", L"drop.tmp", L"node_modules\\x.txt", L"sub\\y.txt",
                              L"sub\\z.tmp", L"sub\\deep\\w.txt", L"abcdefghij2.txt", L".dot.txt"})
    dir_.MakeFile(std::wstring(L"木\\") + file);
  const std::wstring looseTmp = dir_.MakeFile(L"l.tmp");
  struct Case {
    const char* what;
    bool subfolders;
    const wchar_t* include;
    const wchar_t* exclude;
    setting::ListingKinds kinds;
    bool skipHidden;
    Lines entries;
    // Whether l.tmp, dropped beside the folder, passes the filters as well. Only the case that
    // skips hidden files and sets no other filter lets it through.
    bool looseListed;
  } cases[] = {
      {"include",
       false,
       L"*.TXT",
       L"",
       setting::ListingKinds::kBoth,
       false,
       {L".dot.txt", L"abcdefghij2.txt", L"keep.txt"},
       false},
      {"include with the walk",
       true,
       L"*.txt",
       L"",
       setting::ListingKinds::kBoth,
       false,
       {L"node_modules\\x.txt", L"sub\\deep\\w.txt", L"sub\\y.txt", L".dot.txt", L"abcdefghij2.txt",
        L"keep.txt"},
       false},
      {"no short name matches",
       false,
       L"*1.txt",
       L"",
       setting::ListingKinds::kBoth,
       false,
       {},
       false},
      {"exclude with the walk",
       true,
       L"",
       L"node_modules\\; *.tmp ;sub\\deep\\",
       setting::ListingKinds::kBoth,
       false,
       {L"sub", L"sub\\y.txt", L".dot.txt", L"abcdefghij2.txt", L"keep.txt"},
       false},
      {"files only with the walk",
       true,
       L"",
       L"*.tmp",
       setting::ListingKinds::kFilesOnly,
       false,
       {L"node_modules\\x.txt", L"sub\\deep\\w.txt", L"sub\\y.txt", L".dot.txt", L"abcdefghij2.txt",
        L"keep.txt"},
       false},
      {"folders only with the walk",
       true,
       L"",
       L"",
       setting::ListingKinds::kFoldersOnly,
       false,
       {L"node_modules", L"sub", L"sub\\deep"},
       false},
      {"hidden skipped",
       false,
       L"",
       L"",
       setting::ListingKinds::kBoth,
       true,
       {L"node_modules", L"sub", L"abcdefghij2.txt", L"drop.tmp", L"keep.txt"},
       true},
      {"all together",
       true,
       L"*.txt;sub\\",
       L"deep\\",
       setting::ListingKinds::kBoth,
       true,
       {L"node_modules\\x.txt", L"sub", L"sub\\y.txt", L"abcdefghij2.txt", L"keep.txt"},
       false},
  };
  for (const Case& c : cases) {
    setting::TSetting setting;
    setting.Encoding = setting::ListingEncoding::kUtf8;
    setting.Order = setting::ListingOrder::kExplorer;
    setting.Subfolders = c.subfolders;
    setting.Include = c.include;
    setting.Exclude = c.exclude;
    setting.Kinds = c.kinds;
    setting.SkipHidden = c.skipHidden;
    // The heading and both blank lines are expected even when no entry passes, so the case with no
    // entries still gives three lines.
    Lines expected{L"[" + folder + L"]", L""};
    expected.insert(expected.end(), c.entries.begin(), c.entries.end());
    expected.emplace_back();
    // When the loose file is filtered out, its whole block goes: the separator and the heading
    // must not be left behind.
    if (c.looseListed)
      expected.insert(expected.end(), {std::wstring(listing::kSeparatorLine), L"",
                                       L"[" + dir_.Path() + L"]", L"", L"l.tmp"});
    EXPECT_EQ(List({folder, looseTmp}, setting), expected) << c.what;
  }
}

}  // namespace
}  // namespace mirelon
