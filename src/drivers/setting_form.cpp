// setting_form: shows the settings dialog on a record given on the command
// line, for tests and screenshots; not shipped.
//
//   setting_form.exe [--folder TEXT] [--editor TEXT] [--clip 0|1]
//                  [--encoding 0|1] [--order 0|1] [--subfolders 0|1]
//                  [--format 0|1|2] [--size 0|1] [--modified 0|1] [--created 0|1]
//                  [--attributes 0|1] [--fullpath 0|1] [--totals 0|1]
//                  [--kinds 0|1|2] [--hidden 0|1] [--include TEXT] [--exclude TEXT]
//                  [--owner LEFT,TOP,WIDTH,HEIGHT] [--fail HANDLER]
//
// A plain window titled "setting_form owner" stands in for the main window.
// Errors go to standard output as "error: <message>" lines instead of a
// message box. --fail makes one handler (folder, editor, ok) raise an error
// instead of doing its work. Once the dialog has closed, prints (UTF-8):
//   result=<1|2>                  (1: OK, 2: Cancel or the title-bar close)
//   Folder=<text>  Editor=<text>  CopyClip=<0|1>
//   Encoding=<0|1>  Order=<0|1>  Subfolders=<0|1>
//   Format=<0..2>  Size= Modified= Created= Attributes= FullPath= Totals=<0|1>
//   Kinds=<0..2>  SkipHidden=<0|1>  Include=<text>  Exclude=<text>
//                      (the settings OK handed back, or those given after Cancel)
//   dpi=<n> textheight=<n> window=<l,t,w,h> client=<w,h>
//   <component>=<l,t,w,h> for every windowed component, in the dialog's
//   client coordinates, and <page>_tab=<l,t,w,h> for the tab of every page
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>

#include "base/app_error.h"
#include "form/win32/error_display.h"
#include "setting/win32/setting_existence.h"
#include "ui/win32/setting_form.h"
#include "win32/controls_context.h"
#include "win32/unique_handle.h"

namespace {

using namespace mirelon;

void Print(const std::wstring& line) {
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), bytes.data(), n,
                        nullptr, nullptr);
  bytes += '\n';
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

class PrintingDisplay final : public form::win32::ErrorDisplay {
 public:
  void ShowError(const std::wstring& message) override { Print(L"error: " + message); }
};

class DriverForm final : public ui::win32::TSettingForm {
 public:
  DriverForm(HWND owner, const setting::TSetting& setting, setting::ExistenceChecks& existence,
             std::wstring fail)
      : TSettingForm(owner, setting, existence), fail_(std::move(fail)) {}
  void BBTNfolderClick() override { Fail(L"folder"), TSettingForm::BBTNfolderClick(); }
  void BBTNeditorClick() override { Fail(L"editor"), TSettingForm::BBTNeditorClick(); }
  void BTNokClick() override { Fail(L"ok"), TSettingForm::BTNokClick(); }

 private:
  void Fail(const wchar_t* handler) const {
    if (fail_ == handler) throw base::AppError(std::wstring(L"テストのエラー ") + handler);
  }
  std::wstring fail_;
};

std::wstring RectText(const RECT& r) {
  return std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," +
         std::to_wstring(r.right - r.left) + L"," + std::to_wstring(r.bottom - r.top);
}

// "1" and "2" as numbers, anything else 0.
int Choice(const std::wstring& value) { return value == L"2" ? 2 : value == L"1" ? 1 : 0; }

LRESULT CALLBACK OwnerProcedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  return ::DefWindowProcW(hwnd, message, w, l);
}

int Run(int argc, wchar_t** argv) {
  setting::TSetting setting;
  RECT owner{100, 100, 100 + 186, 100 + 94};
  std::wstring fail;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::wstring arg = argv[i], value = argv[i + 1];
    if (arg == L"--folder")
      setting.Folder = value;
    else if (arg == L"--editor")
      setting.Editor = value;
    else if (arg == L"--clip")
      setting.CopyClip = value == L"1";
    else if (arg == L"--encoding")
      setting.Encoding =
          value == L"1" ? setting::ListingEncoding::kUtf8 : setting::ListingEncoding::kShiftJis;
    else if (arg == L"--order")
      setting.Order =
          value == L"1" ? setting::ListingOrder::kExplorer : setting::ListingOrder::kFileSystem;
    else if (arg == L"--subfolders")
      setting.Subfolders = value == L"1";
    else if (arg == L"--format")
      setting.Format = static_cast<setting::ListingFormat>(Choice(value));
    else if (arg == L"--size")
      setting.Size = value == L"1";
    else if (arg == L"--modified")
      setting.Modified = value == L"1";
    else if (arg == L"--created")
      setting.Created = value == L"1";
    else if (arg == L"--attributes")
      setting.Attributes = value == L"1";
    else if (arg == L"--fullpath")
      setting.FullPath = value == L"1";
    else if (arg == L"--totals")
      setting.Totals = value == L"1";
    else if (arg == L"--kinds")
      setting.Kinds = static_cast<setting::ListingKinds>(Choice(value));
    else if (arg == L"--hidden")
      setting.SkipHidden = value == L"1";
    else if (arg == L"--include")
      setting.Include = value;
    else if (arg == L"--exclude")
      setting.Exclude = value;
    else if (arg == L"--fail")
      fail = value;
    else if (arg == L"--owner") {
      int l = 0, t = 0, w = 0, h = 0;
      if (std::swscanf(value.c_str(), L"%d,%d,%d,%d", &l, &t, &w, &h) != 4) return 2;
      owner = {l, t, l + w, t + h};
    } else {
      return 2;
    }
  }

  PrintingDisplay display;
  form::win32::SetErrorDisplay(&display);

  WNDCLASSW wc{};
  wc.lpfnWndProc = &OwnerProcedure;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = L"SettingDlgOwner";
  ::RegisterClassW(&wc);
  win32::OwnedWindow ownerWindow(::CreateWindowExW(
      0, wc.lpszClassName, L"setting_form owner", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
      owner.left, owner.top, owner.right - owner.left, owner.bottom - owner.top, nullptr, nullptr,
      wc.hInstance, nullptr));
  ::ShowWindow(ownerWindow.get(), SW_SHOW);

  setting::win32::SystemExistenceChecks existence;
  // Common controls 6 for the dialog's life, as TMainForm::ShowSettingDialog has them.
  const win32::ControlsScope controls;
  DriverForm dialog(ownerWindow.get(), setting, existence, fail);
  form::win32::ShowingErrors([&] { dialog.FormCreate(); });
  const std::optional<setting::TSetting> edited = dialog.ShowModal();
  if (edited) setting = *edited;

  Print(L"result=" + std::wstring(edited ? L"1" : L"2"));
  Print(L"Folder=" + setting.Folder);
  Print(L"Editor=" + setting.Editor);
  Print(L"CopyClip=" + std::wstring(setting.CopyClip ? L"1" : L"0"));
  Print(L"Encoding=" + std::to_wstring(static_cast<int>(setting.Encoding)));
  Print(L"Order=" + std::to_wstring(static_cast<int>(setting.Order)));
  Print(L"Subfolders=" + std::wstring(setting.Subfolders ? L"1" : L"0"));
  auto bit = [](bool on) { return std::wstring(on ? L"1" : L"0"); };
  Print(L"Format=" + std::to_wstring(static_cast<int>(setting.Format)));
  Print(L"Size=" + bit(setting.Size));
  Print(L"Modified=" + bit(setting.Modified));
  Print(L"Created=" + bit(setting.Created));
  Print(L"Attributes=" + bit(setting.Attributes));
  Print(L"FullPath=" + bit(setting.FullPath));
  Print(L"Totals=" + bit(setting.Totals));
  Print(L"Kinds=" + std::to_wstring(static_cast<int>(setting.Kinds)));
  Print(L"SkipHidden=" + bit(setting.SkipHidden));
  Print(L"Include=" + setting.Include);
  Print(L"Exclude=" + setting.Exclude);
  RECT window, client;
  ::GetWindowRect(dialog.Handle(), &window);
  ::GetClientRect(dialog.Handle(), &client);
  Print(L"dpi=" + std::to_wstring(dialog.Dpi()) + L" textheight=" +
        std::to_wstring(dialog.Scale().TextHeight()) + L" window=" + RectText(window) +
        L" client=" + std::to_wstring(client.right) + L"," + std::to_wstring(client.bottom));
  for (std::size_t row = 0; row < dialog.Table().size(); ++row) {
    const form::ControlSpec& entry = dialog.Table()[row];
    if (entry.kind == form::Kind::Image) continue;
    RECT r;
    ::GetWindowRect(dialog.Control(static_cast<int>(row)), &r);
    ::MapWindowPoints(HWND_DESKTOP, dialog.Handle(), reinterpret_cast<POINT*>(&r), 2);
    Print(std::wstring(entry.name) + L"=" + RectText(r));
  }
  int tab = 0;
  for (const form::ControlSpec& entry : dialog.Table()) {
    if (entry.kind != form::Kind::Page) continue;
    const HWND tabs = dialog.Control(entry.parent);
    RECT r{};
    ::SendMessageW(tabs, TCM_GETITEMRECT, tab++, reinterpret_cast<LPARAM>(&r));
    ::MapWindowPoints(tabs, dialog.Handle(), reinterpret_cast<POINT*>(&r), 2);
    Print(std::wstring(entry.name) + L"_tab=" + RectText(r));
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  try {
    return Run(argc, argv);
  } catch (const base::AppError& e) {
    Print(L"fatal: " + e.Message());
    return 1;
  }
}
