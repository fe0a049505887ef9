/*
 * Puts text or raw blocks on the clipboard and reads text or file paths back. Each access opens
 * the clipboard through Open, which retries while it is busy. The writers open it with a window of
 * their own, because EmptyClipboard makes that window the owner and SetClipboardData fails without
 * one. WideDropBlock touches no clipboard: it only builds bytes that PutClipboardBlock can place
 * as CF_HDROP.
 */
#include "support/clipboard_access.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <stdexcept>

#include "win32/message_window.h"
#include "win32/unique_handle.h"

namespace mirelon::tests {

namespace {

using win32::OpenedClipboard;

// Another process may have it open for a moment (a helper on its way out).
OpenedClipboard Open(HWND owner) {
  // At most 100 tries, 20 ms apart: about two seconds before giving up.
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (::OpenClipboard(owner)) return OpenedClipboard(true);
    ::Sleep(20);
  }
  throw std::runtime_error("the clipboard stays busy");
}

}  // namespace

void PutClipboardText(const std::wstring& text) {
  win32::OwnedWindow owner = win32::CreateMessageWindow();
  // Declared after owner, so it is destroyed first, while the window still exists.
  OpenedClipboard open = Open(owner.get());
  ::EmptyClipboard();
  // Counts the terminating zero: "ab" takes 3 * 2 = 6 bytes.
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
  // Copied up to the first zero while the block is still locked, as the pointer is good only until
  // the unlock.
  std::wstring copy(text);
  ::GlobalUnlock(data);
  return copy;
}

std::string WideDropBlock(const std::vector<std::wstring>& paths) {
  DROPFILES header{};
  // The paths start right after the 20-byte header. The single path C:\a adds 10 bytes with its
  // zero and the list's final zero 2 more, 32 in all.
  header.pFiles = sizeof header;
  header.fWide = TRUE;
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  for (const std::wstring& path : paths)
    block.append(reinterpret_cast<const char*>(path.c_str()), (path.size() + 1) * sizeof(wchar_t));
  block.append(sizeof(wchar_t), '\0');
  return block;
}

void PutClipboardBlock(unsigned format, const std::string& bytes) {
  win32::OwnedWindow owner = win32::CreateMessageWindow();
  OpenedClipboard open = Open(owner.get());
  ::EmptyClipboard();
  win32::GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
  if (!memory) throw std::runtime_error("GlobalAlloc failed");
  std::memcpy(::GlobalLock(memory.get()), bytes.data(), bytes.size());
  ::GlobalUnlock(memory.get());
  if (!::SetClipboardData(format, memory.get()))
    throw std::runtime_error("SetClipboardData failed");
  memory.release();  // the clipboard owns it now
}

std::optional<std::vector<std::wstring>> ClipboardFiles() {
  OpenedClipboard open = Open(nullptr);
  // The clipboard's own drop: read, never released.
  const auto drop = static_cast<HDROP>(::GetClipboardData(CF_HDROP));
  if (!drop) return std::nullopt;
  std::vector<std::wstring> paths;
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // Without a buffer the call returns the length less the zero; the next call gets one more, and
    // its zero lands on the string's own terminator.
    std::wstring path(::DragQueryFileW(drop, i, nullptr, 0), L'\0');
    ::DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size() + 1));
    paths.push_back(path);
  }
  return paths;
}

}  // namespace mirelon::tests
