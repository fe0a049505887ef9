// The form's window and its messages; the other jobs of Form are in the
// files that form.h lists.
#include "form/win32/form.h"

#include "form/win32/dpi.h"
#include "form/win32/form_parts.h"
#include "form/win32/resource_picture.h"
#include "form/win32/window.h"

namespace mirelon::form::win32 {

namespace {
constexpr wchar_t kPanelClass[] = L"MirelonPanel";

// The system tells top-level windows only; the common controls learn of
// new colours from their parent.
BOOL CALLBACK PassColourChange(HWND child, LPARAM) noexcept {
  ::SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
  return TRUE;
}
}  // namespace

void Form::Panel::Create(HWND parent, int id, const wchar_t* text) {
  // The text is painted by the form; as the window's own it names the
  // panel for accessibility tools.
  CreateHandle(WS_EX_CONTROLPARENT, kPanelClass, text ? text : L"",
               WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, id);
}

LRESULT Form::Panel::OnMessage(UINT message, WPARAM w, LPARAM l) {
  bool handled = false;
  const LRESULT result = form_.SurfaceMessage(row_, message, w, l, handled);
  return handled ? result : Default(message, w, l);
}

Form::Form(LayoutTable table, Size client96, DWORD style, DWORD exStyle)
    : table_(table), client96_(client96), style_(style), exStyle_(exStyle) {
  RegisterClass(kPanelClass, 0, nullptr);
  Label::RegisterClass();
}

Form::~Form() {
  tooltips_.reset();  // it watches the buttons, which go with the window
  // The window goes first, while the components it paints with still
  // exist; it no longer reaches the derived form, which is gone already.
  DestroyOwnWindow();
}

HWND Form::Control(int row) const {
  const Component& c = components_.at(static_cast<std::size_t>(row));
  if (c.panel) return c.panel->Handle();
  return c.label ? c.label->Handle() : c.hwnd;
}

int Form::RowOf(HWND control) const {
  for (std::size_t row = 0; row < components_.size(); ++row)
    if (control && Control(static_cast<int>(row)) == control) return static_cast<int>(row);
  return -1;
}

void Form::CreateForm(const wchar_t* className, const wchar_t* caption, HWND owner, int dpi,
                      Point position) {
  CreateHandle(exStyle_, className, caption, style_, position.x, position.y, 0, 0, owner);
  CreateComponents();
  PreparedLayout layout = PrepareLayout(dpi);
  CommitLayout(layout);
}

mirelon::win32::OwnedBitmap Form::CreateSurfaceBitmap(Size size) {
  // A DIB section: its pixels are this process's memory, whatever the
  // display is, and pictures blend onto it directly.
  void* bits = nullptr;
  return picture::win32::CreateDib32(size.width, size.height, &bits);
}

mirelon::win32::OwnedBrush Form::CreateSurfaceBrush(HBITMAP background) {
  return mirelon::win32::OwnedBrush(::CreatePatternBrush(background));
}

picture::win32::Picture Form::LoadPicture(const ControlSpec& entry, Size size) {
  return ResourcePicture(entry.picture, size, (entry.flags & kMagentaKey) != 0);
}

LRESULT Form::OnMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_ACTIVATE:
      // Focus comes back where it was, as in a dialog.
      if (LOWORD(w) == WA_INACTIVE) {
        if (HWND focus = ::GetFocus(); focus && ::IsChild(Handle(), focus)) lastFocus_ = focus;
      } else if (lastFocus_ && ::IsWindow(lastFocus_) && ::IsWindowVisible(lastFocus_)) {
        ::SetFocus(lastFocus_);
        return 0;
      }
      break;
    case WM_KEYDOWN:
      // The Tab keys on a form without a modal loop of its own: they come
      // here when the form itself has the focus, or from a label that has it.
      if (w == VK_TAB && HandleNavigationKey({Handle(), message, w, l, 0, {}})) return 0;
      break;
    case WM_SETCURSOR: {
      const int row = RowOf(reinterpret_cast<HWND>(w));
      if (row >= 0 && (table_[static_cast<std::size_t>(row)].flags & kHandCursor) &&
          LOWORD(l) == HTCLIENT) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    }
    case WM_SETTINGCHANGE:
      if (w != SPI_SETHIGHCONTRAST) break;
      [[fallthrough]];
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
      if (message == WM_SYSCOLORCHANGE) ::EnumChildWindows(Handle(), &PassColourChange, 0);
      // What the backgrounds show may change with any of these; the
      // components are drawn again too, over the new background.
      DropSurfaceCaches();
      ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      break;
    case WM_GETDPISCALEDSIZE: {
      // The size the layout will have on the new screen, so that the
      // rectangle the system then suggests agrees with it (and a window
      // across two screens does not flip between their DPIs).
      try {
        const Size size = ScaledOuterSize(static_cast<int>(w));
        *reinterpret_cast<SIZE*>(l) = {size.width, size.height};
        return TRUE;
      } catch (...) {
        return FALSE;  // the system's own scaling stands
      }
    }
    case WM_DPICHANGED: {
      // Moved to a screen of another DPI: laid out for it, in the rectangle
      // the system suggests; moved there as it is when the new layout
      // cannot be made.
      const RECT r = *reinterpret_cast<const RECT*>(l);
      const bool laidOut = FollowDpi(HIWORD(w));
      ::SetWindowPos(Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | (laidOut ? 0 : SWP_NOSIZE));
      return 0;
    }
    default:
      break;
  }
  bool handled = false;
  const LRESULT result = SurfaceMessage(kNoParent, message, w, l, handled);
  return handled ? result : Default(message, w, l);
}

}  // namespace mirelon::form::win32
