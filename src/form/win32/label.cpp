/*
 * Draws a form's label and turns presses on it into STN_CLICKED for the parent. OnMessage receives
 * everything: painting goes to Paint, keys of a clickable label go to KeyMessage, and the mouse,
 * the keyboard and the posted kPress all end in Click. Click sends WM_COMMAND and returns only
 * when the parent has handled it. RegisterClass has to run before the first Create, which makes a
 * window of that class.
 */
#include "form/win32/label.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>
#include <utility>

#include "form/accessible_text.h"
#include "form/win32/accessible.h"
#include "form/win32/paint_scope.h"
#include "form/win32/program_names.h"
#include "form/win32/window.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {

namespace {
// Posted by the accessible object's default action: a click, once the
// caller has its answer.
constexpr UINT kPress = WM_USER;
// Windows' word for a button's default action, as a Japanese system says it.
constexpr wchar_t kPressAction[] = L"押す";
}  // namespace

void Label::RegisterClass() { WindowProcedure::RegisterClass(Names().labelClass, 0, nullptr); }

// The window starts with no size; LayoutCommit::LayOut later gives it its font, text offset and
// bounds.
void Label::Create(HWND parent, int id, const wchar_t* text, bool clickable) {
  // Set before the window is made, so messages that arrive during creation already see it.
  clickable_ = clickable;
  CreateHandle(0, Names().labelClass, text ? text : L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
               id);
}

void Label::Paint(HDC dc) noexcept {
  RECT client;
  ::GetClientRect(Handle(), &client);
  // The parent's colours and background, as a static control gets them.
  auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(::GetParent(Handle()), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(Handle())));
  // A parent that answers with no brush leaves the label on the button face colour.
  if (!brush) brush = ::GetSysColorBrush(COLOR_BTNFACE);
  ::FillRect(dc, &client, brush);
  const Window window(Handle());
  const std::wstring text = window.Text();
  const mirelon::win32::SelectedObject font(dc, font_);  // none yet: the system's
  UINT flags = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;
  // DT_HIDEPREFIX still swallows the "&" and leaves out only the underline.
  if (window.Send(WM_QUERYUISTATE) & UISF_HIDEACCEL) flags |= DT_HIDEPREFIX;
  // The text is shifted, while the background and focus rectangle keep the whole client area. Text
  // placed at 20 in a window that starts at 19 is drawn at 1.
  RECT textArea = client;
  ::OffsetRect(&textArea, textOffset_.x, textOffset_.y);
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textArea, flags);
  if (::GetFocus() == Handle() && !(window.Send(WM_QUERYUISTATE) & UISF_HIDEFOCUS))
    ::DrawFocusRect(dc, &client);
}

void Label::Click() {
  ::SendMessageW(::GetParent(Handle()), WM_COMMAND,
                 MAKEWPARAM(::GetDlgCtrlID(Handle()), STN_CLICKED),
                 reinterpret_cast<LPARAM>(Handle()));
}

LRESULT Label::KeyMessage(UINT message, WPARAM w, LPARAM l) {
  // Bit 30 says the key was already down, so holding Enter clicks once and its repeats are
  // swallowed.
  const bool repeated = (l & (1 << 30)) != 0;
  if (message == WM_KEYDOWN && w == VK_RETURN) {
    if (!repeated) Click();
    return 0;
  }
  if (message == WM_KEYDOWN && w == VK_SPACE) {
    spaceDown_ = true;
    return 0;
  }
  if (message == WM_KEYUP && w == VK_SPACE) {
    // A release counts only if Space also went down here: one pressed elsewhere before the focus
    // arrived does nothing. The flag is cleared before Click, because the parent's handler runs
    // inside that call.
    if (std::exchange(spaceDown_, false)) Click();
    return 0;
  }
  if (message == WM_CHAR && (w == L'\r' || w == L' ')) return 0;  // taken above
  // Keys not taken go to the parent unchanged, characters and Alt combinations included.
  return ::SendMessageW(::GetParent(Handle()), message, w, l);
}

LRESULT Label::OnMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_NCHITTEST:
      // HTTRANSPARENT passes the mouse on to the window beneath, so a label that is not clickable
      // gets no button messages from it.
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
      // The default handling comes first, as it stores the new text or hint state that the repaint
      // then reads.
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
      // Without the capture the press did not start here, or another window has taken the mouse
      // since, so the release is no click.
      if (::GetCapture() == Handle()) {
        ::ReleaseCapture();
        RECT client;
        ::GetClientRect(Handle(), &client);
        // The casts keep the sign: with the mouse held, a release left of or above the label has
        // negative coordinates, and 0xFFFB reads as -5.
        const POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
        if (::PtInRect(&client, at)) Click();
      }
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
      return clickable_ ? KeyMessage(message, w, l) : Default(message, w, l);
    case WM_SETFOCUS:
      ::NotifyWinEvent(EVENT_OBJECT_FOCUS, Handle(), OBJID_CLIENT, CHILDID_SELF);
      ::InvalidateRect(Handle(), nullptr, TRUE);
      return 0;
    case WM_KILLFOCUS:
      // Once the focus is gone the release of Space goes elsewhere; a flag left set would let a
      // later release click without a press.
      spaceDown_ = false;
      ::InvalidateRect(Handle(), nullptr, TRUE);
      return 0;
    case kPress:
      // Checked again: a dialog may have opened since it was posted.
      if (clickable_ && TakesInput(Handle())) Click();
      return 0;
    case WM_GETOBJECT: {
      const std::wstring text = Window(Handle()).Text();
      AccessibleAnswer answer;
      // The name leaves out the keyboard hint, which a clickable label reports apart, as its
      // shortcut.
      answer.name = CaptionWithoutHint(text);
      if (clickable_) {
        answer.role = ROLE_SYSTEM_PUSHBUTTON;
        answer.shortcut = CaptionShortcut(text);
        answer.defaultAction = kPressAction;
        answer.focusable = true;
        answer.pressMessage = kPress;
      } else {
        answer.role = ROLE_SYSTEM_STATICTEXT;
        answer.state = STATE_SYSTEM_READONLY;
      }
      // With no result from AnswerGetObject, the request gets the system's default answer.
      if (const auto result = AnswerGetObject(Handle(), w, l, std::move(answer))) return *result;
      return Default(message, w, l);
    }
    default:
      return Default(message, w, l);
  }
}

}  // namespace mirelon::form::win32
