// Both windows at 96, 120 and 144 DPI: every caption fits inside its
// control, measured with the control's own font, and every control lies
// inside its parent's client area. Japanese captions are where this breaks:
// their width depends on the face the system links to Tahoma.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "app/system_parts.h"
#include "form/win32/form.h"
#include "setting/win32/setting_existence.h"
#include "support/recording_display.h"
#include "support/temp_tree.h"
#include "ui/win32/main_form.h"
#include "ui/win32/setting_form.h"
#include "win32/controls_context.h"
#include "win32/unique_handle.h"

namespace mirelon::ui {
namespace {

using form::Kind;

constexpr int kDpis[] = {96, 120, 144};

// The form laid out for dpi, as the system has it move there.
void MoveToDpi(const form::win32::Form& form, int dpi) {
  SIZE size{};
  ASSERT_TRUE(
      ::SendMessageW(form.Handle(), WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size)));
  RECT suggested{40, 40, 40 + size.cx, 40 + size.cy};
  ::SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
  ASSERT_EQ(form.Dpi(), dpi);
}

// The caption's size in font, with the "&" of its keyboard hint taken out.
SIZE TextSize(HFONT font, const wchar_t* text) {
  const HDC dc = ::GetDC(nullptr);
  const HGDIOBJ old = ::SelectObject(dc, font);
  RECT r{0, 0, 0, 0};
  ::DrawTextW(dc, text, -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
  ::SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  return {r.right, r.bottom};
}

RECT InParent(HWND control) {
  RECT r;
  ::GetWindowRect(control, &r);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void ExpectEverythingFits(const form::win32::Form& form) {
  const form::LayoutScale& scale = form.Scale();
  for (std::size_t row = 0; row < form.Table().size(); ++row) {
    const form::ControlSpec& entry = form.Table()[row];
    SCOPED_TRACE(entry.name);
    if (entry.kind == Kind::Image) {
      // Painted on its parent: inside the parent's client area.
      const HWND parent =
          entry.parent == form::kNoParent ? form.Handle() : form.Control(entry.parent);
      RECT client;
      ::GetClientRect(parent, &client);
      const form::Rect r = scale.Scale(entry.rect);
      EXPECT_LE(r.Right(), client.right);
      EXPECT_LE(r.Bottom(), client.bottom);
      continue;
    }
    const HWND control = form.Control(static_cast<int>(row));
    RECT parent, bounds = InParent(control);
    ::GetClientRect(::GetParent(control), &parent);
    EXPECT_GE(bounds.left, 0);
    EXPECT_GE(bounds.top, 0);
    EXPECT_LE(bounds.right, parent.right);
    EXPECT_LE(bounds.bottom, parent.bottom);
    if (!entry.text || !*entry.text) continue;

    // Panels (pages, group boxes) are painted in the form's font.
    HFONT font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    if (!font) font = form.Font();
    const SIZE text = TextSize(font, entry.text);
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    switch (entry.kind) {
      case Kind::Label:
        EXPECT_LE(text.cx, width);
        EXPECT_LE(text.cy, height);
        break;
      case Kind::Button:
        // The face's edge on both sides.
        EXPECT_LE(text.cx + 2 * scale.Scale(3), width);
        EXPECT_LE(text.cy, height);
        break;
      case Kind::CheckBox:
      case Kind::RadioButton:
        // The box and the gap after it.
        EXPECT_LE(scale.Scale(13) + scale.Scale(4) + text.cx, width);
        EXPECT_LE(text.cy, height);
        break;
      case Kind::GroupBox:
        // Inset, then the caption between two gaps, then the frame's corner.
        EXPECT_LE(scale.Scale(8) + scale.Scale(2) * 2 + text.cx + scale.Scale(8), width);
        break;
      case Kind::Page: {
        // Its tab: the text inside the tab, the tab inside the page control.
        const HWND tabs = form.Control(entry.parent);
        int index = 0;  // the pages of the same page control before this one
        for (std::size_t before = 0; before < row; ++before)
          if (form.Table()[before].kind == Kind::Page &&
              form.Table()[before].parent == entry.parent)
            ++index;
        RECT tab{}, strip;
        ASSERT_TRUE(::SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab)));
        ::GetClientRect(tabs, &strip);
        EXPECT_LE(text.cx, tab.right - tab.left);
        EXPECT_LE(tab.right, strip.right);
        break;
      }
      default:
        break;
    }
  }
}

class TextFit : public ::testing::Test {
 protected:
  tests::RecordingDisplay display_;
  tests::TempTree tree_;
};

TEST_F(TextFit, MainWindowAtEveryDpi) {
  app::SystemParts parts;
  win32::MainFormPorts ports = parts.Ports();
  ports.exeName = tree_ / L"Mirelon.exe";
  win32::TMainForm form(ports);
  for (int dpi : kDpis) {
    SCOPED_TRACE(dpi);
    MoveToDpi(form, dpi);
    ExpectEverythingFits(form);
  }
  EXPECT_TRUE(display_.messages.empty());
}

TEST_F(TextFit, SettingsDialogAtEveryDpi) {
  const mirelon::win32::OwnedWindow owner(::CreateWindowExW(
      0, L"STATIC", L"owner", WS_POPUP, 100, 100, 186, 94, nullptr, nullptr, nullptr, nullptr));
  setting::TSetting setting;
  setting::win32::SystemExistenceChecks existence;
  const mirelon::win32::ControlsScope controls;
  win32::TSettingForm dialog(owner.get(), setting, existence);
  for (int dpi : kDpis) {
    SCOPED_TRACE(dpi);
    MoveToDpi(dialog, dpi);
    ExpectEverythingFits(dialog);
  }
  EXPECT_TRUE(display_.messages.empty());
}

}  // namespace
}  // namespace mirelon::ui
