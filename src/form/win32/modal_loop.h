#pragma once
// A form shown modally: the program's other windows wait and the form owns
// the error boxes until the loop is ended; every message is offered to the
// form before it is dispatched.
#include <windows.h>

namespace mirelon::form::win32 {

// What the loop asks of the form it runs.
class ModalClient {
 public:
  // Once the form shows: the focus goes where it starts.
  virtual void Shown() = 0;
  // A message before it is dispatched; true when it was taken.
  virtual bool Offer(const MSG& msg) = 0;

 protected:
  ~ModalClient() = default;
};

class ModalLoop {
 public:
  // Shows window and runs until End is called, then hides it; returns the
  // result given there (0 when the loop ends otherwise: on WM_QUIT, which
  // is posted again for the outer loop, or on an error of GetMessage).
  int Run(HWND window, ModalClient& client);
  void End(int result) { result_ = result; }

 private:
  int result_ = 0;
};

}  // namespace mirelon::form::win32
