/*
 * Delivers a small listing to a real folder and the system clipboard, then reads both back. The
 * fixture puts a known text on the clipboard before its tests, because the clipboard outlives each
 * of them. The file number goes in by reference: it names the file, moves on after a delivery and
 * stays put after a failure. The last tests check the system message text and the file stream
 * directly.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "base/app_error.h"
#include "listing/listing_output.h"
#include "listing/win32/listing_delivery.h"
#include "support/clipboard_access.h"
#include "support/temp_tree.h"
#include "support/text.h"
#include "win32/file_stream.h"
#include "win32/message_window.h"
#include "win32/system_message.h"
#include "win32/unique_handle.h"

namespace mirelon {
namespace {

using tests::ClipboardText;
using tests::Cp932;
using tests::ReadBytes;
using tests::TempTree;

class ListingDelivery : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_);
    // Something the tests can tell apart from any listing.
    tests::PutClipboardText(L"before");
  }
  base::LineList Listing() {
    base::LineList list;
    list.Add(L"[Z:\\日本語フォルダ]");
    list.AddBlank();
    list.Add(L"ファイル①.txt");
    return list;
  }
  // Declared before delivery_, which takes its handle: members are built in this order and
  // destroyed in reverse, so the window outlives the delivery.
  win32::OwnedWindow window_ = win32::CreateMessageWindow();
  listing::win32::SystemListingDelivery delivery_{window_.get()};
  TempTree dir_;
};

TEST_F(ListingDelivery, WritesNarrowBytesWithoutBomAndCopiesTheSameText) {
  setting::TSetting setting{dir_.Path(), L"", true};
  std::int32_t fileNo = 1;
  listing::DeliverListing(Listing(), setting, false, fileNo, delivery_);
  EXPECT_EQ(fileNo, 2);
  const std::wstring text = L"[Z:\\日本語フォルダ]\r\n\r\nファイル①.txt\r\n";
  EXPECT_EQ(ReadBytes(dir_ / L"ミレロンfiles1.txt").value(), Cp932(text));
  EXPECT_EQ(ClipboardText(), text);
}

TEST_F(ListingDelivery, ReplacesAnOlderLongerFileAndLeavesClipboardWhenNotAsked) {
  // Longer than the listing, so a file that was overwritten but not cut short would still end in x
  // characters.
  dir_.MakeFile(L"ミレロンfiles3.txt", std::string(5000, 'x'));
  setting::TSetting setting{dir_.Path(), L"", false};
  std::int32_t fileNo = 3;
  listing::DeliverListing(Listing(), setting, false, fileNo, delivery_);
  EXPECT_EQ(ReadBytes(dir_ / L"ミレロンfiles3.txt").value(), Cp932(Listing().Text()));
  EXPECT_EQ(ClipboardText(), L"before");
}

TEST_F(ListingDelivery, MissingFolderKeepsNumberAndClipboardUntilTheFolderIsBack) {
  const std::wstring folder = dir_ / L"出力";
  setting::TSetting setting{folder, L"", true};
  std::int32_t fileNo = 1;
  try {
    listing::DeliverListing(Listing(), setting, false, fileNo, delivery_);
    FAIL() << "expected an error";
  } catch (const base::AppError& e) {
    const std::wstring own = L"ファイル \"" + folder + L"\\ミレロンfiles1.txt\" を作成できません。";
    // Must stop the test on a mismatch: with a shorter message the substr below would throw.
    ASSERT_EQ(e.Message().substr(0, own.size()), own);
    EXPECT_EQ(e.Message().substr(own.size()), win32::SystemMessage(ERROR_PATH_NOT_FOUND));
  }
  EXPECT_EQ(fileNo, 1);
  EXPECT_EQ(ClipboardText(), L"before");

  dir_.MakeFolder(L"出力");
  // fileNo is still 1, so the retry writes the very file that failed.
  listing::DeliverListing(Listing(), setting, false, fileNo, delivery_);
  EXPECT_EQ(ReadBytes(folder + L"\\ミレロンfiles1.txt").value(), Cp932(Listing().Text()));
  EXPECT_EQ(fileNo, 2);
}

TEST_F(ListingDelivery, NameTakenByAFolderCannotBeCreated) {
  dir_.MakeFolder(L"ミレロンfiles1.txt");
  setting::TSetting setting{dir_.Path(), L"", false};
  std::int32_t fileNo = 1;
  EXPECT_THROW(listing::DeliverListing(Listing(), setting, false, fileNo, delivery_),
               base::AppError);
  EXPECT_EQ(fileNo, 1);
}

TEST(SystemMessage, TrimsTrailingBlanksLineEndsAndFullStops) {
  for (DWORD code :
       {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_DISK_FULL}) {
    const std::wstring text = win32::SystemMessage(code);
    // Asserted, since back() on an empty string is undefined.
    ASSERT_FALSE(text.empty()) << code;
    const wchar_t last = text.back();
    EXPECT_TRUE(last > L' ' && last != L'.' && last != L'。') << code;
  }
}

// One round adds 8 code units but 13 bytes in code page 932, so 25000 rounds give 200000 units and
// 325000 bytes, and the odd 13 keeps shifting where characters fall against the piece edges.
TEST(FileStream, LargeTextIsWrittenPieceByPieceWithoutSplittingCharacters) {
  TempTree dir;
  // Several pieces' worth of double-byte characters, so piece edges fall
  // between the two bytes of a character if conversion were byte-wise.
  std::wstring text;
  while (text.size() < 200000) text += L"ミレロンa①\r\n";
  const std::wstring path = dir / L"big.txt";
  win32::FileStream::Create(path).WriteNarrow(text);
  EXPECT_EQ(ReadBytes(path).value(), Cp932(text));
}

TEST(FileStream, FileIsHeldExclusivelyWhileOpen) {
  TempTree dir;
  const std::wstring path = dir / L"held.txt";
  win32::FileStream stream = win32::FileStream::Create(path);
  // This open offers to share reading and writing, so the refusal comes from the first handle,
  // which stream keeps open to the end of the test.
  win32::FileHandle other(::CreateFileW(path.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        0, nullptr));
  EXPECT_FALSE(other);
  EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
}

}  // namespace
}  // namespace mirelon
