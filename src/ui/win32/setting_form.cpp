#include "ui/win32/setting_form.h"

#include <commdlg.h>
#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

#include "base/app_error.h"
#include "base/messages.h"
#include "form/win32/dpi.h"
#include "form/win32/window.h"
#include "win32/com.h"
#include "win32/system_functions.h"
#include "win32/system_message.h"
#include "win32/unique_handle.h"

namespace mirelon::ui::win32 {

using namespace setting_form;

namespace {

constexpr wchar_t kClassName[] = L"TSettingForm";
constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;
// A dialog border: not resizable, no minimise or maximise box.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// The system's file-open dialog. comdlg32 is bound on first use: loaded at
// start-up it would cost the program a quarter of its start (measured under
// Wine), for a dialog most runs never open.
BOOL ShowOpenFileDialog(OPENFILENAMEW* ofn) {
  mirelon::win32::UseCom();  // the chooser hosts the shell's views and extensions
  const auto getOpenFileName = mirelon::win32::Dialogs().GetOpenFileNameW;
  if (!getOpenFileName)
    throw base::AppError(
        base::Format(base::kCannotOpenChooser, {mirelon::win32::SystemMessage(::GetLastError())}));
  return getOpenFileName(ofn);
}

// Released by shell32's own ILFree, so that ole32 need not be loaded for it
// (shell32 is, since it made the list).
void FreeItemIdList(PIDLIST_ABSOLUTE list) noexcept {
  if (const auto release = mirelon::win32::Shell().ILFree) release(list);
}
using ItemIdList = mirelon::win32::UniqueAny<PIDLIST_ABSOLUTE, FreeItemIdList>;

struct BrowseStart {
  std::wstring folder;  // empty: nothing pre-selected
  HWND centreOn;        // the window whose monitor the browser is centred on
};

// Called by the shell: nothing in it can throw, and nothing may leave it.
int CALLBACK BrowseCallback(HWND browser, UINT message, LPARAM, LPARAM data) noexcept {
  if (message != BFFM_INITIALIZED) return 0;
  const auto* start = reinterpret_cast<const BrowseStart*>(data);
  if (!start->folder.empty())
    ::SendMessageW(browser, BFFM_SETSELECTIONW, TRUE,
                   reinterpret_cast<LPARAM>(start->folder.c_str()));
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT r;
  if (::GetMonitorInfoW(::MonitorFromWindow(start->centreOn, MONITOR_DEFAULTTONEAREST), &monitor) &&
      ::GetWindowRect(browser, &r)) {
    const RECT& area = monitor.rcWork;
    const int x = area.left + ((area.right - area.left) - (r.right - r.left)) / 2;
    const int y = area.top + ((area.bottom - area.top) - (r.bottom - r.top)) / 2;
    ::SetWindowPos(browser, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return 0;
}

}  // namespace

TSettingForm::TSettingForm(HWND owner, const setting::TSetting& setting,
                           setting::ExistenceChecks& existence)
    : Form(kLayout, kClientSize, kStyle, kExStyle),
      owner_(owner),
      existence_(existence),
      edits_(setting) {
  RegisterClass(kClassName, CS_DBLCLKS, nullptr);
  // Made where it will show, laid out for that screen's DPI (the owner's),
  // so that it never starts on another screen and moves.
  const int dpi = form::win32::DpiFor(owner);
  CreateForm(kClassName, kCaption, owner, dpi, Place(ScaledOuterSize(dpi)));
  // The system menu of a dialog: move and close only.
  if (HMENU menu = ::GetSystemMenu(Handle(), FALSE)) {
    for (UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
      ::DeleteMenu(menu, command, MF_BYCOMMAND);
  }
}

form::Point TSettingForm::Place(form::Size outer) const {
  RECT owner{};
  if (!owner_ || !::GetWindowRect(owner_, &owner)) return {0, 0};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoW(::MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor))
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
  const RECT& work = monitor.rcWork;
  return form::CentredOn(
      {owner.left, owner.top, owner.right - owner.left, owner.bottom - owner.top}, outer,
      {work.left, work.top, work.right - work.left, work.bottom - work.top},
      {::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN)});
}

std::optional<setting::TSetting> TSettingForm::ShowModal() {
  if (Form::ShowModal(PageControl1) != kModalOk) return std::nullopt;
  return edits_.FSetting;
}

void TSettingForm::FormCreate() {
  const setting::TSetting& shown = edits_.FSetting;
  form::win32::CheckBox(Control(Cclip)).SetChecked(shown.CopyClip);
  form::win32::Window(Control(Efolder)).SetText(shown.Folder);
  form::win32::Window(Control(Eeditor)).SetText(shown.Editor);
  const bool utf8 = shown.Encoding == setting::ListingEncoding::kUtf8;
  form::win32::CheckBox(Control(RBshiftjis)).SetChecked(!utf8);
  form::win32::CheckBox(Control(RButf8)).SetChecked(utf8);
  const bool explorer = shown.Order == setting::ListingOrder::kExplorer;
  form::win32::CheckBox(Control(RBfilesystem)).SetChecked(!explorer);
  form::win32::CheckBox(Control(RBexplorer)).SetChecked(explorer);
  form::win32::CheckBox(Control(Csubfolders)).SetChecked(shown.Subfolders);

  const TableChoices table = TableChoices::Of(shown);
  auto check = [&](int row, bool on) { form::win32::CheckBox(Control(row)).SetChecked(on); };
  check(RBtext, table.format == setting::ListingFormat::kText);
  check(RBtsv, table.format == setting::ListingFormat::kTsv);
  check(RBcsv, table.format == setting::ListingFormat::kCsv);
  check(Csize, table.size);
  check(Cmodified, table.modified);
  check(Ccreated, table.created);
  check(Cattributes, table.attributes);
  check(Cfullpath, table.fullPath);
  check(Ctotals, table.totals);
  check(RBboth, table.kinds == setting::ListingKinds::kBoth);
  check(RBfiles, table.kinds == setting::ListingKinds::kFilesOnly);
  check(RBfolders, table.kinds == setting::ListingKinds::kFoldersOnly);
  check(Chidden, table.skipHidden);
  form::win32::Window(Control(Einclude)).SetText(table.include);
  form::win32::Window(Control(Eexclude)).SetText(table.exclude);
}

TableChoices TSettingForm::TableShown() const {
  auto checked = [&](int row) { return form::win32::CheckBox(Control(row)).Checked(); };
  TableChoices shown;
  shown.format = checked(RBtsv)   ? setting::ListingFormat::kTsv
                 : checked(RBcsv) ? setting::ListingFormat::kCsv
                                  : setting::ListingFormat::kText;
  shown.size = checked(Csize);
  shown.modified = checked(Cmodified);
  shown.created = checked(Ccreated);
  shown.attributes = checked(Cattributes);
  shown.fullPath = checked(Cfullpath);
  shown.totals = checked(Ctotals);
  shown.kinds = checked(RBfiles)     ? setting::ListingKinds::kFilesOnly
                : checked(RBfolders) ? setting::ListingKinds::kFoldersOnly
                                     : setting::ListingKinds::kBoth;
  shown.skipHidden = checked(Chidden);
  shown.include = form::win32::Window(Control(Einclude)).Text();
  shown.exclude = form::win32::Window(Control(Eexclude)).Text();
  return shown;
}

void TSettingForm::BTNokClick() {
  edits_.Store(
      form::win32::Window(Control(Efolder)).Text(), form::win32::Window(Control(Eeditor)).Text(),
      form::win32::CheckBox(Control(Cclip)).Checked(),
      form::win32::CheckBox(Control(RButf8)).Checked() ? setting::ListingEncoding::kUtf8
                                                       : setting::ListingEncoding::kShiftJis,
      form::win32::CheckBox(Control(RBexplorer)).Checked() ? setting::ListingOrder::kExplorer
                                                           : setting::ListingOrder::kFileSystem,
      form::win32::CheckBox(Control(Csubfolders)).Checked());
  edits_.StoreTable(TableShown());
  EndModal(kModalOk);
}

void TSettingForm::BTNcancelClick() { EndModal(kModalCancel); }

void TSettingForm::BBTNfolderClick() {
  const form::win32::Window edit(Control(Efolder));
  BrowseStart start{edit.Text(), owner_ ? owner_ : Handle()};
  // The same test as the settings' check of a folder.
  if (!existence_.FolderExists(start.folder)) start.folder.clear();

  const mirelon::win32::ShellFunctions& shell = mirelon::win32::Shell();
  // No shell32: as if the browser were cancelled, the text stays.
  if (!shell.SHBrowseForFolderW) return;
  mirelon::win32::UseCom();  // the browser's newer style needs it
  BROWSEINFOW info{};
  info.hwndOwner = Handle();
  info.lpszTitle = kBrowsePrompt;
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  info.lpfn = &BrowseCallback;
  info.lParam = reinterpret_cast<LPARAM>(&start);
  const ItemIdList chosen(shell.SHBrowseForFolderW(&info));
  if (!chosen) return;  // cancelled: the text stays
  std::vector<wchar_t> path(32768, L'\0');
  if (shell.SHGetPathFromIDListEx(chosen.get(), path.data(), static_cast<DWORD>(path.size()),
                                  GPFIDL_DEFAULT))
    edit.SetText(path.data());
}

void TSettingForm::BBTNeditorClick() {
  std::vector<wchar_t> file(32768, L'\0');
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = Handle();
  ofn.lpstrFilter = kChooserFilter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrTitle = kChooserTitle;
  // A file that does not exist is accepted; CheckSetting deals with it.
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
  if (ShowOpenFileDialog(&ofn)) form::win32::Window(Control(Eeditor)).SetText(file.data());
}

void TSettingForm::OnControlCommand(int row, int code) {
  if (code != BN_CLICKED) return;
  switch (row) {
    case BTNok:
      BTNokClick();
      break;
    case BTNcancel:
      BTNcancelClick();
      break;
    case BBTNfolder:
      BBTNfolderClick();
      break;
    case BBTNeditor:
      BBTNeditorClick();
      break;
    default:
      break;
  }
}

bool TSettingForm::IsOurs(HWND hwnd) const { return hwnd == Handle() || ::IsChild(Handle(), hwnd); }

bool TSettingForm::PreTranslate(const MSG& msg) {
  if (!IsOurs(msg.hwnd)) return false;
  if (HandleNavigationKey(msg)) return true;
  const bool shift = ::GetKeyState(VK_SHIFT) < 0, control = ::GetKeyState(VK_CONTROL) < 0,
             alt = ::GetKeyState(VK_MENU) < 0;
  const HWND focus = ::GetFocus();
  auto focusIs = [&](std::initializer_list<int> rows) {
    for (int row : rows)
      if (Control(row) == focus) return true;
    return false;
  };
  auto click = [&](int row) { form::win32::Button(Control(row)).Click(); };

  switch (msg.message) {
    case WM_KEYDOWN:
      // Neither button is the default or the cancel button: Esc does
      // nothing, and Enter presses only the button that has the focus.
      // Swallowed whole, so no edit beeps at them.
      if (msg.wParam == VK_ESCAPE) return true;
      if (msg.wParam == VK_RETURN) {
        if (!shift && !control && !alt && focusIs({BTNok, BTNcancel, BBTNfolder, BBTNeditor}))
          click(RowOf(focus));
        return true;
      }
      break;
    case WM_SYSKEYDOWN:
      if (msg.wParam == 'O') return click(BTNok), true;
      if (msg.wParam == 'C') return click(BTNcancel), true;
      if (HandleAccessKey(msg)) return true;
      break;
    case WM_SYSCHAR:
      // Alt with a letter that names nothing: the system would beep.
      return msg.wParam != L' ';
    case WM_CHAR:
      // On the check boxes and the buttons, where no text is typed, the plain
      // letters act as Alt+letter; nowhere else (the tab strip, which has
      // the focus when the dialog opens, included).
      if (focusIs({Cclip, Csubfolders, Csize, Cmodified, Ccreated, Cattributes, Cfullpath, Ctotals,
                   Chidden, BTNok, BTNcancel, BBTNfolder, BBTNeditor})) {
        if (msg.wParam == L'o' || msg.wParam == L'O') return click(BTNok), true;
        if (msg.wParam == L'c' || msg.wParam == L'C') return click(BTNcancel), true;
      }
      break;
    default:
      break;
  }
  return false;
}

LRESULT TSettingForm::OnMessage(UINT message, WPARAM w, LPARAM l) {
  if (message == WM_CLOSE) {  // the title-bar close: Cancel
    FormClose();
    EndModal(kModalCancel);
    return 0;
  }
  return Form::OnMessage(message, w, l);
}

}  // namespace mirelon::ui::win32
