#include "listing/listing_output.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/app_error.h"

namespace mirelon {
namespace {

// Records what delivery asked of the system, in order, and fails on request.
class RecordingDelivery final : public listing::ListingDelivery {
 public:
  void WriteListingFile(const std::wstring& path, const base::TextPieces& text) override {
    // The call is recorded before the throw, so a failed attempt still appears in calls while
    // written stays empty.
    calls.push_back(L"file " + path);
    if (failWrite) throw base::AppError(L"write failed");
    written = Joined(text);
  }
  void WriteUtf8ListingFile(const std::wstring& path, const base::TextPieces& text) override {
    // The different prefix lets a test tell which of the two write functions was chosen, as the
    // path alone would not.
    calls.push_back(L"UTF-8 file " + path);
    written = Joined(text);
  }
  void CopyToClipboard(const base::TextPieces& text) override {
    calls.emplace_back(L"clip");
    if (failClipboard) throw base::AppError(L"clipboard failed");
    clipboard = Joined(text);
  }
  // Joining the pieces in order makes the comparisons independent of where the text was cut.
  static std::wstring Joined(const base::TextPieces& text) {
    std::wstring joined;
    for (const auto& piece : text) joined += piece;
    return joined;
  }
  void StartEditor(std::wstring_view editor, const std::wstring& filePath) override {
    calls.push_back(L"start " + std::wstring(editor) + L" on " + filePath);
  }

  bool failWrite = false;
  bool failClipboard = false;
  std::vector<std::wstring> calls;
  // Empty optionals mean the step never completed, which an empty string could not distinguish
  // from delivering an empty text.
  std::optional<std::wstring> written, clipboard;
};

base::LineList TwoLines() {
  base::LineList list;
  list.Add(L"[C:\\d]");
  list.AddBlank();
  return list;
}

TEST(ListingText, EveryLineEndsInCrLf) {
  EXPECT_EQ(TwoLines().Text(), L"[C:\\d]\r\n\r\n");
  EXPECT_EQ(base::LineList().Text(), L"");
  EXPECT_TRUE(base::LineList().Pieces().empty());
}

TEST(ListingText, PiecesHoldTheWholeTextAndNeverSplitASurrogatePair) {
  // Lines of odd lengths with surrogate pairs, so piece ends fall everywhere,
  // including between the two halves of a pair if nothing prevented it.
  const std::wstring pair = {static_cast<wchar_t>(0xD842), static_cast<wchar_t>(0xDFB7)};
  base::LineList list;
  // The first piece has room for one more character when the pair arrives.
  std::wstring expected = std::wstring(base::LineList::kPieceChars - 3, L'a') + L"\r\n";
  list.Add(std::wstring(base::LineList::kPieceChars - 3, L'a'));
  list.Add(pair);
  expected += pair + L"\r\n";
  // The first line and its CR LF fill kPieceChars - 1 characters. The pair needs two, so it moves
  // whole to a second piece and leaves the first one short by one.
  ASSERT_EQ(list.Pieces().size(), 2u);
  EXPECT_EQ(list.Pieces()[0].size(), base::LineList::kPieceChars - 1);
  for (int i = 0; i < 20000; ++i) {
    // Zero to six letters plus a number of one to five digits vary the line length, which shifts
    // the pair against the piece ends.
    std::wstring line = std::wstring(i % 7, L'a') + pair + std::to_wstring(i);
    list.Add(line);
    expected += line + L"\r\n";
  }
  EXPECT_EQ(list.Text(), expected);
  EXPECT_EQ(list.Size(), expected.size());
  // 20000 lines from the loop and the two added before it.
  EXPECT_EQ(list.Count(), 20002u);
  ASSERT_GT(list.Pieces().size(), 3u);
  for (const std::wstring& piece : list.Pieces()) {
    // Calling back() on an empty string is undefined, so this has to stop the test before the
    // surrogate check below.
    ASSERT_FALSE(piece.empty());
    EXPECT_LE(piece.size(), base::LineList::kPieceChars);
    // 0xD800 to 0xDBFF are the first halves of surrogate pairs; a piece ending in one would have
    // been cut inside a character.
    EXPECT_FALSE(piece.back() >= 0xD800 && piece.back() <= 0xDBFF);
  }
}

TEST(OutputFilePath, FolderBackslashNameNumber) {
  // The backslash is added whatever the folder is, so an empty folder gives a path starting with
  // one. A negative number keeps its sign, which matters because the counter can wrap below zero.
  EXPECT_EQ(listing::OutputFilePath(L"C:\\Users\\a\\AppData\\Local\\Temp", 3),
            L"C:\\Users\\a\\AppData\\Local\\Temp\\ミレロンfiles3.txt");
  EXPECT_EQ(listing::OutputFilePath(L"", 1), L"\\ミレロンfiles1.txt");
  EXPECT_EQ(listing::OutputFilePath(L"D:", -5), L"D:\\ミレロンfiles-5.txt");
}

TEST(OutputFilePath, TheTablesKeepNameAndNumberWithTheirOwnExtension) {
  EXPECT_EQ(listing::OutputFilePath(L"C:\\o", 3, setting::ListingFormat::kText),
            L"C:\\o\\ミレロンfiles3.txt");
  EXPECT_EQ(listing::OutputFilePath(L"C:\\o", 3, setting::ListingFormat::kTsv),
            L"C:\\o\\ミレロンfiles3.tsv");
  EXPECT_EQ(listing::OutputFilePath(L"C:\\o", 3, setting::ListingFormat::kCsv),
            L"C:\\o\\ミレロンfiles3.csv");
}

TEST(EditorCommandLine, QuotesProgramUnlessQuotedAndAlwaysTheFile) {
  // An editor setting that already begins and ends with quotes is used as it stands, so both
  // spellings of the Program Files path give the same command line. The file is quoted in each
  // case, since a space in its folder would otherwise split it into two arguments.
  struct Case {
    const wchar_t* editor;
    const wchar_t* expected;
  } cases[] = {
      {L"notepad.exe", L"\"notepad.exe\" \"C:\\My Files\\ミレロンfiles1.txt\""},
      {L"C:\\Program Files\\Ed\\ed.exe",
       L"\"C:\\Program Files\\Ed\\ed.exe\" \"C:\\My Files\\ミレロンfiles1.txt\""},
      {L"\"C:\\Program Files\\Ed\\ed.exe\"",
       L"\"C:\\Program Files\\Ed\\ed.exe\" \"C:\\My Files\\ミレロンfiles1.txt\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(listing::EditorCommandLine(c.editor, L"C:\\My Files\\ミレロンfiles1.txt"),
              c.expected);
}

// In each encoding and format: the file (UTF-8 by its own call, a table
// with its own extension), the count, the clipboard, the editor on the file.
TEST(DeliverListing, SavesThenCountsThenClipboardThenEditorInEachEncodingAndFormat) {
  struct Case {
    const char* what;
    setting::ListingEncoding encoding;
    setting::ListingFormat format;
    const wchar_t* write;  // the call that writes the file
    const wchar_t* file;
  } cases[] = {
      {"Shift_JIS text", setting::ListingEncoding::kShiftJis, setting::ListingFormat::kText,
       L"file ", L"C:\\out\\ミレロンfiles7.txt"},
      {"UTF-8 text", setting::ListingEncoding::kUtf8, setting::ListingFormat::kText, L"UTF-8 file ",
       L"C:\\out\\ミレロンfiles7.txt"},
      {"CSV", setting::ListingEncoding::kShiftJis, setting::ListingFormat::kCsv, L"file ",
       L"C:\\out\\ミレロンfiles7.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingDelivery delivery;
    setting::TSetting setting{L"C:\\out", L"ed.exe", true};
    setting.Encoding = c.encoding;
    setting.Format = c.format;
    // Passed by reference: the file is named with 7 and the variable holds 8 afterwards, ready for
    // the next drop.
    std::int32_t fileNo = 7;
    listing::DeliverListing(TwoLines(), setting, true, fileNo, delivery);
    EXPECT_EQ(fileNo, 8);
    EXPECT_EQ(delivery.calls,
              (std::vector<std::wstring>{c.write + std::wstring(c.file), L"clip",
                                         L"start ed.exe on " + std::wstring(c.file)}));
    EXPECT_EQ(delivery.written, L"[C:\\d]\r\n\r\n");
    EXPECT_EQ(delivery.clipboard, delivery.written) << "file and clipboard carry the same text";
  }
}

TEST(DeliverListing, ClipboardAndEditorOnlyWhenAsked) {
  RecordingDelivery delivery;
  setting::TSetting setting{L"C:\\out", L"", false};
  std::int32_t fileNo = 1;
  listing::DeliverListing(TwoLines(), setting, false, fileNo, delivery);
  // The save is the one step that needs no request; neither clip nor start may appear here.
  EXPECT_EQ(delivery.calls, (std::vector<std::wstring>{L"file C:\\out\\ミレロンfiles1.txt"}));
  EXPECT_EQ(fileNo, 2);
}

TEST(DeliverListing, FailedSaveKeepsNumberAndTouchesNothingElse) {
  RecordingDelivery delivery;
  delivery.failWrite = true;
  setting::TSetting setting{L"C:\\out", L"ed.exe", true};
  std::int32_t fileNo = 4;
  EXPECT_THROW(listing::DeliverListing(TwoLines(), setting, true, fileNo, delivery),
               base::AppError);
  EXPECT_EQ(fileNo, 4);
  // The single call is the failed save itself, so neither the clipboard nor the editor was
  // reached.
  EXPECT_EQ(delivery.calls.size(), 1u);

  delivery.failWrite = false;  // the next drop gets the number the failed one would have had
  listing::DeliverListing(TwoLines(), setting, true, fileNo, delivery);
  // The list is not cleared between the two deliveries, so index 0 is still the failed attempt and
  // index 1 is the retry, again with number 4.
  EXPECT_EQ(delivery.calls[1], L"file C:\\out\\ミレロンfiles4.txt");
}

TEST(DeliverListing, FailedClipboardKeepsFileAndNumberButStartsNoEditor) {
  RecordingDelivery delivery;
  delivery.failClipboard = true;
  setting::TSetting setting{L"C:\\out", L"ed.exe", true};
  std::int32_t fileNo = 1;
  EXPECT_THROW(listing::DeliverListing(TwoLines(), setting, true, fileNo, delivery),
               base::AppError);
  // The number moves on as soon as the file is saved, before the clipboard is tried. Otherwise the
  // next drop would use number 1 again and write to the file just saved.
  EXPECT_EQ(fileNo, 2);
  EXPECT_TRUE(delivery.written.has_value());
  EXPECT_EQ(delivery.calls.back(), L"clip");
}

TEST(DeliverListing, NumberWrapsLikeA32BitInteger) {
  RecordingDelivery delivery;
  setting::TSetting setting{L"C:\\out", L"", false};
  // Adding one to INT32_MAX in signed arithmetic is undefined in C++, so the step to INT32_MIN
  // must not be written as a plain signed increment.
  std::int32_t fileNo = INT32_MAX;
  listing::DeliverListing(TwoLines(), setting, false, fileNo, delivery);
  EXPECT_EQ(fileNo, INT32_MIN);
}

// The last character is compared by its code: c lies above the full stop and gets one, while an
// exclamation mark lies below it and a full stop equals it, so both stay as they are. An empty
// text has no last character and stays empty.
TEST(DisplayText, AppendsFullStopAfterCharactersAboveIt) {
  EXPECT_EQ(base::DisplayText(L"ストリームへの書き込みエラー"), L"ストリームへの書き込みエラー.");
  EXPECT_EQ(base::DisplayText(L"abc"), L"abc.");
  EXPECT_EQ(base::DisplayText(L"abc."), L"abc.");
  EXPECT_EQ(base::DisplayText(L"abc!"), L"abc!");
  EXPECT_EQ(base::DisplayText(L""), L"");
}

}  // namespace
}  // namespace mirelon
