#include "launch/helper_process.h"

#include <windows.h>

#include <stdexcept>

#include "launch/droplist_run.h"
#include "launch/e2e_paths.h"
#include "support/command_line.h"
#include "support/text.h"

namespace mirelon::tests {

namespace {

// Manual-reset and unset at first: once set, the event stays set, so a wait that begins later
// still succeeds.
win32::KernelHandle NewEvent(const std::wstring& name) {
  win32::KernelHandle event(::CreateEventW(nullptr, TRUE, FALSE, name.c_str()));
  if (!event) throw std::runtime_error("CreateEventW failed");
  return event;
}

}  // namespace

ClipboardHolder::ClipboardHolder() {
  static unsigned counter = 0;
  const std::wstring stem = L"mirelon-e2e-cliphold-" + std::to_wstring(::GetCurrentProcessId()) +
                            L"-" + std::to_wstring(counter++);
  ready_ = NewEvent(stem + L"-ready");
  release_ = NewEvent(stem + L"-release");

  const std::wstring exe = ClipHoldExe();
  // The timeout only guards against a test that never gets to release it.
  std::wstring commandLine = QuoteArgument(exe) + L" " + QuoteArgument(stem + L"-ready") + L" " +
                             QuoteArgument(stem + L"-release") + L" 60000";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, nullptr, &si, &pi))
    throw std::runtime_error("CreateProcessW(cliphold.exe) failed");
  process_.reset(pi.hProcess);
  win32::KernelHandle thread(pi.hThread);

  // Ready, or the helper ended (it could not open the clipboard).
  HANDLE waits[] = {ready_.get(), process_.get()};
  // Index 0 is the ready event, so the helper's early end (index 1) and the 10 s timeout both
  // count as failure. The process is ended here because the destructor does not run when a
  // constructor throws.
  if (::WaitForMultipleObjects(2, waits, FALSE, 10000) != WAIT_OBJECT_0) {
    ::TerminateProcess(process_.get(), 99);
    ::WaitForSingleObject(process_.get(), 5000);
    throw std::runtime_error("cliphold.exe did not take the clipboard");
  }
}

ClipboardHolder::~ClipboardHolder() {
  ::SetEvent(release_.get());
  if (::WaitForSingleObject(process_.get(), 5000) != WAIT_OBJECT_0) {
    ::TerminateProcess(process_.get(), 99);
    ::WaitForSingleObject(process_.get(), 5000);
  }
}

// An empty variable and a missing one both return length 0; only the last error, cleared
// beforehand, tells them apart. The buffer holds the longest value Windows allows.
std::optional<std::wstring> Variable(const std::wstring& name) {
  std::wstring value(32767, L'\0');
  ::SetLastError(ERROR_SUCCESS);
  const DWORD n =
      ::GetEnvironmentVariableW(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
  if (n == 0 && ::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
  value.resize(n);
  return value;
}

ScopedVariable::ScopedVariable(std::wstring name, const std::wstring& value)
    : name_(std::move(name)), old_(Variable(name_)) {
  ::SetEnvironmentVariableW(name_.c_str(), value.c_str());
}

// A null value deletes the variable, so one that did not exist before is gone again rather than
// left empty.
ScopedVariable::~ScopedVariable() {
  ::SetEnvironmentVariableW(name_.c_str(), old_ ? old_->c_str() : nullptr);
}

// The record's name is the copy's file name plus ".cmdline", so exe_ has to be initialized before
// record_.
RecordingEditor::RecordingEditor(const TempTree& tree, std::wstring_view relative)
    : exe_(tree.CopyIn(ArgRecordExe(), relative)),
      record_(tree.MakeFolder(L"records") + L"\\" + exe_.substr(exe_.rfind(L'\\') + 1) +
              L".cmdline"),
      variable_(kArgRecordDirVariable, tree / L"records") {}

// Tries to read before looking at the clock, so even a timeout of 0 finds a record already there.
// The bytes are taken as UTF-16 units: 10 bytes make 5 characters.
std::optional<std::wstring> RecordingEditor::CommandLine(unsigned timeoutMs) const {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  for (;;) {
    if (std::optional<std::string> bytes = ReadBytes(record_)) {
      std::wstring line(bytes->size() / sizeof(wchar_t), L'\0');
      bytes->copy(reinterpret_cast<char*>(line.data()), line.size() * sizeof(wchar_t));
      return line;
    }
    if (::GetTickCount64() >= end) return std::nullopt;
    ::Sleep(20);
  }
}

}  // namespace mirelon::tests
