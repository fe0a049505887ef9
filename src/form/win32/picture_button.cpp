#include "form/win32/picture_button.h"

#include <commctrl.h>

#include "form/win32/paint_scope.h"
#include "picture/win32/bitmap_dc.h"
#include "win32/system_functions.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 0x4D50;  // one subclass of this kind per button

// The button whose face is being drawn now: it has no caption meanwhile.
// Its caption names it for assistive technology and is never drawn; where
// the system's button draws a bitmap button's caption all the same (Wine
// does), it finds none.
HWND drawingFace = nullptr;

// The button's face with the picture on it, drawn into a buffer and copied
// in one go; false when the buffer or the picture cannot be drawn.
bool PaintBuffered(HWND button, HDC dc, const ButtonPicture& what) {
  RECT client;
  ::GetClientRect(button, &client);
  mirelon::win32::OwnedBitmap buffer(::CreateCompatibleBitmap(dc, client.right, client.bottom));
  if (!buffer) return false;
  const picture::win32::BitmapDc memory(dc, buffer.get());
  // The button draws its face (and asks its parent for what lies behind
  // its corners) into the buffer; the picture goes on top.
  drawingFace = button;
  mirelon::win32::Controls().DefSubclassProc(
      button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT | PRF_ERASEBKGND);
  drawingFace = nullptr;
  if (const picture::win32::Picture* picture = what.picture) {
    int x = (client.right - picture->Width()) / 2;
    int y = client.bottom - what.bottomMargin - picture->Height();
    if (::SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED) ++x, ++y;
    picture->Draw(memory.get(), x, y);
  }
  return ::BitBlt(dc, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY) != FALSE;
}

LRESULT CALLBACK ButtonProcedure(HWND button, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                 DWORD_PTR data) noexcept {
  const auto* what = reinterpret_cast<const ButtonPicture*>(data);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      // Called by the system: nothing may leave it, and a paint is no place
      // for an error box. What cannot be buffered is drawn as the plain button.
      const PaintScope paint(button);
      bool painted = false;
      try {
        painted = PaintBuffered(button, paint.Dc(), *what);
      } catch (...) {
      }
      if (!painted) {
        drawingFace = button;
        mirelon::win32::Controls().DefSubclassProc(button, WM_PRINTCLIENT,
                                                   reinterpret_cast<WPARAM>(paint.Dc()),
                                                   PRF_CLIENT | PRF_ERASEBKGND);
        drawingFace = nullptr;
      }
      return 0;
    }
    case WM_GETTEXTLENGTH:
      if (button == drawingFace) return 0;
      break;
    case WM_GETTEXT:
      if (button != drawingFace) break;
      if (w > 0) *reinterpret_cast<wchar_t*>(l) = L'\0';
      return 0;
    case WM_NCDESTROY:
      mirelon::win32::Controls().RemoveWindowSubclass(button, &ButtonProcedure, kSubclassId);
      break;
    default:
      break;
  }
  return mirelon::win32::Controls().DefSubclassProc(button, message, w, l);
}

}  // namespace

void AttachPicture(HWND button, const ButtonPicture* what) {
  // Without comctl32 (never on a system the program runs on) the button stays plain.
  if (const auto subclass = mirelon::win32::Controls().SetWindowSubclass)
    subclass(button, &ButtonProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(what));
  ::InvalidateRect(button, nullptr, TRUE);
}

}  // namespace mirelon::form::win32
