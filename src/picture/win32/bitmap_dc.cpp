#include "picture/win32/bitmap_dc.h"

#include "base/app_error.h"
#include "base/messages.h"

namespace mirelon::picture::win32 {

BitmapDc::BitmapDc(HDC like, HBITMAP bitmap) : dc_(::CreateCompatibleDC(like)) {
  if (dc_) previous_ = ::SelectObject(dc_.get(), bitmap);
  if (!previous_ || previous_ == HGDI_ERROR)
    throw base::AppError(base::messages::kCannotDrawPicture);
}

BitmapDc::~BitmapDc() { ::SelectObject(dc_.get(), previous_); }

}  // namespace mirelon::picture::win32
