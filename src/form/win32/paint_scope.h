#pragma once
// One WM_PAINT's drawing: BeginPaint when made, EndPaint when it goes, so
// the update region is validated and the DC given back on every path.
#include <windows.h>

namespace mirelon::form::win32 {

class PaintScope {
 public:
  explicit PaintScope(HWND hwnd) noexcept : hwnd_(hwnd) { dc_ = ::BeginPaint(hwnd, &ps_); }
  ~PaintScope() { ::EndPaint(hwnd_, &ps_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  HDC Dc() const noexcept { return dc_; }
  const RECT& Area() const noexcept { return ps_.rcPaint; }  // what needs painting

 private:
  HWND hwnd_;
  PAINTSTRUCT ps_{};
  HDC dc_ = nullptr;
};

}  // namespace mirelon::form::win32
