#pragma once
// File-system redirection switched off for this thread while one of these
// lives. A 32-bit program on 64-bit Windows otherwise sees SysWOW64 wherever
// it names System32. In a 64-bit program, or on 32-bit Windows, there is no
// redirection and the guard does nothing.
#include <windows.h>

namespace mirelon::win32 {

class RedirectionOff {
 public:
  RedirectionOff() noexcept : off_(::Wow64DisableWow64FsRedirection(&old_) != FALSE) {}
  ~RedirectionOff() {
    if (off_) ::Wow64RevertWow64FsRedirection(old_);
  }
  RedirectionOff(const RedirectionOff&) = delete;
  RedirectionOff& operator=(const RedirectionOff&) = delete;

 private:
  PVOID old_ = nullptr;
  bool off_;
};

}  // namespace mirelon::win32
