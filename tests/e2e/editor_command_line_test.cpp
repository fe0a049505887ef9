// The editor's command line as the started program really receives it: a
// copy of argrecord.exe stands in for the editor and records its own
// command line. The program part and the file path are quoted, so a space
// in either cannot change which program runs or what it is handed.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "launch/droplist_run.h"
#include "launch/e2e_paths.h"
#include "launch/helper_process.h"
#include "support/clipboard_access.h"
#include "support/temp_tree.h"
#include "support/text.h"
#include "win32/unique_handle.h"

namespace mirelon::tests {
namespace {

// The processes named name (case ignored) that are running now, by id.
std::set<DWORD> ProcessesNamed(const std::wstring& name) {
  std::set<DWORD> ids;
  win32::FileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  if (snapshot && ::Process32FirstW(snapshot.get(), &entry)) {
    do {
      if (::CompareStringOrdinal(entry.szExeFile, -1, name.c_str(), -1, TRUE) == CSTR_EQUAL)
        ids.insert(entry.th32ProcessID);
    } while (::Process32NextW(snapshot.get(), &entry));
  }
  return ids;
}

// Waits for a process named name that is not among before; returns the
// full path of its program and ends it, so that it outlives no test (it
// would hold the test runner's output open). Empty when none came in time.
std::wstring EndNewProcessNamed(const std::wstring& name, const std::set<DWORD>& before,
                                unsigned timeoutMs) {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  for (;;) {
    for (DWORD id : ProcessesNamed(name)) {
      if (before.count(id)) continue;
      win32::KernelHandle process(::OpenProcess(
          PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id));
      if (!process) continue;
      wchar_t path[MAX_PATH];
      DWORD size = MAX_PATH;
      const bool named = ::QueryFullProcessImageNameW(process.get(), 0, path, &size);
      ::TerminateProcess(process.get(), 0);
      ::WaitForSingleObject(process.get(), 5000);
      return named ? std::wstring(path, size) : L"?";
    }
    if (::GetTickCount64() >= end) return {};
    ::Sleep(20);
  }
}

class EditorCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The decoy must sit where an unquoted "...\Program Files\..." is split
    // first, so nothing above it may hold a space.
    ASSERT_EQ(tree_.Path().find(L' '), std::wstring::npos) << tree_.Path();
    tree_.MakeFile(L"一覧元\\中身.txt");
  }

  struct Delivery {
    std::wstring file;                 // the listing file it wrote
    std::vector<std::wstring> starts;  // the editor command lines it started
  };
  // One drop of folder_ with the given --editor value.
  Delivery Deliver(const std::wstring& editor, bool clip = false, const std::wstring& exe = {},
                   const std::wstring& currentFolder = {}) {
    std::vector<std::wstring> args = {L"--folder", out_, L"--editor", editor};
    if (clip) args.push_back(L"--clip");
    args.push_back(folder_);
    const DroplistRun run = RunDroplist(args, exe, currentFolder);
    const std::wstring file = out_ + L"\\ミレロンfiles1.txt";
    EXPECT_EQ(run.exitCode, 0u) << run.Output();
    EXPECT_EQ(run.Lines(), std::vector<std::wstring>{file});
    return {file, run.EditorStarts()};
  }

  TempTree tree_;
  const std::wstring folder_ = tree_.MakeFolder(L"一覧元");
  const std::wstring out_ = tree_.MakeFolder(L"出力 フォルダ");
  RecordingEditor editor_{tree_, L"Program Files\\Editor\\editor.exe"};
};

TEST_F(EditorCommandLine, PathsWithSpacesAreQuotedAndTheDecoyNeverRuns) {
  const RecordingEditor decoy(tree_, L"Program.exe");

  const Delivery d = Deliver(editor_.Exe());

  const std::wstring expected = L"\"" + editor_.Exe() + L"\" \"" + d.file + L"\"";
  EXPECT_EQ(d.starts, std::vector<std::wstring>{expected});
  EXPECT_EQ(editor_.CommandLine(kStartedWaitMs), expected);
  // One process was started and it was the editor, so the decoy cannot
  // have run; its record is checked all the same.
  EXPECT_EQ(decoy.CommandLine(0), std::nullopt) << "the decoy ran";
}

TEST_F(EditorCommandLine, EditorOutsideTheNarrowCodePageStartsAsItIsSpelt) {
  // "¥" would become "\\" in code page 932, and 한 has no form there at all.
  const RecordingEditor editor(tree_, L"エディタ¥한국\\메모장.exe");

  const Delivery d = Deliver(editor.Exe());

  EXPECT_EQ(editor.CommandLine(kStartedWaitMs), L"\"" + editor.Exe() + L"\" \"" + d.file + L"\"");
}

TEST_F(EditorCommandLine, AlreadyQuotedEditorIsKeptAsIs) {
  const std::wstring editor = L"\"" + editor_.Exe() + L"\" -n";

  const Delivery d = Deliver(editor);

  EXPECT_EQ(editor_.CommandLine(kStartedWaitMs), editor + L" \"" + d.file + L"\"");
}

TEST_F(EditorCommandLine, BareNameIsFoundOnTheSearchPath) {
  const RecordingEditor onPath(tree_, L"bin\\mirelonrec.exe");
  const ScopedVariable path(L"PATH", tree_ / L"bin" + L";" + Variable(L"PATH").value_or(L""));

  const Delivery d = Deliver(L"mirelonrec.exe");

  EXPECT_EQ(onPath.CommandLine(kStartedWaitMs), L"\"mirelonrec.exe\" \"" + d.file + L"\"");
}

TEST_F(EditorCommandLine, DefaultEditorComesFromTheSystemFolderNotBesideTheProgram) {
  // A portable program in a downloads folder, a notepad.exe planted beside
  // it and another in the current folder: neither may run.
  const std::wstring exe = tree_.CopyIn(DroplistExe(), L"ダウンロード\\droplist.exe");
  const RecordingEditor besideProgram(tree_, L"ダウンロード\\notepad.exe");
  const std::wstring current = tree_.MakeFolder(L"作業");
  const RecordingEditor inCurrentFolder(tree_, L"作業\\notepad.exe");
  wchar_t system[MAX_PATH];
  const UINT n = ::GetSystemDirectoryW(system, MAX_PATH);
  ASSERT_GT(n, 0u);
  const std::set<DWORD> before = ProcessesNamed(L"notepad.exe");

  const Delivery d = Deliver(L"notepad.exe", false, exe, current);

  const std::wstring systemNotepad = std::wstring(system, n) + L"\\notepad.exe";
  EXPECT_EQ(d.starts, std::vector<std::wstring>{L"\"" + systemNotepad + L"\" \"" + d.file + L"\""});
  // The system's Notepad really started; it is ended at once.
  const std::wstring started = EndNewProcessNamed(L"notepad.exe", before, kStartedWaitMs);
  EXPECT_EQ(::CompareStringOrdinal(started.c_str(), -1, systemNotepad.c_str(), -1, TRUE),
            CSTR_EQUAL)
      << "started: " << ::testing::PrintToString(started);
  EXPECT_EQ(besideProgram.CommandLine(0), std::nullopt) << "the planted copy ran";
  EXPECT_EQ(inCurrentFolder.CommandLine(0), std::nullopt) << "the planted copy ran";
}

TEST_F(EditorCommandLine, EmptyEditorStartsNothingButStillDelivers) {
  PutClipboardText(L"クリップボードの元の内容");

  const Delivery d = Deliver(L"", /*clip=*/true);

  const std::wstring listing = Joined({L"[" + folder_ + L"]", L"", L"中身.txt", L""});
  EXPECT_EQ(ReadBytes(d.file), Cp932(listing));
  EXPECT_EQ(ClipboardText(), listing);
  EXPECT_EQ(d.starts, std::vector<std::wstring>{}) << "the editor was started";
}

}  // namespace
}  // namespace mirelon::tests
