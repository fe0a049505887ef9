// The form's window and its messages, and what its collaborators ask of it.
#include "form/win32/form.h"

#include <commctrl.h>

#include "form/win32/resource_picture.h"
#include "form/win32/surface_painter.h"

namespace mirelon::form::win32 {

namespace {
// The system tells top-level windows only; the common controls learn of
// new colours from their parent.
BOOL CALLBACK PassColourChange(HWND child, LPARAM) noexcept {
  ::SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
  return TRUE;
}
}  // namespace

Form::Form(LayoutTable table, Size client96, DWORD style, DWORD exStyle)
    : table_(table),
      style_(style),
      exStyle_(exStyle),
      components_(table),
      layout_(table, client96, style, exStyle) {}

Form::~Form() {
  components_.DestroyTooltips();  // they watch the buttons, which go with the window
  // The window goes first, while the components it paints with still
  // exist; it no longer reaches the derived form, which is gone already.
  DestroyOwnWindow();
}

void Form::CreateForm(const wchar_t* className, const wchar_t* caption, HWND owner, int dpi,
                      Point position) {
  // Laid out first, so that the window is made at its size for dpi.
  LayoutCommit::Prepared layout = layout_.Prepare(dpi, *this);
  const Size outer = layout_.OuterSizeFor(layout);
  CreateHandle(exStyle_, className, caption, style_, position.x, position.y, outer.width,
               outer.height, owner);
  components_.Create(Handle(), *this);
  layout_.Commit(layout, Handle(), components_, *this);
}

bool Form::FollowDpi(int dpi) noexcept {
  try {
    LayoutCommit::Prepared layout = layout_.Prepare(dpi, *this);
    layout_.Commit(layout, Handle(), components_, *this);
    return true;
  } catch (...) {
    return false;  // the old layout stays whole
  }
}

int Form::ShowModal(int focusRow) {
  class Client final : public ModalClient {
   public:
    Client(Form& form, int focusRow) : form_(form), focusRow_(focusRow) {}
    void Shown() override { form_.FocusControl(focusRow_); }
    bool Offer(const MSG& msg) override { return form_.PreTranslate(msg); }

   private:
    Form& form_;
    int focusRow_;
  } client(*this, focusRow);
  return modal_.Run(Handle(), client);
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

bool Form::PanelMessage(int surface, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      if (l != 0) {
        const int row = RowOf(reinterpret_cast<HWND>(l));
        if (row >= 0) OnControlCommand(row, HIWORD(w));
        result = 0;
        return true;
      }
      break;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(l);
      const int pageControl = components_.PageControlRow();
      if (header->code == TCN_SELCHANGE && pageControl >= 0 &&
          RowOf(header->hwndFrom) == pageControl) {
        components_.ShowSelectedPage();
        result = 0;
        return true;
      }
      break;
    }
    default:
      break;
  }
  return surfaces_.Message(surface, message, w, l, result);
}

HWND Form::SurfaceWindow(int surface) const {
  return surface == kNoParent ? Handle() : Control(surface);
}

bool Form::OnButtonFace(HWND child) const {
  const int row = RowOf(child);
  return row >= 0 && table_[static_cast<std::size_t>(row)].kind == Kind::Label &&
         !TransparentLabel(row);
}

void Form::PaintBackground(int surface, HDC dc) {
  SurfacePainter(table_, components_, *this, layout_.Font(), layout_.Scale()).Paint(surface, dc);
}

void Form::DropSurfaceCaches() noexcept {
  surfaces_.Drop(table_.size());
  for (std::size_t row = 0; row < components_.size(); ++row)
    if (components_[row].panel) ::InvalidateRect(Control(static_cast<int>(row)), nullptr, TRUE);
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
  LRESULT result = 0;
  return PanelMessage(kNoParent, message, w, l, result) ? result : Default(message, w, l);
}

}  // namespace mirelon::form::win32
