// Deliveries that fail for real under Wine: the output folder is missing, or
// another process holds the clipboard open. Each gives its message, and the
// file number, clipboard and editor are left as the failure demands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/droplist_run.h"
#include "launch/helper_process.h"
#include "support/clipboard_access.h"
#include "support/temp_tree.h"
#include "support/text.h"

namespace mirelon::tests {
namespace {

const std::wstring kSentinel = L"クリップボードの元の内容";

// The part the system supplies between the program's own texts: present,
// and without the trailing full stop the program trims before appending ".".
void ExpectSystemPart(const std::wstring& part) {
  ASSERT_FALSE(part.empty());
  EXPECT_NE(part.back(), L'。') << "not trimmed";
  EXPECT_NE(part.back(), L'.') << "not trimmed";
  EXPECT_GT(part.back(), L' ') << "not trimmed";
}

class DeliveryFailure : public ::testing::Test {
 protected:
  TempTree tree_;
  RecordingEditor editor_{tree_, L"エディタ\\editor.exe"};
  const std::wstring folder_ = tree_.MakeFolder(L"一覧元");
  const std::wstring listing_ = Joined({L"[" + folder_ + L"]", L"", L"中身.txt", L""});

  void SetUp() override { tree_.MakeFile(L"一覧元\\中身.txt"); }
};

TEST_F(DeliveryFailure, MissingOutputFolderWritesNothingAndTouchesNothing) {
  const std::wstring out = tree_ / L"無い出力先";
  const std::wstring file = out + L"\\ミレロンfiles1.txt";
  PutClipboardText(kSentinel);

  const DroplistRun run =
      RunDroplist({L"--folder", out, L"--clip", L"--editor", editor_.Exe(), folder_});

  EXPECT_EQ(run.exitCode, 1u);
  const std::vector<std::wstring> lines = run.Lines();
  ASSERT_EQ(lines.size(), 1u) << run.Output();
  const std::wstring head = L"ファイル \"" + file + L"\" を作成できません。";
  ASSERT_TRUE(lines[0].starts_with(head)) << run.Output();
  ASSERT_TRUE(lines[0].ends_with(L".")) << run.Output();
  ExpectSystemPart(lines[0].substr(head.size(), lines[0].size() - head.size() - 1));

  EXPECT_FALSE(Exists(out));
  EXPECT_EQ(ClipboardText(), kSentinel);
  EXPECT_EQ(run.EditorStarts(), std::vector<std::wstring>{}) << "the editor was started";
}

TEST_F(DeliveryFailure, HeldClipboardStopsTheEditorButNotTheFileOrTheNumber) {
  const std::wstring out = tree_.MakeFolder(L"出力");
  DroplistRun run;
  {
    ClipboardHolder holder;
    run = RunDroplist(
        {L"--folder", out, L"--clip", L"--editor", editor_.Exe(), folder_, L"--drop", folder_});
  }

  EXPECT_EQ(run.exitCode, 1u);
  const std::vector<std::wstring> lines = run.Lines();
  ASSERT_EQ(lines.size(), 2u) << run.Output();  // one message for each drop
  for (const std::wstring& line : lines) {
    const std::wstring head = L"クリップボード ", tail = L" を開けません.";
    ASSERT_TRUE(line.starts_with(head)) << run.Output();
    ASSERT_TRUE(line.ends_with(tail)) << run.Output();
    ExpectSystemPart(line.substr(head.size(), line.size() - head.size() - tail.size()));
  }
  // Both files were saved, so the number went on from 1 to 2.
  EXPECT_EQ(ReadBytes(out + L"\\ミレロンfiles1.txt"), Cp932(listing_));
  EXPECT_EQ(ReadBytes(out + L"\\ミレロンfiles2.txt"), Cp932(listing_));
  EXPECT_EQ(run.EditorStarts(), std::vector<std::wstring>{}) << "the editor was started";
}

}  // namespace
}  // namespace mirelon::tests
