#pragma once
// Whether the main window draws its background picture. Its labels are
// drawn in the system's text colour straight over the picture's white, so
// the picture stays only where that text stands out: not in high contrast,
// where every window shows the system's own plain colours, and not when the
// text colour is too light for white. Without the picture the client area is
// the button face, and the labels stand in the system's colours.
#include "form/contrast.h"

namespace mirelon::ui::main_form {

// What lies under Lsetting and Lhelp in the picture (src/ui/pictures).
inline constexpr form::Rgb kPictureUnderLabels = form::kWhite;

bool DrawsBackgroundPicture(bool highContrast, form::Rgb labelText);

}  // namespace mirelon::ui::main_form
