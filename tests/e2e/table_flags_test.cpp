// The table's settings through droplist.exe's flags, end to end: the file
// of each format under its own extension, its exact bytes, and the
// clipboard holding the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/droplist_run.h"
#include "support/clipboard_access.h"
#include "support/temp_tree.h"
#include "support/text.h"

namespace mirelon::tests {
namespace {

TEST(TableFlags, EachFormatItsFileItsBytesAndTheClipboard) {
  TempTree tree;
  const std::wstring out = tree.MakeFolder(L"出力");
  const std::wstring folder = tree.MakeFolder(L"表");
  tree.MakeFile(L"表\\b,1.txt", "12345");
  tree.MakeFile(L"表\\skip.tmp", "x");
  tree.MakeFile(L"表\\下\\c.txt", "1234");
  struct Case {
    std::vector<std::wstring> flags;
    const wchar_t* file;
    std::vector<std::wstring> lines;
  } cases[] = {
      {{L"--totals", L"--size", L"--subfolders", L"--exclude", L"*.tmp", L"--fullpath"},
       L"ミレロンfiles1.txt",
       {L"[" + folder + L"]", L"", folder + L"\\b,1.txt\t5", folder + L"\\下\t",
        folder + L"\\下\\c.txt\t4", L"ファイル 2 個、フォルダ 1 個、合計 9 バイト", L""}},
      {{L"--csv", L"--size", L"--subfolders", L"--files-only", L"--include", L"*.txt"},
       L"ミレロンfiles2.csv",
       {L"フォルダ,名前,種類,サイズ", folder + L",\"b,1.txt\",ファイル,5",
        folder + L",下\\c.txt,ファイル,4"}},
      {{L"--tsv", L"--folders-only", L"--subfolders"},
       L"ミレロンfiles3.tsv",
       {L"フォルダ\t名前\t種類", folder + L"\t下\tフォルダ"}},
  };
  int number = 1;
  for (const Case& c : cases) {
    PutClipboardText(L"before");
    std::vector<std::wstring> args{L"--folder", out, L"--clip", L"--number",
                                   std::to_wstring(number++)};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    args.push_back(folder);
    const DroplistRun run = RunDroplist(args);
    ASSERT_EQ(run.exitCode, 0u) << run.bytes;
    const std::wstring file = out + L"\\" + c.file;
    EXPECT_EQ(run.Lines(), std::vector<std::wstring>{file});
    EXPECT_EQ(ReadBytes(file), Cp932(Joined(c.lines))) << c.file;
    EXPECT_EQ(ClipboardText(), Joined(c.lines)) << c.file;
  }
}

}  // namespace
}  // namespace mirelon::tests
