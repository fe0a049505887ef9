#pragma once
// A memory DC with one bitmap selected into it, for as long as the object
// lives: the bitmap is deselected before the DC goes, so the bitmap's owner
// may delete it afterwards.
#include <windows.h>

#include "win32/unique_handle.h"

namespace mirelon::picture::win32 {

struct MemoryDcTraits {  // counted with the other GDI objects
  using Handle = HDC;
  static Handle Invalid() noexcept { return nullptr; }
  static void Adopted(Handle) noexcept { ++mirelon::win32::ownedGdiObjects; }
  static void Close(Handle h) noexcept {
    ::DeleteDC(h);
    --mirelon::win32::ownedGdiObjects;
  }
};
using OwnedMemoryDc = mirelon::win32::UniqueHandle<MemoryDcTraits>;

class BitmapDc {
 public:
  // A DC compatible with `like` (the screen's when null). Throws AppError
  // when the system has no DC left.
  BitmapDc(HDC like, HBITMAP bitmap);
  ~BitmapDc();
  BitmapDc(const BitmapDc&) = delete;
  BitmapDc& operator=(const BitmapDc&) = delete;

  HDC get() const noexcept { return dc_.get(); }

 private:
  OwnedMemoryDc dc_;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace mirelon::picture::win32
