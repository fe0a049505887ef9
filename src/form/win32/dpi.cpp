#include "form/win32/dpi.h"

#include <string>

#include "base/app_error.h"
#include "base/messages.h"
#include "win32/system_functions.h"
#include "win32/system_message.h"

namespace mirelon::form::win32 {

int DpiFor(HWND window) {
  const auto forWindow = mirelon::win32::Dpi().GetDpiForWindow;
  if (window && forWindow) {
    if (const UINT dpi = forWindow(window)) return static_cast<int>(dpi);
  }
  const mirelon::win32::WindowDc screen = mirelon::win32::GetWindowDc(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen.get().dc, LOGPIXELSY) : 0;
  return dpi > 0 ? dpi : kDesignDpi;
}

Size OuterSize(const Size& client, DWORD style, DWORD exStyle, int dpi) {
  const auto adjustForDpi = mirelon::win32::Dpi().AdjustWindowRectExForDpi;
  RECT r{0, 0, client.width, client.height};
  if (!adjustForDpi || !adjustForDpi(&r, style, FALSE, exStyle, static_cast<UINT>(dpi)))
    ::AdjustWindowRectEx(&r, style, FALSE, exStyle);
  return {r.right - r.left, r.bottom - r.top};
}

mirelon::win32::OwnedFont CreateFormFont(int dpi) {
  mirelon::win32::OwnedFont font(::CreateFontW(FontHeightForDpi(dpi), 0, 0, 0, FW_NORMAL, FALSE,
                                               FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                               DEFAULT_PITCH | FF_DONTCARE, L"Tahoma"));
  if (!font)
    throw base::AppError(
        base::Format(base::kCannotCreateFont, {mirelon::win32::SystemMessage(::GetLastError())}));
  return font;
}

int TextHeight(HFONT font) {
  const mirelon::win32::WindowDc screen = mirelon::win32::GetWindowDc(nullptr);
  SIZE size{};
  if (screen) {
    const HDC dc = screen.get().dc;
    const mirelon::win32::SelectedObject selected(dc, font);
    ::GetTextExtentPoint32W(dc, L"0", 1, &size);
  }
  return size.cy > 0 ? size.cy : kDesignTextHeight;
}

}  // namespace mirelon::form::win32
