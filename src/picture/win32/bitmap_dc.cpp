/*
 * Pairs a new memory DC with a bitmap, reporting a failure of either step by the same exception.
 */
#include "picture/win32/bitmap_dc.h"

#include "base/app_error.h"
#include "base/messages.h"

namespace mirelon::picture::win32 {

BitmapDc::BitmapDc(HDC like, HBITMAP bitmap)
    : dc_(::CreateCompatibleDC(like)), selected_(dc_.get(), dc_ ? bitmap : nullptr) {
  if (!selected_) throw base::AppError(base::kCannotDrawPicture);
}

}  // namespace mirelon::picture::win32
