/*
 * Ties a window to its C++ object. CreateHandle hands the object over as the creation parameter,
 * Procedure stores it in the window at WM_NCCREATE, and from then on messages go through it to
 * OnMessage. Messages outside that span get the system's default handling. RegisterClass must have
 * run for a class name before windows of that class can be driven this way.
 */
#include "form/win32/window_procedure.h"

#include <string>
#include <utility>

#include "base/app_error.h"
#include "base/messages.h"
#include "form/win32/error_display.h"
#include "win32/system_message.h"

namespace mirelon::form::win32 {

void WindowProcedure::RegisterClass(const wchar_t* className, UINT style, HBRUSH background,
                                    HICON icon, HICON smallIcon) {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // A class name already registered keeps its first style, brush and icons; those passed later are
  // ignored.
  if (::GetClassInfoExW(instance, className, &existing)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = &WindowProcedure::Procedure;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = className;
  wc.hIcon = icon;
  wc.hIconSm = smallIcon;
  if (!::RegisterClassExW(&wc))
    throw base::AppError(base::Format(
        base::kCannotRegisterClass, {className, mirelon::win32::SystemMessage(::GetLastError())}));
}

HWND WindowProcedure::CreateHandle(DWORD exStyle, const wchar_t* className, const wchar_t* text,
                                   DWORD style, int x, int y, int width, int height, HWND parent,
                                   int id) {
  // With WS_CHILD the system reads the menu parameter as the child's id. Any other window gets no
  // menu, and id is ignored.
  HMENU menu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)) : nullptr;
  HWND hwnd = ::CreateWindowExW(exStyle, className, text, style, x, y, width, height, parent, menu,
                                ::GetModuleHandleW(nullptr), this);
  if (!hwnd)
    throw base::AppError(
        base::Format(base::kCannotCreateWindow, {mirelon::win32::SystemMessage(::GetLastError())}));
  return hwnd;
}

void WindowProcedure::DestroyOwnWindow() noexcept {
  if (!hwnd_) return;
  // Both links are cut first because DestroyWindow sends its messages before it returns. Finding
  // no object, Procedure passes them to DefWindowProcW instead of calling virtual functions on an
  // object being destroyed.
  const HWND hwnd = std::exchange(hwnd_, nullptr);
  ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  ::DestroyWindow(hwnd);
}

LRESULT CALLBACK WindowProcedure::Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<WindowProcedure*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    self = static_cast<WindowProcedure*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    // Set here, not from CreateWindowExW's result, so that Handle() and Default() already work for
    // the messages sent during creation.
    self->hwnd_ = hwnd;
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  if (!self) return ::DefWindowProcW(hwnd, message, w, l);
  try {
    if (message == WM_NCDESTROY) {
      ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      const LRESULT result = ::DefWindowProcW(hwnd, message, w, l);
      self->hwnd_ = nullptr;
      // Called last, with the result held in a local, since self is not used afterwards. OnMessage
      // never receives WM_NCDESTROY.
      self->OnDestroyed(hwnd);
      return result;
    }
    return self->OnMessage(message, w, l);
  } catch (...) {
    ReportCurrentException();
    // As the answer to WM_NCCREATE, 0 makes the creation fail; to WM_CREATE, it lets the creation
    // go on.
    return 0;
  }
}

}  // namespace mirelon::form::win32
