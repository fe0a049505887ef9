#include "form/win32/form.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <string>
#include <utility>

#include "base/app_error.h"
#include "form/win32/dpi.h"
#include "form/win32/error_display.h"
#include "form/win32/picture_button.h"
#include "form/win32/resource_picture.h"
#include "form/win32/window.h"
#include "picture/win32/bitmap_dc.h"

namespace mirelon::form {

namespace {

constexpr wchar_t kPanelClass[] = L"MirelonPanel";
constexpr int kFirstControlId = 100;
constexpr int kPictureButtonBottomMargin = 3;  // 96-DPI pixels below a button's picture

bool HasParentRow(const ControlSpec& entry) { return entry.parent != kNoParent; }

struct ThemeData {
  HTHEME theme;
  ThemeData(HWND hwnd, const wchar_t* classes)
      : theme(::IsAppThemed() ? ::OpenThemeData(hwnd, classes) : nullptr) {}
  ~ThemeData() {
    if (theme) ::CloseThemeData(theme);
  }
  explicit operator bool() const { return theme != nullptr; }
};

}  // namespace

// A page or a group box: a window of ours whose painting and whose
// children's notifications are the form's business.
class Form::Panel final : public WindowProcedure {
 public:
  Panel(Form& form, int row) : form_(form), row_(row) {}
  void Create(HWND parent, int id, const wchar_t* text) {
    // The text is painted by the form; as the window's own it names the
    // panel for accessibility tools.
    CreateHandle(WS_EX_CONTROLPARENT, kPanelClass, text ? text : L"",
                 WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, id);
  }
  ~Panel() override {
    if (HWND hwnd = Handle()) ::DestroyWindow(hwnd);
  }

 protected:
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override {
    bool handled = false;
    const LRESULT result = form_.SurfaceMessage(row_, message, w, l, handled);
    return handled ? result : Default(message, w, l);
  }

 private:
  Form& form_;
  int row_;
};

struct Form::Component {
  HWND hwnd = nullptr;                    // windowed kinds; panels own theirs
  std::unique_ptr<Panel> panel;           // pages and group boxes
  std::optional<win32::Picture> picture;  // images and picture buttons
  ButtonPicture onButton;                 // what a picture button paints
};

struct Form::SurfaceCache {
  win32::OwnedBitmap bitmap;  // the surface's background as painted
  win32::OwnedBrush brush;    // a pattern of it, for transparent children
};

Form::Form(LayoutTable table, Size client96) : table_(table), client96_(client96) {
  RegisterClass(kPanelClass, 0, nullptr);
}

Form::~Form() {
  // The components go with the window; a form that is still open closes.
  if (HWND hwnd = Handle()) ::DestroyWindow(hwnd);
}

HWND Form::Control(int row) const {
  const Component& c = components_.at(static_cast<std::size_t>(row));
  return c.panel ? c.panel->Handle() : c.hwnd;
}

void Form::CreateForm(const wchar_t* className, const wchar_t* caption, DWORD style,
                      DWORD exStyle, HWND owner, int dpi, Point position) {
  style_ = style;
  exStyle_ = exStyle;
  CreateHandle(exStyle, className, caption, style, position.x, position.y, 0, 0, owner);
  CreateComponents();
  ApplyLayout(dpi);
}

void Form::CreateComponents() {
  components_.resize(table_.size());
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    const int id = kFirstControlId + static_cast<int>(row);
    HWND parent = HasParentRow(entry) ? Control(entry.parent) : Handle();
    Component& c = components_[row];
    auto make = [&](const wchar_t* cls, DWORD style, DWORD exStyle = 0) {
      c.hwnd = ::CreateWindowExW(exStyle, cls, entry.text ? entry.text : L"",
                                 WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                                 nullptr);
      if (!c.hwnd) throw AppError(L"コンポーネント " + std::wstring(entry.name) + L" を作成できません");
    };
    switch (entry.kind) {
      case Kind::Label:
        make(WC_STATICW, SS_LEFTNOWORDWRAP | ((entry.flags & kNotify) ? SS_NOTIFY : 0));
        break;
      case Kind::Image:
        break;  // painted as part of its surface
      case Kind::PageControl:
        make(WC_TABCONTROLW, WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
        break;
      case Kind::Page:
        // A page lives inside the page control before it; its tab comes from its text.
        TabControl(Control(entry.parent)).AddTab(entry.text);
        [[fallthrough]];
      case Kind::GroupBox:
        c.panel = std::make_unique<Panel>(*this, static_cast<int>(row));
        c.panel->Create(parent, id, entry.text);
        if (entry.kind == Kind::GroupBox) ::ShowWindow(c.panel->Handle(), SW_SHOWNA);
        break;
      case Kind::CheckBox:
        make(WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP);
        break;
      case Kind::Edit:
        make(WC_EDITW, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
        break;
      case Kind::Button:
        make(WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP);
        break;
      case Kind::PictureButton:
        make(WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP);
        AttachPicture(c.hwnd, &c.onButton);
        break;
    }
  }
  if (PageControlRow() >= 0) ShowSelectedPage();
}

void Form::ApplyLayout(int dpi) {
  dpi_ = dpi;
  // The components keep using the old font until they are given the new
  // one; it goes only at the end.
  const win32::OwnedFont oldFont = std::exchange(font_, CreateFormFont(dpi));
  scale_ = LayoutScale(TextHeight(font_.get()));
  DropSurfaceCaches();
  LoadPictures();

  const Size outer = OuterSizeNow();
  ::SetWindowPos(Handle(), nullptr, 0, 0, outer.width, outer.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  LayOutComponents();
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

Size Form::OuterSizeNow() const {
  // The frame as the window itself has it: the system scales a window's
  // frame with the DPI it is shown at, which is the layout's but for a
  // program that lays itself out for a DPI the system has not given it.
  return OuterSize(scale_.Scale(client96_), style_, exStyle_, DpiFor(Handle()));
}

Rect Form::ScaledBounds(int row) const {
  const ControlSpec& entry = table_[static_cast<std::size_t>(row)];
  if (entry.kind == Kind::Page) return TabControl(Control(entry.parent)).DisplayArea();
  Rect bounds = scale_.Scale(entry.rect);
  if (entry.kind == Kind::Label) {
    // A label sizes itself to its text in the font it is shown in, so no
    // face or size of the system's Japanese glyphs ever clips it.
    HDC dc = ::GetDC(Handle());
    const HGDIOBJ old = ::SelectObject(dc, font_.get());
    RECT text{0, 0, 0, 0};
    ::DrawTextW(dc, entry.text, -1, &text, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
    ::SelectObject(dc, old);
    ::ReleaseDC(Handle(), dc);
    bounds.width = text.right;
    bounds.height = text.bottom;
  }
  return bounds;
}

void Form::LayOutComponents() {
  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    if (entry.kind == Kind::Image) continue;
    const Window control(Control(static_cast<int>(row)));
    control.SetFont(font_.get());
    // Pages last: their area depends on the page control's size and font.
    if (entry.kind != Kind::Page) control.Move(ScaledBounds(static_cast<int>(row)));
  }
  for (std::size_t row = 0; row < table_.size(); ++row)
    if (table_[row].kind == Kind::Page)
      Window(Control(static_cast<int>(row))).Move(ScaledBounds(static_cast<int>(row)));
  for (std::size_t row = 0; row < table_.size(); ++row) {
    Component& c = components_[row];
    if (table_[row].kind != Kind::PictureButton) continue;
    c.onButton = {c.picture ? &*c.picture : nullptr, scale_.Scale(kPictureButtonBottomMargin)};
    ::InvalidateRect(c.hwnd, nullptr, TRUE);
  }
}

void Form::LoadPictures() {
  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    if (entry.picture == 0) continue;
    components_[row].picture = ResourcePicture(entry.picture, scale_.Scale(entry.pictureSize),
                                               (entry.flags & kMagentaKey) != 0);
  }
}

int Form::RowOf(HWND control) const {
  for (std::size_t row = 0; row < components_.size(); ++row)
    if (control && Control(static_cast<int>(row)) == control) return static_cast<int>(row);
  return -1;
}

int Form::PageControlRow() const {
  for (std::size_t row = 0; row < table_.size(); ++row)
    if (table_[row].kind == Kind::PageControl) return static_cast<int>(row);
  return -1;
}

void Form::ShowSelectedPage() {
  const int pageControl = PageControlRow();
  const int selected = TabControl(Control(pageControl)).Selected();
  int index = 0;
  for (std::size_t row = 0; row < table_.size(); ++row) {
    if (table_[row].kind != Kind::Page || table_[row].parent != pageControl) continue;
    const HWND page = Control(static_cast<int>(row));
    if (index++ == selected) {
      ::SetWindowPos(page, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    } else {
      // Focus inside a page that goes away returns to the page control.
      if (HWND focus = ::GetFocus(); focus && ::IsChild(page, focus))
        ::SetFocus(Control(pageControl));
      ::ShowWindow(page, SW_HIDE);
    }
  }
}

void Form::FocusControl(int row) {
  const HWND control = Control(row);
  ::SetFocus(control);
  if (table_[static_cast<std::size_t>(row)].kind == Kind::Edit) Edit(control).SelectAll();
}

bool Form::HandleNavigationKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
  if (::GetKeyState(VK_MENU) < 0) return false;
  const bool back = ::GetKeyState(VK_SHIFT) < 0;
  if (::GetKeyState(VK_CONTROL) < 0) {  // Ctrl+Tab: the next page
    const int pageControl = PageControlRow();
    if (pageControl < 0) return true;
    const TabControl tabs(Control(pageControl));
    const int count = tabs.Count();
    if (count > 0) {
      tabs.Select((tabs.Selected() + (back ? count - 1 : 1)) % count);
      ShowSelectedPage();
    }
    return true;
  }
  const std::span<const int> order = TabOrder();
  if (order.empty()) return false;
  const HWND focus = ::GetFocus();
  const auto n = static_cast<int>(order.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (Control(order[i]) == focus) at = i;
  for (int step = 1; step <= n; ++step) {
    const int i = at < 0 ? (back ? n - step : step - 1) : ((at + (back ? -step : step)) % n + n) % n;
    const HWND candidate = Control(order[i]);
    if (::IsWindowVisible(candidate) && ::IsWindowEnabled(candidate)) {
      FocusControl(order[i]);
      return true;
    }
  }
  return true;
}

int Form::ShowModal(int focusRow) {
  // Every other window of the program waits, as the owner would alone.
  struct Disabled {
    std::vector<HWND> windows;
    static BOOL CALLBACK Collect(HWND hwnd, LPARAM list) {
      if (::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
      return TRUE;
    }
  } disabled;
  ::EnumThreadWindows(::GetCurrentThreadId(), &Disabled::Collect,
                      reinterpret_cast<LPARAM>(&disabled.windows));
  std::erase(disabled.windows, Handle());
  for (HWND w : disabled.windows) ::EnableWindow(w, FALSE);

  modalResult_ = 0;
  ::ShowWindow(Handle(), SW_SHOW);
  ::SetForegroundWindow(Handle());
  FocusControl(focusRow);
  MSG msg;
  while (modalResult_ == 0) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the outer loop
      break;
    }
    if (got < 0) break;
    bool handled = false;
    try {
      handled = PreTranslate(msg);
    } catch (...) {
      ReportCurrentException();
      handled = true;
    }
    if (handled) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  // Enabled again before the dialog hides, so activation returns to the owner.
  for (HWND w : disabled.windows)
    if (::IsWindow(w)) ::EnableWindow(w, TRUE);
  ::ShowWindow(Handle(), SW_HIDE);
  return modalResult_;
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
    case WM_SETCURSOR: {
      const int row = RowOf(reinterpret_cast<HWND>(w));
      if (row >= 0 && (table_[static_cast<std::size_t>(row)].flags & kHandCursor) &&
          LOWORD(l) == HTCLIENT) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    }
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
      DropSurfaceCaches();
      ::InvalidateRect(Handle(), nullptr, TRUE);
      break;
    default:
      break;
  }
  bool handled = false;
  const LRESULT result = SurfaceMessage(kNoParent, message, w, l, handled);
  return handled ? result : Default(message, w, l);
}

LRESULT Form::SurfaceMessage(int surface, UINT message, WPARAM w, LPARAM l, bool& handled) {
  handled = true;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HWND hwnd = SurfaceWindow(surface);
      HDC dc = ::BeginPaint(hwnd, &ps);
      if (HBITMAP background = SurfaceBitmap(surface)) {
        win32::BitmapDc source(dc, background);
        const RECT& r = ps.rcPaint;
        ::BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, source.get(), r.left,
                 r.top, SRCCOPY);
      }
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      // Themed children ask for the background behind them this way.
      if (HBITMAP background = SurfaceBitmap(surface)) {
        const Size size = Window(SurfaceWindow(surface)).ClientSize();
        win32::BitmapDc source(reinterpret_cast<HDC>(w), background);
        ::BitBlt(reinterpret_cast<HDC>(w), 0, 0, size.width, size.height, source.get(), 0, 0,
                 SRCCOPY);
      }
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const HDC dc = reinterpret_cast<HDC>(w);
      const HWND child = reinterpret_cast<HWND>(l);
      const int row = RowOf(child);
      ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
      if (row >= 0 && table_[static_cast<std::size_t>(row)].kind == Kind::Label &&
          !TransparentLabel(row)) {
        ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
      }
      ::SetBkMode(dc, TRANSPARENT);
      // The surface's own background, lined up with the child's place on it.
      const Rect at = Window(child).Bounds();
      ::SetBrushOrgEx(dc, -at.left, -at.top, nullptr);
      return reinterpret_cast<LRESULT>(SurfaceBrush(surface));
    }
    case WM_COMMAND:
      if (l != 0) {
        const int row = RowOf(reinterpret_cast<HWND>(l));
        if (row >= 0) OnControlCommand(row, HIWORD(w));
        return 0;
      }
      break;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(l);
      if (header->code == TCN_SELCHANGE && RowOf(header->hwndFrom) == PageControlRow()) {
        ShowSelectedPage();
        return 0;
      }
      break;
    }
    default:
      break;
  }
  handled = false;
  return 0;
}

HWND Form::SurfaceWindow(int surface) const {
  return surface == kNoParent ? Handle() : Control(surface);
}

void Form::DropSurfaceCaches() {
  surfaces_.clear();
  surfaces_.resize(table_.size() + 1);
  for (std::size_t row = 0; row < components_.size(); ++row)
    if (components_[row].panel) ::InvalidateRect(Control(static_cast<int>(row)), nullptr, TRUE);
}

HBITMAP Form::SurfaceBitmap(int surface) {
  SurfaceCache& cache = surfaces_.at(static_cast<std::size_t>(surface + 1));
  if (!cache.bitmap) {
    const HWND hwnd = SurfaceWindow(surface);
    const Size size = Window(hwnd).ClientSize();
    if (size.width <= 0 || size.height <= 0) return nullptr;
    // A DIB section: its pixels are this process's memory, whatever the
    // display is, and pictures blend onto it directly.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = -size.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    win32::OwnedBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) throw AppError(L"画面を描画するためのメモリがありません");
    {
      win32::BitmapDc dc(nullptr, bitmap.get());
      PaintSurface(surface, dc.get());
    }
    cache.bitmap = std::move(bitmap);
  }
  return cache.bitmap.get();
}

HBRUSH Form::SurfaceBrush(int surface) {
  SurfaceCache& cache = surfaces_.at(static_cast<std::size_t>(surface + 1));
  if (!cache.brush) {
    if (HBITMAP bitmap = SurfaceBitmap(surface))
      cache.brush.reset(::CreatePatternBrush(bitmap));
  }
  return cache.brush ? cache.brush.get() : ::GetSysColorBrush(COLOR_BTNFACE);
}

void Form::PaintSurface(int surface, HDC dc) {
  const HWND hwnd = SurfaceWindow(surface);
  const Size size = Window(hwnd).ClientSize();
  RECT all{0, 0, size.width, size.height};
  const Kind kind = surface == kNoParent ? Kind::Label : table_[static_cast<std::size_t>(surface)].kind;

  if (kind == Kind::Page) {
    ThemeData theme(hwnd, L"TAB");
    if (theme)
      ::DrawThemeBackground(theme.theme, dc, TABP_BODY, 0, &all, nullptr);
    else
      ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_BTNFACE));
  } else if (kind == Kind::GroupBox) {
    // What lies behind the group box on its parent, then the frame and caption.
    const int parent = table_[static_cast<std::size_t>(surface)].parent;
    const Rect at = Window(hwnd).Bounds();
    POINT old;
    ::OffsetViewportOrgEx(dc, -at.left, -at.top, &old);
    PaintSurface(parent, dc);
    ::SetViewportOrgEx(dc, old.x, old.y, nullptr);

    const std::wstring caption = table_[static_cast<std::size_t>(surface)].text;
    const HGDIOBJ oldFont = ::SelectObject(dc, font_.get());
    SIZE text{};
    ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    const int inset = scale_.Scale(8), gap = scale_.Scale(2);
    RECT frame{0, text.cy / 2, size.width, size.height};
    RECT label{inset, 0, inset + text.cx + 2 * gap, text.cy};
    const int saved = ::SaveDC(dc);
    ::ExcludeClipRect(dc, label.left, label.top, label.right, label.bottom);
    ThemeData theme(hwnd, L"BUTTON");
    if (theme)
      ::DrawThemeBackground(theme.theme, dc, BP_GROUPBOX, GBS_NORMAL, &frame, nullptr);
    else
      ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    ::RestoreDC(dc, saved);
    ::SetBkMode(dc, TRANSPARENT);
    COLORREF color = ::GetSysColor(COLOR_WINDOWTEXT);
    if (theme) ::GetThemeColor(theme.theme, BP_GROUPBOX, GBS_NORMAL, TMT_TEXTCOLOR, &color);
    ::SetTextColor(dc, color);
    ::TextOutW(dc, inset + gap, 0, caption.c_str(), static_cast<int>(caption.size()));
    ::SelectObject(dc, oldFont);
  } else {
    ::FillRect(dc, &all, ::GetSysColorBrush(COLOR_BTNFACE));
  }

  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    if (entry.kind == Kind::Image && entry.parent == surface && components_[row].picture) {
      const Rect at = scale_.Scale(entry.rect);
      components_[row].picture->Draw(dc, at.left, at.top);
    }
  }
}

}  // namespace mirelon::form
