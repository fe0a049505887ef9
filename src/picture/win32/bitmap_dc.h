#pragma once
// A memory DC with one bitmap selected into it, for as long as the object
// lives: the bitmap is deselected before the DC goes, so the bitmap's owner
// may delete it afterwards.
#include <windows.h>

#include "win32/unique_handle.h"

namespace mirelon::picture::win32 {

// Counted with the other GDI objects.
using OwnedMemoryDc = mirelon::win32::CountedGdi<HDC, ::DeleteDC>;

class BitmapDc {
 public:
  // A DC compatible with `like` (the screen's when null). Throws AppError
  // when the system has no DC left.
  BitmapDc(HDC like, HBITMAP bitmap);

  HDC get() const noexcept { return dc_.get(); }

 private:
  OwnedMemoryDc dc_;
  mirelon::win32::SelectedObject selected_;  // goes first, before the DC
};

}  // namespace mirelon::picture::win32
