/*
 * Handles the calling thread's queued messages, once or repeatedly until a condition holds,
 * waiting at most 10 ms between checks.
 */
#include "support/message_pump.h"

namespace mirelon::tests {

void PumpWaitingMessages() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    PumpWaitingMessages();
    if (done()) return true;
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps to zero.
    if (::GetTickCount() - start >= timeoutMs) return false;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

}  // namespace mirelon::tests
