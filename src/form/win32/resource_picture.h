#pragma once
// The program's pictures, from its resources, at the size a layout needs.
#include "form/layout.h"
#include "picture/win32/picture.h"

namespace mirelon::form::win32 {

// The PNG resource id (an RT_RCDATA of the program) made ready to draw at
// size: taken as it is when it already has that size, otherwise resampled
// from its double-size drawing (resource id + 1) where there is one. With
// magentaKey, its magenta (#FF00FF) is keyed out first, so that no pink
// remains along the edges once it is resampled.
picture::win32::Picture ResourcePicture(int id, Size size, bool magentaKey);

}  // namespace mirelon::form::win32
