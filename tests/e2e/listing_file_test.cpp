// A drop through droplist.exe, end to end: the listing file's exact bytes,
// the clipboard, and the numbering across drops and across runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/droplist_run.h"
#include "support/clipboard_access.h"
#include "support/temp_tree.h"
#include "support/text.h"

namespace mirelon::tests {
namespace {

const std::wstring kSeparator(50, L'-');
const std::wstring kSentinel = L"クリップボードの元の内容";

std::vector<std::wstring> FolderBlock(const std::wstring& folder) {
  std::vector<std::wstring> lines{L"[" + folder + L"]", L""};
  for (const std::wstring& name : EntriesInFindOrder(folder)) lines.push_back(name);
  lines.push_back(L"");
  return lines;
}

class ListingFile : public ::testing::Test {
 protected:
  std::wstring FileNo(int n) const {
    return out_ + L"\\ミレロンfiles" + std::to_wstring(n) + L".txt";
  }

  TempTree tree_;
  const std::wstring out_ = tree_.MakeFolder(L"出力");
};

TEST_F(ListingFile, MixedDropGivesExactBytesAndClipboardOnlyWhenAsked) {
  const std::wstring jp = tree_.MakeFolder(L"日本語フォルダ");
  tree_.MakeFile(L"日本語フォルダ\\ファイル①.txt", "x");
  tree_.MakeFile(L"日本語フォルダ\\空白 入り.txt");
  tree_.MakeFolder(L"日本語フォルダ\\サブフォルダ");
  tree_.MakeFile(L"日本語フォルダ\\a10.txt");
  const std::wstring empty = tree_.MakeFolder(L"空フォルダ");
  const std::wstring missing = tree_ / L"存在しない.txt";
  auto loose = [&](const wchar_t* folder, const wchar_t* name) {
    return tree_.MakeFile(std::wstring(folder) + L"\\" + name);
  };
  // Loose files from two folders, mixed in among the folders: they all end up
  // in one block at the end, under the folder of the last of them.
  const std::vector<std::wstring> drop = {
      loose(L"ばら1", L"a10.txt"),
      jp,
      loose(L"ばら2", L"a2.txt"),
      loose(L"ばら1", L"Zeta.txt"),
      empty,
      loose(L"ばら1", L"a-c.txt"),
      missing,
      loose(L"ばら2", L"ab.txt"),
      loose(L"ばら1", L"同名.txt"),
      loose(L"ばら1", L"AD.txt"),
      loose(L"ばら2", L"同名.txt"),
  };

  std::vector<std::wstring> lines = FolderBlock(jp);
  for (const std::wstring& line :
       {kSeparator, std::wstring(), L"[" + empty + L"]", std::wstring(), std::wstring(), kSeparator,
        std::wstring(), L"[" + missing + L"]", std::wstring(), kSeparator, std::wstring(),
        L"[" + tree_ / L"ばら2" + L"]", std::wstring()})
    lines.push_back(line);
  // Digits as characters, case ignored, the hyphen weighing less than letters.
  for (const wchar_t* name : {L"a10.txt", L"a2.txt", L"ab.txt", L"a-c.txt", L"AD.txt", L"Zeta.txt",
                              L"同名.txt", L"同名.txt"})
    lines.push_back(name);
  const std::wstring expected = Joined(lines);

  for (const bool clip : {false, true}) {
    SCOPED_TRACE(clip ? "--clip" : "no --clip");
    PutClipboardText(kSentinel);
    std::vector<std::wstring> args = {L"--folder", out_};
    if (clip) args.push_back(L"--clip");
    args.insert(args.end(), drop.begin(), drop.end());

    const DroplistRun run = RunDroplist(args);

    EXPECT_EQ(run.exitCode, 0u) << run.Output();
    EXPECT_EQ(run.Lines(), std::vector<std::wstring>{FileNo(1)});
    EXPECT_EQ(ReadBytes(FileNo(1)), Cp932(expected));
    EXPECT_EQ(ClipboardText(), clip ? expected : kSentinel);
  }
}

TEST_F(ListingFile, NumbersGoOnWithinARunAndStartAgainInTheNext) {
  const std::wstring big = tree_.MakeFolder(L"大");
  for (const wchar_t* name : {L"1.txt", L"2.txt", L"3.txt"})
    tree_.MakeFile(L"大\\" + std::wstring(name));
  const std::wstring small = tree_.MakeFolder(L"小");
  tree_.MakeFile(L"小\\only.txt");
  const std::string bigBytes = Cp932(Joined(FolderBlock(big)));
  const std::string smallBytes = Cp932(Joined(FolderBlock(small)));

  const DroplistRun first = RunDroplist({L"--folder", out_, big, L"--drop", small});
  EXPECT_EQ(first.exitCode, 0u) << first.Output();
  EXPECT_EQ(first.Lines(), (std::vector<std::wstring>{FileNo(1), FileNo(2)}));
  EXPECT_EQ(ReadBytes(FileNo(1)), bigBytes);
  EXPECT_EQ(ReadBytes(FileNo(2)), smallBytes);

  // A new run starts at 1 again and replaces the longer file written there.
  const DroplistRun second = RunDroplist({L"--folder", out_, small});
  EXPECT_EQ(second.exitCode, 0u) << second.Output();
  EXPECT_EQ(second.Lines(), std::vector<std::wstring>{FileNo(1)});
  EXPECT_EQ(ReadBytes(FileNo(1)), smallBytes);
  EXPECT_FALSE(Exists(FileNo(3)));
}

}  // namespace
}  // namespace mirelon::tests
