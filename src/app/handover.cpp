#include "app/handover.h"

#include <optional>

#include "app/program_names.h"
#include "base/decimal.h"
#include "base/messages.h"
#include "ui/main_form/layout.h"
#include "ui/path_handover.h"
#include "win32/controls_context.h"
#include "win32/system_functions.h"
#include "win32/unique_handle.h"

namespace mirelon::app {

namespace {

// How long a second start looks for the running copy's window while the
// mutex says a copy runs: the gaps before its window is made and after it is
// destroyed are far shorter.
constexpr ULONGLONG kSearchMs = 5000;
constexpr DWORD kSearchStepMs = 50;
// How long the running copy may take to answer the handover, in all. It
// answers as soon as its thread looks at its messages: at once when it
// waits for input, shows a dialog or an error box (their loops deliver sent
// messages too), and while it lists. A copy the system thinks hung is
// waited for too: it may only be slow.
constexpr ULONGLONG kAnswerMs = 30000;
// The box names this many paths at most, then how many more there are.
constexpr std::size_t kPathsNamed = 10;

using Arguments = win32::UniqueAny<wchar_t**, ::LocalFree>;  // CommandLineToArgvW's array

// Whether anything but spaces and tabs follows the program's name, read as
// CommandLineToArgvW reads it: up to the next quote when it starts with one,
// otherwise up to the first space or tab. A start without paths (most of
// them) then needs no shell32 before its window is painted.
bool HasArguments(const wchar_t* line) {
  const wchar_t* p = line;
  if (*p == L'"') {
    ++p;
    while (*p && *p++ != L'"') {
    }
  } else {
    while (*p && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return *p != L'\0';
}

bool FullPath(const std::wstring& path) {
  const bool drive = path.size() >= 3 && path[1] == L':' && path[2] == L'\\' &&
                     ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
  return drive || path.starts_with(L"\\\\");
}

std::wstring MadeFull(const std::wstring& path) {
  if (FullPath(path)) return path;  // as given, as a drop gives it
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n =
        ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0) return path;  // no full form: as given
    if (n < full.size()) {
      full.resize(n);
      return full;
    }
    full.resize(n);
  }
}

}  // namespace

std::vector<std::wstring> CommandLinePaths(const wchar_t* commandLine) {
  std::vector<std::wstring> paths;
  if (!HasArguments(commandLine)) return paths;
  const auto split = win32::Shell().CommandLineToArgvW;
  if (!split) return paths;
  int count = 0;
  const Arguments arguments(split(commandLine, &count));
  if (!arguments) return paths;
  for (int i = 1; i < count; ++i) {
    const std::wstring argument = arguments.get()[i];
    if (!argument.empty()) paths.push_back(MadeFull(argument));
  }
  return paths;
}

namespace {

enum class Sent { kTaken, kRefused, kGone };

// Sends the messages of a handover to running, one after the other; each
// message is sent once, as one that timed out is still delivered later.
Sent Send(HWND running, const std::vector<ui::HandoverMessage>& messages, ULONGLONG deadline) {
  for (const ui::HandoverMessage& m : messages) {
    COPYDATASTRUCT copy{m.id, static_cast<DWORD>(m.data.size()),
                        const_cast<unsigned char*>(m.data.data())};
    const ULONGLONG now = ::GetTickCount64();
    const UINT wait = now < deadline ? static_cast<UINT>(deadline - now) : 1;
    DWORD_PTR answer = 0;
    const LRESULT replied =
        ::SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy),
                              SMTO_NORMAL | SMTO_ERRORONEXIT, wait, &answer);
    // Refused, by the window or the system (which filters a message to a
    // copy that runs elevated), or no answer in time; or the window is gone.
    if (!replied || !answer) return ::IsWindow(running) ? Sent::kRefused : Sent::kGone;
  }
  return Sent::kTaken;
}

void BringForward(HWND running) {
  // Asynchronous: restoring another process's window must not wait for it.
  if (::IsIconic(running)) ::ShowWindowAsync(running, SW_RESTORE);
  // Its settings dialog or error box, if one is up: the window is disabled then.
  ::SetForegroundWindow(::GetLastActivePopup(running));
}

void TellNotHandedOver(const std::vector<std::wstring>& paths) {
  std::wstring named = L"\n";
  for (std::size_t i = 0; i < paths.size() && i < kPathsNamed; ++i) named += L"\n" + paths[i];
  if (paths.size() > kPathsNamed)
    named += L"\n" +
             base::Format(base::kMorePaths,
                          {base::Decimal(static_cast<std::int64_t>(paths.size() - kPathsNamed))});
  const std::wstring text = base::Format(base::kCannotHandOver, {named});
  // No owner: this process has no window. It is the foreground one, as
  // Explorer just started it, so the box comes to the front.
  const win32::ControlsScope controls;
  ::MessageBoxW(nullptr, text.c_str(), kProgramNames.title,
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

SecondStart HandOverToRunningCopy(HANDLE mutex) noexcept {
  try {
    const std::vector<std::wstring> paths = CommandLinePaths(::GetCommandLineW());
    std::optional<std::vector<ui::HandoverMessage>> messages;
    if (!paths.empty()) messages = ui::MakeHandoverMessages(paths, ::GetCurrentProcessId());
    ULONGLONG searchEnd = ::GetTickCount64() + kSearchMs;
    ULONGLONG answerEnd = 0;
    for (;;) {
      const ULONGLONG now = ::GetTickCount64();
      if (HWND running = ::FindWindowW(ui::main_form::kClassName, ui::main_form::kCaption)) {
        Sent sent = Sent::kTaken;
        if (!paths.empty()) {
          if (!answerEnd) answerEnd = now + kAnswerMs;
          sent = messages ? Send(running, *messages, answerEnd) : Sent::kRefused;
          if (sent == Sent::kGone && ::GetTickCount64() >= answerEnd) sent = Sent::kRefused;
        }
        if (sent == Sent::kRefused) TellNotHandedOver(paths);
        if (sent != Sent::kGone) {
          BringForward(running);  // after the box: the user may drop onto it now
          return SecondStart::kDone;
        }
        // It closed while we waited: the mutex may be let go soon, or a new
        // first copy's window come.
        searchEnd = ::GetTickCount64() + kSearchMs;
        continue;
      }
      if (now >= searchEnd) {
        if (!paths.empty()) TellNotHandedOver(paths);
        return SecondStart::kDone;
      }
      if (!mutex) {
        ::Sleep(kSearchStepMs);
        continue;
      }
      const DWORD wait = ::WaitForSingleObject(mutex, kSearchStepMs);
      if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) return SecondStart::kFirstCopy;
    }
  } catch (...) {
    // Out of memory for the paths: nothing can be said any more either.
    return SecondStart::kDone;
  }
}

}  // namespace mirelon::app
