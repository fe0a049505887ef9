#pragma once
#include <windows.h>

#include "base/line_list.h"
#include "win32/unique_handle.h"

namespace mirelon::win32 {

// The two calls that change the opened clipboard. The program's are the
// system's; tests make them fail, which the system does not on demand.
struct ClipboardCalls {
  BOOL(WINAPI* emptyClipboard)() = ::EmptyClipboard;
  HANDLE(WINAPI* setClipboardData)(UINT format, HANDLE data) = ::SetClipboardData;
};

// The system clipboard, opened on behalf of one of our windows. An owner is
// required: with none, the system refuses the data after emptying, and the
// user's clipboard would be lost for nothing.
class Clipboard {
 public:
  // Throws base::ProgramFault for a null owner.
  explicit Clipboard(HWND owner, ClipboardCalls calls = {});

  // Replaces the clipboard's content with text as Unicode text. The memory
  // block is filled before the clipboard is opened, so a failed allocation
  // leaves the user's clipboard as it was and the clipboard is held open
  // only for the moment of the exchange. Opening is tried a few times over
  // about 100 ms, since clipboard managers and remote sessions hold it
  // briefly after every change.
  // AppError "クリップボード <reason> を開けません" when it stays closed,
  // "クリップボードにテキストを設定できません。<reason>" when anything else fails.
  void SetText(const base::TextPieces& text);

 private:
  HWND owner_;
  ClipboardCalls calls_;
};

// Opens the clipboard for owner, trying a few times over about 100 ms, as
// another program may hold it for a moment; empty when it stays closed, the
// reason then in GetLastError.
OpenedClipboard TryOpenClipboard(HWND owner) noexcept;

}  // namespace mirelon::win32
