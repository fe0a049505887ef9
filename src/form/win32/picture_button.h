#pragma once
// A push button that shows a picture instead of a caption: centred across
// the button and a fixed margin above its lower edge, drawn over the
// button's own (themed) face in one buffered paint, so it never flickers.
// Its caption is never drawn: it names the button for assistive technology.
#include <windows.h>

#include "picture/win32/picture.h"

namespace mirelon::form::win32 {

// What a picture button shows; the form that made the button owns it, for
// as long as the button lives, and may change it (then repaint).
struct ButtonPicture {
  const picture::win32::Picture* picture = nullptr;  // none: the plain button
  int bottomMargin = 0;                              // pixels below the picture
};

// Makes button paint `what` from now on.
void AttachPicture(HWND button, const ButtonPicture* what);

}  // namespace mirelon::form::win32
