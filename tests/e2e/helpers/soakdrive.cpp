// soakdrive: many listings driven into one running Mirelon, as its users
// bring them (pastes and second starts' handovers), every tenth cancelled
// with Esc, and what the program's process holds meanwhile, for the GUI
// soak test.
//
//   soakdrive.exe OUT COUNT SMALL LONG
//     OUT    the program's output folder (listing N is ミレロンfilesN.txt)
//     COUNT  how many listings
//     SMALL  the folder every kept listing lists
//     LONG   the folder the cancelled ones list: long enough that Esc
//            comes while it runs
//
// Listing i comes by a paste (the clipboard's file drop, then Ctrl+V
// typed through the system's input) when i is even, else by a handover
// sent as a second start sends it. Each kept listing is waited for until
// its file exists; a cancelled one is followed at once by the next, whose
// file then takes its number; a cancelled one is waited for until its
// thread has gone. Prints "usage I ..." (see process_usage.h)
// before the first listing and after listings 10, 100, 200, ... and the
// last, then "kept=N cancelled=N".
//
// Exit codes: 0 done, 1 no window, 2 usage, 3 a listing did not come in
// time (a cancelled one: did not start or end), 4 a handover was refused or the clipboard stayed
// busy.
#include <windows.h>

#include <cwchar>
#include <exception>
#include <string>
#include <vector>

#include "support/clipboard_access.h"
#include "support/process_usage.h"
#include "support/text.h"
#include "ui/path_handover.h"
#include "win32/unique_handle.h"

namespace {

using namespace mirelon;

void Print(const std::wstring& line) { tests::PrintUtf8Line(line); }

void Type(std::initializer_list<std::pair<WORD, bool>> keys) {  // key, up
  std::vector<INPUT> inputs;
  for (const auto& [key, up] : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  }
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool Paste(const std::wstring& folder) {
  try {
    tests::PutClipboardBlock(CF_HDROP, tests::WideDropBlock({folder}));
  } catch (const std::exception&) {
    return false;
  }
  Type({{VK_CONTROL, false}, {'V', false}, {'V', true}, {VK_CONTROL, true}});
  return true;
}

bool HandOver(HWND window, const std::wstring& folder) {
  const auto data = ui::MakeHandover({folder});
  if (!data) return false;
  COPYDATASTRUCT copy{ui::kHandoverId, static_cast<DWORD>(data->size()),
                      const_cast<unsigned char*>(data->data())};
  DWORD_PTR answer = 0;
  return ::SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy),
                               SMTO_NORMAL | SMTO_ERRORONEXIT, 30000, &answer) &&
         answer;
}

template <typename Condition>
bool WaitUntil(Condition condition) {
  for (const ULONGLONG end = ::GetTickCount64() + 60000; ::GetTickCount64() < end; ::Sleep(2))
    if (condition()) return true;
  return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) return 2;
  const std::wstring out = argv[1], small = argv[3], longer = argv[4];
  const int count = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
  const HWND window = ::FindWindowW(L"TMainForm", L"ミレロン");
  if (!window) return 1;
  DWORD pid = 0;
  ::GetWindowThreadProcessId(window, &pid);
  const win32::KernelHandle process(
      ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
  if (!process) return 1;
  auto report = [&](int done) {
    Print(L"usage " + std::to_wstring(done) + L" " +
          tests::Described(tests::UsageOf(process.get(), pid)));
  };
  report(0);
  int kept = 0, cancelled = 0;
  for (int i = 0; i < count; ++i) {
    const bool cancel = i % 10 == 9;
    const std::wstring& folder = cancel ? longer : small;
    const unsigned long before = cancel ? tests::ThreadsOf(pid) : 0;
    // Every way in returns once the window has queued the listing: Esc,
    // an input message, is read after the listing has started.
    if (!(i % 2 == 0 ? Paste(folder) : HandOver(window, folder))) return 4;
    if (cancel) {
      // Esc once the listing runs on its thread (so that the paste has read
      // the clipboard before it changes again), and the next once it is gone.
      const bool started = WaitUntil([&] { return tests::ThreadsOf(pid) > before; });
      Type({{VK_ESCAPE, false}, {VK_ESCAPE, true}});
      if (!started || !WaitUntil([&] { return tests::ThreadsOf(pid) <= before; })) {
        Print(L"listing " + std::to_wstring(i + 1) + L" (cancelled): no thread " +
              (started ? L"left" : L"came") + L"; threads=" +
              std::to_wstring(tests::ThreadsOf(pid)) + L", before it " + std::to_wstring(before));
        return 3;
      }
      ++cancelled;
    } else {
      ++kept;
      const std::wstring file = out + L"\\ミレロンfiles" + std::to_wstring(kept) + L".txt";
      if (!WaitUntil(
              [&] { return ::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES; })) {
        Print(L"listing " + std::to_wstring(i + 1) + L" (file " + std::to_wstring(kept) +
              L") did not come");
        return 3;
      }
    }
    if (i + 1 == 10 || (i + 1) % 100 == 0 || i + 1 == count) report(i + 1);
  }
  Print(L"kept=" + std::to_wstring(kept) + L" cancelled=" + std::to_wstring(cancelled));
  return 0;
}
