/*
 * Allows the picture only outside high contrast and where the label text is readable.
 */
#include "ui/main_form/background.h"

namespace mirelon::ui::main_form {

bool DrawsBackgroundPicture(bool highContrast, form::Rgb labelText) {
  return !highContrast &&
         form::ContrastRatio(labelText, kPictureUnderLabels) >= form::kReadableContrast;
}

}  // namespace mirelon::ui::main_form
