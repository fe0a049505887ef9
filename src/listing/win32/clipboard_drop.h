#pragma once
// The files and folders on the clipboard in the shell's file-drop format
// (CF_HDROP, what Explorer's Copy leaves there), taken as a drop of our own.
#include <windows.h>

#include "listing/win32/dropped_paths.h"

namespace mirelon::listing::win32 {

// A copy of the clipboard's file drop, made on behalf of owner; the caller
// lists and releases it as any drop. The clipboard's own drop belongs to the
// clipboard: it is read, never released, and the clipboard is left as it
// was. Empty when the clipboard holds no file drop or cannot be opened, when
// its drop holds no path or its list runs past its block (any process may
// put one there), or when there is no memory for the copy.
OwnedDrop CopyClipboardDrop(HWND owner) noexcept;

}  // namespace mirelon::listing::win32
