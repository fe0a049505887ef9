/*
 * Starts droplist.exe with its stdout and stderr on one pipe, gathers the bytes until the process
 * has ended and the pipe is empty, and returns them with the exit code. The bytes stay raw until
 * asked for: both line getters decode them from CP932 and split them anew on each call. The editor
 * prefix decides which of the two getters returns a line, so no line appears in both.
 */
#include "launch/droplist_run.h"

#include <algorithm>
#include <stdexcept>

#include "launch/e2e_paths.h"
#include "support/command_line.h"
#include "support/text.h"
#include "win32/unique_handle.h"

namespace mirelon::tests {

using win32::KernelHandle;

std::wstring DroplistRun::Output() const { return FromCp932(bytes); }

namespace {
constexpr std::wstring_view kEditorMark = L"editor: ";

// Splits at CR LF only, so a lone LF stays inside its line. "a\r\nb\r\n" gives "a" and "b": after
// "b" start is 6, the text's size, and no empty last line is added. Empty lines in between are
// kept.
std::vector<std::wstring> AllLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(L"\r\n", start);
    if (end == std::wstring::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace

std::vector<std::wstring> DroplistRun::Lines() const {
  std::vector<std::wstring> lines;
  for (std::wstring& line : AllLines(Output()))
    if (!line.starts_with(kEditorMark)) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::wstring> DroplistRun::EditorStarts() const {
  std::vector<std::wstring> starts;
  for (const std::wstring& line : AllLines(Output()))
    if (line.starts_with(kEditorMark)) starts.push_back(line.substr(kEditorMark.size()));
  return starts;
}

DroplistRun RunDroplist(const std::vector<std::wstring>& args, const std::wstring& exeCopy,
                        const std::wstring& currentFolder) {
  const std::wstring exe = exeCopy.empty() ? DroplistExe() : exeCopy;
  std::wstring commandLine = QuoteArgument(exe);
  for (const std::wstring& arg : args) commandLine += L" " + QuoteArgument(arg);

  // The child can use the write end only if the handle is inheritable; this makes both ends so,
  // and the read end is taken out again below.
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  KernelHandle reader, writer;
  if (!::CreatePipe(reader.put(), writer.put(), &inheritable, 0))
    throw std::runtime_error("CreatePipe failed");
  ::SetHandleInformation(reader.get(), HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = nullptr;
  si.hStdOutput = writer.get();
  si.hStdError = writer.get();
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                        nullptr, currentFolder.empty() ? nullptr : currentFolder.c_str(), &si, &pi))
    throw std::runtime_error("CreateProcessW(droplist.exe) failed");
  KernelHandle process(pi.hProcess), thread(pi.hThread);
  writer.reset();  // only the child holds the write end now: EOF when it ends

  // Read until the process has ended and the pipe is drained, not until the
  // pipe closes: the Wine desktop process that droplist's window may start
  // inherits its stdout and can outlive it by far.
  DroplistRun run;
  const ULONGLONG deadline = ::GetTickCount64() + 60000;
  // The process's end does not stop the loop at once: one more peek follows, because the child may
  // have written between the last peek and its end.
  for (bool ended = false;;) {
    DWORD available = 0;
    if (!::PeekNamedPipe(reader.get(), nullptr, 0, nullptr, &available, nullptr)) break;
    if (available > 0) {
      char buffer[4096];
      DWORD got = 0;
      // Asking for no more than the peek reported keeps this read from blocking: 5000 waiting
      // bytes come as 4096, then 904.
      if (!::ReadFile(reader.get(), buffer, std::min<DWORD>(available, sizeof buffer), &got,
                      nullptr))
        break;
      run.bytes.append(buffer, got);
      continue;
    }
    if (ended) break;
    // The 10 ms wait is also the pause between two peeks at an empty pipe.
    ended = ::WaitForSingleObject(process.get(), 10) == WAIT_OBJECT_0;
    if (!ended && ::GetTickCount64() > deadline) {
      ::TerminateProcess(process.get(), 99);
      ::WaitForSingleObject(process.get(), 5000);
      throw std::runtime_error("droplist.exe did not end");
    }
  }
  ::GetExitCodeProcess(process.get(), &run.exitCode);
  return run;
}

}  // namespace mirelon::tests
