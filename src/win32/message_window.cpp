/*
 * Creates an invisible window under HWND_MESSAGE from the system's STATIC class, so no class needs
 * registering.
 */
#include "win32/message_window.h"

namespace mirelon::win32 {

OwnedWindow CreateMessageWindow() {
  return OwnedWindow(::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       ::GetModuleHandleW(nullptr), nullptr));
}

}  // namespace mirelon::win32
