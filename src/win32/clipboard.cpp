#include "win32/clipboard.h"

#include <cstring>

#include "base/app_error.h"
#include "win32/system_message.h"
#include "win32/unique_handle.h"

namespace mirelon::win32 {

void Clipboard::SetText(const TextPieces& text) {
  if (!::OpenClipboard(owner_)) {
    const DWORD error = ::GetLastError();
    throw AppError(L"クリップボード " + SystemMessage(error) + L" を開けません");
  }
  OpenedClipboard open(true);
  ::EmptyClipboard();

  std::size_t chars = 0;
  for (const std::wstring& piece : text) chars += piece.size();
  GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, (chars + 1) * sizeof(wchar_t)));
  if (!memory) throw AppError(SystemMessage(ERROR_NOT_ENOUGH_MEMORY));
  auto* p = static_cast<wchar_t*>(::GlobalLock(memory.get()));
  for (const std::wstring& piece : text) {
    std::memcpy(p, piece.data(), piece.size() * sizeof(wchar_t));
    p += piece.size();
  }
  *p = L'\0';
  ::GlobalUnlock(memory.get());

  if (!::SetClipboardData(CF_UNICODETEXT, memory.get()))
    throw AppError(SystemMessage(::GetLastError()));
  memory.release();  // the clipboard owns it now
}

}  // namespace mirelon::win32
