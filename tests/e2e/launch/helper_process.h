#pragma once
// The helper programs from the test's side: the clipboard holder, the
// command-line recorder's records, and the environment they inherit.
#include <optional>
#include <string>
#include <string_view>

#include "support/temp_tree.h"
#include "win32/unique_handle.h"

namespace mirelon::tests {

// Runs cliphold.exe and returns once it holds the clipboard open; the
// destructor lets it go and makes sure the process has ended.
class ClipboardHolder {
 public:
  ClipboardHolder();
  ~ClipboardHolder();
  ClipboardHolder(const ClipboardHolder&) = delete;
  ClipboardHolder& operator=(const ClipboardHolder&) = delete;

 private:
  win32::KernelHandle ready_, release_, process_;
};

// Sets an environment variable of this process (and so of everything it
// starts) and puts the old value back at the end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(std::wstring name, const std::wstring& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  std::wstring name_;
  std::optional<std::wstring> old_;
};

std::optional<std::wstring> Variable(const std::wstring& name);

// A copy of argrecord.exe at tree\relative, recording into tree\records
// (through the variable it inherits) what command line it was started with.
class RecordingEditor {
 public:
  RecordingEditor(const TempTree& tree, std::wstring_view relative);

  const std::wstring& Exe() const { return exe_; }
  // Polls for this copy's record: the command line once it appears within
  // timeoutMs, nothing otherwise.
  std::optional<std::wstring> CommandLine(unsigned timeoutMs) const;

 private:
  std::wstring exe_, record_;
  ScopedVariable variable_;
};

// How long a started editor may take to leave its record. Whether it was
// started at all is read from droplist's own output, never from a wait.
inline constexpr unsigned kStartedWaitMs = 10000;

}  // namespace mirelon::tests
