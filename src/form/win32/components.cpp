#include "form/win32/components.h"

#include <commctrl.h>

#include <string>

#include "base/app_error.h"
#include "base/messages.h"
#include "form/win32/accessible.h"
#include "form/win32/program_names.h"
#include "form/win32/window.h"
#include "win32/system_functions.h"

namespace mirelon::form::win32 {

namespace {
constexpr int kFirstControlId = 100;
}  // namespace

void Panel::RegisterClass() { WindowProcedure::RegisterClass(Names().panelClass, 0, nullptr); }

void Panel::Create(HWND parent, int id, const wchar_t* text) {
  // The text is painted by the form; as the window's own it names the
  // panel for accessibility tools.
  CreateHandle(WS_EX_CONTROLPARENT, Names().panelClass, text ? text : L"",
               WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, id);
}

LRESULT Panel::OnMessage(UINT message, WPARAM w, LPARAM l) {
  LRESULT result = 0;
  return to_.PanelMessage(row_, message, w, l, result) ? result : Default(message, w, l);
}

Components::Components(LayoutTable table) : table_(table) {
  Panel::RegisterClass();
  Label::RegisterClass();
}

HWND Components::Control(int row) const {
  const Component& c = rows_.at(static_cast<std::size_t>(row));
  if (c.panel) return c.panel->Handle();
  return c.label ? c.label->Handle() : c.hwnd;
}

int Components::RowOf(HWND control) const {
  for (std::size_t row = 0; row < rows_.size(); ++row)
    if (control && Control(static_cast<int>(row)) == control) return static_cast<int>(row);
  return -1;
}

void Components::Create(HWND form, PanelMessages& panels) {
  // The system's controls come from comctl32, loaded for the first form
  // that has any; labels, images and panels are the form's own.
  for (const ControlSpec& entry : table_) {
    if (entry.kind == Kind::Label || entry.kind == Kind::Image || entry.kind == Kind::Page ||
        entry.kind == Kind::GroupBox)
      continue;
    if (const auto init = mirelon::win32::Controls().InitCommonControlsEx) {
      INITCOMMONCONTROLSEX controls{sizeof controls,
                                    ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
      init(&controls);
    }
    break;
  }
  rows_.resize(table_.size());
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    const int id = kFirstControlId + static_cast<int>(row);
    HWND parent = entry.parent != kNoParent ? Control(entry.parent) : form;
    Component& c = rows_[row];
    auto make = [&](const wchar_t* cls, DWORD style, DWORD exStyle = 0) {
      c.hwnd = ::CreateWindowExW(
          exStyle, cls, entry.text ? entry.text : L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
          parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
      if (!c.hwnd) throw base::AppError(base::Format(base::kCannotCreateComponent, {entry.name}));
    };
    switch (entry.kind) {
      case Kind::Label:
        c.label = std::make_unique<Label>();
        c.label->Create(parent, id, entry.text, (entry.flags & kNotify) != 0);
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
        c.panel = std::make_unique<Panel>(panels, static_cast<int>(row));
        c.panel->Create(parent, id, entry.text);
        if (entry.kind == Kind::GroupBox) ::ShowWindow(c.panel->Handle(), SW_SHOWNA);
        break;
      case Kind::CheckBox:
        make(WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP);
        break;
      case Kind::RadioButton:
        // The system clears the other choices of a group up to the next
        // sibling that starts one; the table's groups start that way.
        make(WC_BUTTONW,
             BS_AUTORADIOBUTTON | WS_TABSTOP |
                 (RadioGroupOf(table_, static_cast<int>(row)).first == static_cast<int>(row)
                      ? WS_GROUP
                      : 0));
        break;
      case Kind::Edit:
        make(WC_EDITW, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
        // Its text is what the user typed: an edit in a group box is named
        // by the box's caption, as a label before it would name it.
        if (entry.parent != kNoParent &&
            table_[static_cast<std::size_t>(entry.parent)].kind == Kind::GroupBox)
          NameForAssistiveTechnology(c.hwnd, table_[static_cast<std::size_t>(entry.parent)].text);
        break;
      case Kind::Button:
        make(WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP);
        break;
      case Kind::PictureButton:
        // A bitmap button without a bitmap: its caption is not drawn, yet
        // names it for assistive technology; the picture is ours.
        make(WC_BUTTONW, BS_PUSHBUTTON | BS_BITMAP | WS_TABSTOP);
        AttachPicture(c.hwnd, &c.onButton);
        break;
    }
  }
  if (PageControlRow() >= 0) ShowSelectedPage();
  CreateTooltips(form);
}

void Components::CreateTooltips(HWND form) {
  // The same words tell a mouse user what a picture button does.
  for (std::size_t row = 0; row < table_.size(); ++row) {
    const ControlSpec& entry = table_[row];
    if (entry.kind != Kind::PictureButton || !entry.text || !*entry.text) continue;
    if (!tooltips_) {
      tooltips_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr));
      if (!tooltips_) return;  // the buttons are still named; no tip shows
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = form;
    tool.uId = reinterpret_cast<UINT_PTR>(Control(static_cast<int>(row)));
    tool.lpszText = const_cast<wchar_t*>(entry.text);
    ::SendMessageW(tooltips_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

int Components::PageControlRow() const {
  for (std::size_t row = 0; row < table_.size(); ++row)
    if (table_[row].kind == Kind::PageControl) return static_cast<int>(row);
  return -1;
}

void Components::ShowSelectedPage() {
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

void Components::SelectNextPage(bool back) {
  const int pageControl = PageControlRow();
  if (pageControl < 0) return;
  const TabControl tabs(Control(pageControl));
  const int count = tabs.Count();
  if (count <= 0) return;
  tabs.Select((tabs.Selected() + (back ? count - 1 : 1)) % count);
  ShowSelectedPage();
}

}  // namespace mirelon::form::win32
