#include "listing/listing_output.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/app_error.h"

namespace mirelon {
namespace {

// Records what delivery asked of the system, in order, and fails on request.
class RecordingPorts final : public ListingPorts {
 public:
  void WriteListingFile(const std::wstring& path, const std::wstring& text) override {
    calls.push_back(L"file " + path);
    if (failWrite) throw AppError(L"write failed");
    written = text;
  }
  void CopyToClipboard(const std::wstring& text) override {
    calls.push_back(L"clip");
    if (failClipboard) throw AppError(L"clipboard failed");
    clipboard = text;
  }
  void StartDetached(const std::wstring& commandLine) override {
    calls.push_back(L"start " + commandLine);
  }

  bool failWrite = false;
  bool failClipboard = false;
  std::vector<std::wstring> calls;
  std::optional<std::wstring> written, clipboard;
};

LineList TwoLines() {
  LineList list;
  list.Add(L"[C:\\d]");
  list.AddBlank();
  return list;
}

TEST(ListingText, EveryLineEndsInCrLf) {
  EXPECT_EQ(TwoLines().Text(), L"[C:\\d]\r\n\r\n");
  EXPECT_EQ(LineList().Text(), L"");
}

TEST(OutputFilePath, FolderBackslashNameNumber) {
  EXPECT_EQ(OutputFilePath(L"C:\\Users\\a\\AppData\\Local\\Temp", 3),
            L"C:\\Users\\a\\AppData\\Local\\Temp\\ミレロンfiles3.txt");
  EXPECT_EQ(OutputFilePath(L"", 1), L"\\ミレロンfiles1.txt");
  EXPECT_EQ(OutputFilePath(L"D:", -5), L"D:\\ミレロンfiles-5.txt");
}

TEST(EditorCommandLine, QuotesProgramUnlessQuotedAndAlwaysTheFile) {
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
    EXPECT_EQ(EditorCommandLine(c.editor, L"C:\\My Files\\ミレロンfiles1.txt"), c.expected);
}

TEST(DeliverListing, SavesThenCountsThenClipboardThenEditor) {
  RecordingPorts ports;
  TSetting setting{L"C:\\out", L"ed.exe", true};
  std::int32_t fileNo = 7;
  DeliverListing(TwoLines(), setting, true, fileNo, ports);
  EXPECT_EQ(fileNo, 8);
  EXPECT_EQ(ports.calls, (std::vector<std::wstring>{
                             L"file C:\\out\\ミレロンfiles7.txt", L"clip",
                             L"start \"ed.exe\" \"C:\\out\\ミレロンfiles7.txt\""}));
  EXPECT_EQ(ports.written, L"[C:\\d]\r\n\r\n");
  EXPECT_EQ(ports.clipboard, ports.written) << "file and clipboard carry the same text";
}

TEST(DeliverListing, ClipboardAndEditorOnlyWhenAsked) {
  RecordingPorts ports;
  TSetting setting{L"C:\\out", L"", false};
  std::int32_t fileNo = 1;
  DeliverListing(TwoLines(), setting, false, fileNo, ports);
  EXPECT_EQ(ports.calls, (std::vector<std::wstring>{L"file C:\\out\\ミレロンfiles1.txt"}));
  EXPECT_EQ(fileNo, 2);
}

TEST(DeliverListing, FailedSaveKeepsNumberAndTouchesNothingElse) {
  RecordingPorts ports;
  ports.failWrite = true;
  TSetting setting{L"C:\\out", L"ed.exe", true};
  std::int32_t fileNo = 4;
  EXPECT_THROW(DeliverListing(TwoLines(), setting, true, fileNo, ports), AppError);
  EXPECT_EQ(fileNo, 4);
  EXPECT_EQ(ports.calls.size(), 1u);

  ports.failWrite = false;  // the next drop gets the number the failed one would have had
  DeliverListing(TwoLines(), setting, true, fileNo, ports);
  EXPECT_EQ(ports.calls[1], L"file C:\\out\\ミレロンfiles4.txt");
}

TEST(DeliverListing, FailedClipboardKeepsFileAndNumberButStartsNoEditor) {
  RecordingPorts ports;
  ports.failClipboard = true;
  TSetting setting{L"C:\\out", L"ed.exe", true};
  std::int32_t fileNo = 1;
  EXPECT_THROW(DeliverListing(TwoLines(), setting, true, fileNo, ports), AppError);
  EXPECT_EQ(fileNo, 2);
  EXPECT_TRUE(ports.written.has_value());
  EXPECT_EQ(ports.calls.back(), L"clip");
}

TEST(DeliverListing, NumberWrapsLikeA32BitInteger) {
  RecordingPorts ports;
  TSetting setting{L"C:\\out", L"", false};
  std::int32_t fileNo = INT32_MAX;
  DeliverListing(TwoLines(), setting, false, fileNo, ports);
  EXPECT_EQ(fileNo, INT32_MIN);
}

TEST(DisplayText, AppendsFullStopAfterCharactersAboveIt) {
  EXPECT_EQ(DisplayText(L"ストリームへの書き込みエラー"), L"ストリームへの書き込みエラー.");
  EXPECT_EQ(DisplayText(L"abc"), L"abc.");
  EXPECT_EQ(DisplayText(L"abc."), L"abc.");
  EXPECT_EQ(DisplayText(L"abc!"), L"abc!");
  EXPECT_EQ(DisplayText(L""), L"");
}

}  // namespace
}  // namespace mirelon
