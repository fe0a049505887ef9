// A form's labels are windows of ours rather than the system's static
// controls: a static would bring in the common-controls library (the
// program's manifest asks for its styled version, whose loading is the
// dearest part of a start), and a label needs nothing of it. A label shows
// its text in the form's font and asks its parent for colours and
// background exactly as a static does (WM_CTLCOLORSTATIC), so it is
// transparent over the surface it lies on. The "&" of its keyboard hint
// underlines the next letter, hidden while the system hides such hints. A
// label that reports clicks does so as a button does: for a press and a
// release on it, never for the press alone; others let the mouse through
// to what lies under them.
#include <windows.h>
#include <commctrl.h>

#include "form/win32/form.h"
#include "form/win32/form_parts.h"
#include "form/win32/paint_scope.h"
#include "form/win32/window.h"

namespace mirelon::form::win32 {

namespace {
constexpr wchar_t kLabelClass[] = L"MirelonLabel";
}  // namespace

void Form::Label::RegisterClass() { WindowProcedure::RegisterClass(kLabelClass, 0, nullptr); }

void Form::Label::Create(HWND parent, int id, const wchar_t* text, bool clickable) {
  clickable_ = clickable;
  CreateHandle(0, kLabelClass, text ? text : L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, id);
}

void Form::Label::Paint(HDC dc) noexcept {
  RECT client;
  ::GetClientRect(Handle(), &client);
  // The parent's colours and background, as a static control gets them.
  auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(
      ::GetParent(Handle()), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
      reinterpret_cast<LPARAM>(Handle())));
  if (!brush) brush = ::GetSysColorBrush(COLOR_BTNFACE);
  ::FillRect(dc, &client, brush);
  const Window window(Handle());
  const std::wstring text = window.Text();
  const HGDIOBJ old = font_ ? ::SelectObject(dc, font_) : nullptr;
  UINT flags = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;
  if (window.Send(WM_QUERYUISTATE) & UISF_HIDEACCEL) flags |= DT_HIDEPREFIX;
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client, flags);
  if (old) ::SelectObject(dc, old);
}

LRESULT Form::Label::OnMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_NCHITTEST:
      return clickable_ ? HTCLIENT : HTTRANSPARENT;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(w);
      if (LOWORD(l)) ::InvalidateRect(Handle(), nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_PAINT: {
      const PaintScope paint(Handle());
      Paint(paint.Dc());
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(w));
      return 0;
    case WM_SETTEXT:
    case WM_UPDATEUISTATE: {
      const LRESULT result = Default(message, w, l);
      ::InvalidateRect(Handle(), nullptr, TRUE);
      return result;
    }
    case WM_LBUTTONDOWN:
      // The label holds the mouse from the press to the release, so the
      // release is seen wherever it is.
      ::SetCapture(Handle());
      return 0;
    case WM_LBUTTONUP:
      if (::GetCapture() == Handle()) {
        ::ReleaseCapture();
        RECT client;
        ::GetClientRect(Handle(), &client);
        const POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
        if (::PtInRect(&client, at))
          ::SendMessageW(::GetParent(Handle()), WM_COMMAND,
                         MAKEWPARAM(::GetDlgCtrlID(Handle()), STN_CLICKED),
                         reinterpret_cast<LPARAM>(Handle()));
      }
      return 0;
    default:
      return Default(message, w, l);
  }
}

}  // namespace mirelon::form::win32
