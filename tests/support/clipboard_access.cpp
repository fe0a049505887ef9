#include "support/clipboard_access.h"

#include <windows.h>

#include <cstring>
#include <stdexcept>

#include "win32/message_window.h"
#include "win32/unique_handle.h"

namespace mirelon::testing {

namespace {

using win32::OpenedClipboard;

// Another process may have it open for a moment (a helper on its way out).
OpenedClipboard Open(HWND owner) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (::OpenClipboard(owner)) return OpenedClipboard(true);
    ::Sleep(20);
  }
  throw std::runtime_error("the clipboard stays busy");
}

}  // namespace

void PutClipboardText(const std::wstring& text) {
  win32::OwnedWindow owner = win32::CreateMessageWindow();
  OpenedClipboard open = Open(owner.get());
  ::EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  win32::GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) throw std::runtime_error("GlobalAlloc failed");
  std::memcpy(::GlobalLock(memory.get()), text.c_str(), bytes);
  ::GlobalUnlock(memory.get());
  if (!::SetClipboardData(CF_UNICODETEXT, memory.get()))
    throw std::runtime_error("SetClipboardData failed");
  memory.release();  // the clipboard owns it now
}

std::optional<std::wstring> ClipboardText() {
  OpenedClipboard open = Open(nullptr);
  HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  if (!data) return std::nullopt;
  const auto* text = static_cast<const wchar_t*>(::GlobalLock(data));
  if (!text) return std::nullopt;
  std::wstring copy(text);
  ::GlobalUnlock(data);
  return copy;
}

}  // namespace mirelon::testing
