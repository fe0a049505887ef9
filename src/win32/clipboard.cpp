/*
 * Puts text on the clipboard as a single CF_UNICODETEXT block. SetText first joins the pieces into
 * global memory, then opens the clipboard through the retry loop, empties it and hands the block
 * over. A failure while building the block or opening therefore throws before the old content is
 * touched.
 */
#include "win32/clipboard.h"

#include <cstring>
#include <string>

#include "base/app_error.h"
#include "base/messages.h"
#include "base/program_fault.h"
#include "win32/global_memory.h"
#include "win32/system_message.h"
#include "win32/unique_handle.h"

namespace mirelon::win32 {

namespace {

constexpr int kOpenAttempts = 5;
constexpr DWORD kOpenPauseMs = 25;  // between attempts: about 100 ms in all

[[noreturn]] void ThrowSetFailed(DWORD error) {
  // Some failures leave no code; "the operation succeeded" would mislead.
  throw base::AppError(base::Format(base::kCannotSetClipboard,
                                    {error != ERROR_SUCCESS ? SystemMessage(error) : L""}));
}

// Joins the pieces with nothing between them and adds one terminating zero: "ab" and "cde" take (5
// + 1) * 2 = 12 bytes.
GlobalMemory FilledBlock(const base::TextPieces& text) {
  std::size_t chars = 0;
  for (const std::wstring& piece : text) chars += piece.size();
  GlobalMemory memory = GlobalFilled((chars + 1) * sizeof(wchar_t), [&](void* block) noexcept {
    auto* p = static_cast<wchar_t*>(block);
    for (const std::wstring& piece : text) {
      std::memcpy(p, piece.data(), piece.size() * sizeof(wchar_t));
      p += piece.size();
    }
    *p = L'\0';
  });
  if (!memory) ThrowSetFailed(::GetLastError());
  return memory;
}

OpenedClipboard Open(HWND owner) {
  OpenedClipboard open = TryOpenClipboard(owner);
  if (!open)
    throw base::AppError(
        base::Format(base::kCannotOpenClipboard, {SystemMessage(::GetLastError())}));
  return open;
}

}  // namespace

Clipboard::Clipboard(HWND owner, ClipboardCalls calls) : owner_(owner), calls_(calls) {
  if (!owner_) throw base::ProgramFault("the clipboard needs an owner window");
}

void Clipboard::SetText(const base::TextPieces& text) {
  GlobalMemory memory = FilledBlock(text);
  OpenedClipboard open = Open(owner_);
  if (!calls_.emptyClipboard()) ThrowSetFailed(::GetLastError());
  // Until this succeeds the block is still ours, and a throw lets memory free it; freeing it after
  // success would destroy the clipboard's data.
  if (!calls_.setClipboardData(CF_UNICODETEXT, memory.get())) ThrowSetFailed(::GetLastError());
  memory.release();  // the clipboard owns it now
}

OpenedClipboard TryOpenClipboard(HWND owner) noexcept {
  // Five attempts have four pauses between them and none after the last, so no Sleep can disturb
  // the final failure's error code.
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    if (attempt > 0) ::Sleep(kOpenPauseMs);
    if (::OpenClipboard(owner)) return OpenedClipboard(true);
  }
  return {};  // the last attempt's error is the thread's last error
}

}  // namespace mirelon::win32
