// The editor's command line as the started program really receives it: a
// copy of argrecord.exe stands in for the editor and records its own
// command line. The program part and the file path are quoted, so a space
// in either cannot change which program runs or what it is handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/clipboard_access.h"
#include "launch/droplist_run.h"
#include "launch/helper_process.h"
#include "support/temp_tree.h"
#include "support/text.h"

namespace mirelon::testing {
namespace {

class EditorCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The decoy must sit where an unquoted "...\Program Files\..." is split
    // first, so nothing above it may hold a space.
    ASSERT_EQ(tree_.Path().find(L' '), std::wstring::npos) << tree_.Path();
    tree_.MakeFile(L"一覧元\\中身.txt");
  }

  // One drop of folder_ with the given --editor value; the file it wrote.
  std::wstring Deliver(const std::wstring& editor, bool clip = false) {
    std::vector<std::wstring> args = {L"--folder", out_, L"--editor", editor};
    if (clip) args.push_back(L"--clip");
    args.push_back(folder_);
    const DroplistRun run = RunDroplist(args);
    const std::wstring file = out_ + L"\\ミレロンfiles1.txt";
    EXPECT_EQ(run.exitCode, 0u) << run.Output();
    EXPECT_EQ(run.Lines(), std::vector<std::wstring>{file});
    return file;
  }

  TempTree tree_;
  const std::wstring folder_ = tree_.MakeFolder(L"一覧元");
  const std::wstring out_ = tree_.MakeFolder(L"出力 フォルダ");
  RecordingEditor editor_{tree_, L"Program Files\\Editor\\editor.exe"};
};

TEST_F(EditorCommandLine, PathsWithSpacesAreQuotedAndTheDecoyNeverRuns) {
  const RecordingEditor decoy(tree_, L"Program.exe");

  const std::wstring file = Deliver(editor_.Exe());

  EXPECT_EQ(editor_.CommandLine(kStartedWaitMs), L"\"" + editor_.Exe() + L"\" \"" + file + L"\"");
  EXPECT_EQ(decoy.CommandLine(kNotStartedWaitMs), std::nullopt) << "the decoy ran";
}

TEST_F(EditorCommandLine, AlreadyQuotedEditorIsKeptAsIs) {
  const std::wstring editor = L"\"" + editor_.Exe() + L"\" -n";

  const std::wstring file = Deliver(editor);

  EXPECT_EQ(editor_.CommandLine(kStartedWaitMs), editor + L" \"" + file + L"\"");
}

TEST_F(EditorCommandLine, BareNameIsFoundOnTheSearchPath) {
  const RecordingEditor onPath(tree_, L"bin\\mirelonrec.exe");
  const ScopedVariable path(L"PATH", tree_ / L"bin" + L";" + Variable(L"PATH").value_or(L""));

  const std::wstring file = Deliver(L"mirelonrec.exe");

  EXPECT_EQ(onPath.CommandLine(kStartedWaitMs), L"\"mirelonrec.exe\" \"" + file + L"\"");
}

TEST_F(EditorCommandLine, EmptyEditorStartsNothingButStillDelivers) {
  PutClipboardText(L"クリップボードの元の内容");

  const std::wstring file = Deliver(L"", /*clip=*/true);

  const std::wstring listing = Joined({L"[" + folder_ + L"]", L"", L"中身.txt", L""});
  EXPECT_EQ(ReadBytes(file), Cp932(listing));
  EXPECT_EQ(ClipboardText(), listing);
  EXPECT_EQ(editor_.CommandLine(kNotStartedWaitMs), std::nullopt) << "the editor was started";
}

}  // namespace
}  // namespace mirelon::testing
