// A disk that fills up in the middle of writing the listing file. Run by
// with_small_disk.sh, which names the disk's folder (as a Windows path) in
// MIRELON_SMALL_DISK: a 64 KiB tmpfs where it may mount one, otherwise a
// folder whose first listing file is a link to /dev/full. ctest runs it
// only that way.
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

const std::wstring kWriteError = L"ストリームへの書き込みエラー.";

TEST(DiskFull, FailedWriteLeavesPrefixAndKeepsTheNumber) {
  const std::optional<std::wstring> disk = Variable(L"MIRELON_SMALL_DISK");
  ASSERT_TRUE(disk) << "run through with_small_disk.sh";
  // On /dev/full nothing is ever written, and reading it never ends.
  const bool realDisk = Variable(L"MIRELON_SMALL_DISK_KIND") == L"tmpfs";
  const std::wstring file = *disk + L"\\ミレロンfiles1.txt";
  const std::wstring file2 = *disk + L"\\ミレロンfiles2.txt";

  TempTree tree;
  RecordingEditor editor(tree, L"エディタ\\editor.exe");
  // About 120 KB of listing: far more than the disk holds.
  const std::wstring big = tree.MakeFolder(L"大きいフォルダ");
  for (int i = 0; i < 600; ++i)
    tree.MakeFile(L"大きいフォルダ\\" + std::to_wstring(1000 + i) + std::wstring(190, L'x') +
                  L".txt");
  const std::string bigBytes =
      Cp932(Joined({L"[" + big + L"]", L""}) + Joined(EntriesInFindOrder(big)) + L"\r\n");
  ASSERT_GT(bigBytes.size(), 100u * 1024);
  const std::wstring small = tree.MakeFile(L"小さい.txt");
  const std::string smallBytes = Cp932(Joined({L"[" + tree.Path() + L"]", L"", L"小さい.txt"}));

  {
    SCOPED_TRACE("the big drop alone");
    const std::wstring sentinel = L"クリップボードの元の内容";
    PutClipboardText(sentinel);

    const DroplistRun run =
        RunDroplist({L"--folder", *disk, L"--clip", L"--editor", editor.Exe(), big});

    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(run.Lines(), std::vector<std::wstring>{kWriteError});
    EXPECT_EQ(ClipboardText(), sentinel);
    EXPECT_EQ(run.EditorStarts(), std::vector<std::wstring>{}) << "the editor was started";
    if (realDisk) {
      // What was written stays behind: a true prefix of the listing.
      const std::optional<std::string> left = ReadBytes(file);
      ASSERT_TRUE(left);
      EXPECT_GT(left->size(), 0u);
      EXPECT_LT(left->size(), bigBytes.size());
      EXPECT_EQ(*left, bigBytes.substr(0, left->size()));
    }
  }
  {
    SCOPED_TRACE("the big drop, then a small one in the same run");
    const DroplistRun run = RunDroplist({L"--folder", *disk, big, L"--drop", small});

    EXPECT_EQ(run.exitCode, 1u);
    // The failed drop used up no number: the next one writes number 1 again
    // (which on /dev/full fails in its turn), never number 2.
    if (realDisk) {
      EXPECT_EQ(run.Lines(), (std::vector<std::wstring>{kWriteError, file}));
      EXPECT_EQ(ReadBytes(file), smallBytes);
    } else {
      EXPECT_EQ(run.Lines(), (std::vector<std::wstring>{kWriteError, kWriteError}));
    }
    EXPECT_FALSE(Exists(file2));
  }
}

}  // namespace
}  // namespace mirelon::tests
