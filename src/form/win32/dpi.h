#pragma once
// Dots per inch and the form font, on every Windows the program supports:
// the per-window functions of newer systems are looked up at run time and
// the screen's values stand in for them on older ones.
#include <windows.h>

#include "form/layout.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {

// The DPI a window is shown at (the system's when window is null).
int DpiFor(HWND window);
// The outer size of a window with this client size, style and DPI.
Size OuterSize(const Size& client, DWORD style, DWORD exStyle, int dpi);

// The form font: Tahoma 8 point for the given DPI. Japanese text reaches it
// through the system's font linking.
mirelon::win32::OwnedFont CreateFormFont(int dpi);
// The height of a line holding "0" in that font: the measure the layout
// rule scales by.
int TextHeight(HFONT font);

}  // namespace mirelon::form::win32
