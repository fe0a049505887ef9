#pragma once
// This thread's messages handled as the message loop handles them, for
// tests of windows whose work ends later, from the loop (a listing on its
// worker, a posted message).
#include <windows.h>

#include <functional>

namespace mirelon::tests {

// Dispatches this thread's messages until done() is true, or until
// timeoutMs have passed; true when done.
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000);

// Dispatches what is already waiting, and returns.
void PumpWaitingMessages();

}  // namespace mirelon::tests
