#include "win32/com.h"

#include <windows.h>

#include "win32/system_functions.h"

namespace mirelon::win32 {

namespace {

// Undone when its thread ends, on that thread, as COM requires (the
// window's thread ends with the program).
class ComStarted {
 public:
  ComStarted() noexcept : ok_(Com().OleInitialize && SUCCEEDED(Com().OleInitialize(nullptr))) {}
  ~ComStarted() {
    if (ok_) Com().OleUninitialize();
  }
  ComStarted(const ComStarted&) = delete;
  ComStarted& operator=(const ComStarted&) = delete;

 private:
  bool ok_;
};

}  // namespace

void UseCom() noexcept { thread_local const ComStarted started; }

}  // namespace mirelon::win32
