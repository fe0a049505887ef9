#pragma once
#include <windows.h>

#include "base/line_list.h"

namespace mirelon::win32 {

// The system clipboard, opened on behalf of one of our windows (an owner is
// needed: with none, the system refuses the data after emptying).
class Clipboard {
 public:
  explicit Clipboard(HWND owner) : owner_(owner) {}
  // Replaces the clipboard's content with text as Unicode text.
  // AppError "クリップボード <reason> を開けません" when it cannot be opened.
  void SetText(const TextPieces& text);

 private:
  HWND owner_;
};

}  // namespace mirelon::win32
