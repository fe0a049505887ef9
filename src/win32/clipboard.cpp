#include "win32/clipboard.h"

#include <cstring>

#include "base/app_error.h"
#include "win32/system_message.h"
#include "win32/unique_handle.h"

namespace mirelon::win32 {

namespace {
struct ClipboardTraits {  // an open clipboard, closed once
  using Handle = bool;
  static Handle Invalid() noexcept { return false; }
  static void Close(Handle) noexcept { ::CloseClipboard(); }
};
}  // namespace

void Clipboard::SetText(std::wstring_view text) {
  if (!::OpenClipboard(owner_)) {
    const DWORD error = ::GetLastError();
    throw AppError(L"クリップボード " + SystemMessage(error) + L" を開けません");
  }
  UniqueHandle<ClipboardTraits> open(true);
  ::EmptyClipboard();

  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) throw AppError(SystemMessage(ERROR_NOT_ENOUGH_MEMORY));
  auto* p = static_cast<wchar_t*>(::GlobalLock(memory.get()));
  std::memcpy(p, text.data(), text.size() * sizeof(wchar_t));
  p[text.size()] = L'\0';
  ::GlobalUnlock(memory.get());

  if (!::SetClipboardData(CF_UNICODETEXT, memory.get()))
    throw AppError(SystemMessage(::GetLastError()));
  memory.release();  // the clipboard owns it now
}

}  // namespace mirelon::win32
