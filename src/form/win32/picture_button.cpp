#include "form/win32/picture_button.h"

#include <commctrl.h>

#include "form/win32/error_display.h"
#include "picture/win32/bitmap_dc.h"
#include "win32/unique_handle.h"

namespace mirelon::form {

namespace {

constexpr UINT_PTR kSubclassId = 0x4D50;  // one subclass of this kind per button

void PaintBuffered(HWND button, HDC dc, const ButtonPicture& what) {
  RECT client;
  ::GetClientRect(button, &client);
  win32::OwnedBitmap buffer(::CreateCompatibleBitmap(dc, client.right, client.bottom));
  if (buffer) {
    win32::BitmapDc memory(dc, buffer.get());
    // The button draws its face (and asks its parent for what lies behind
    // its corners) into the buffer; the picture goes on top.
    ::DefSubclassProc(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()),
                      PRF_CLIENT | PRF_ERASEBKGND);
    if (!what.picture) {
      ::BitBlt(dc, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
      return;
    }
    const win32::Picture& picture = *what.picture;
    int x = (client.right - picture.Width()) / 2;
    int y = client.bottom - what.bottomMargin - picture.Height();
    if (::SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED) ++x, ++y;
    picture.Draw(memory.get(), x, y);
    ::BitBlt(dc, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
  }
}

LRESULT CALLBACK ButtonProcedure(HWND button, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                 DWORD_PTR data) {
  const auto* what = reinterpret_cast<const ButtonPicture*>(data);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(button, &ps);
      try {
        PaintBuffered(button, dc, *what);
      } catch (...) {
        ReportCurrentException();
      }
      ::EndPaint(button, &ps);
      return 0;
    }
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(button, &ButtonProcedure, kSubclassId);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(button, message, w, l);
}

}  // namespace

void AttachPicture(HWND button, const ButtonPicture* what) {
  ::SetWindowSubclass(button, &ButtonProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(what));
  ::InvalidateRect(button, nullptr, TRUE);
}

}  // namespace mirelon::form
