#include "ui/win32/main_form.h"

#include <optional>
#include <string>
#include <utility>

#include "form/win32/dpi.h"
#include "form/win32/error_display.h"
#include "listing/listing_output.h"
#include "listing/win32/drop_listing.h"
#include "listing/win32/dropped_paths.h"
#include "ui/main_form/background.h"
#include "ui/main_form/layout.h"
#include "ui/main_form/listing_progress.h"
#include "ui/narrow_names.h"
#include "ui/win32/setting_form.h"
#include "win32/com.h"
#include "win32/controls_context.h"
#include "win32/system_functions.h"

namespace mirelon::ui::win32 {

using namespace main_form;

namespace {

// A single fixed border, the system menu and the minimise box only.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
constexpr wchar_t kHelpFileName[] = L"Mirelon.chm";
// Bits of a key message's lParam.
constexpr LPARAM kAltHeld = LPARAM{1} << 29;
constexpr LPARAM kRepeated = LPARAM{1} << 30;

// Where a minimised window would be restored to, in screen coordinates
// (the placement is kept relative to the work area).
RECT RestoredRect(HWND hwnd) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  ::GetWindowPlacement(hwnd, &placement);
  RECT r = placement.rcNormalPosition;
  if (!(::GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (::GetMonitorInfoW(::MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor))
      ::OffsetRect(&r, monitor.rcWork.left - monitor.rcMonitor.left,
                   monitor.rcWork.top - monitor.rcMonitor.top);
  }
  return r;
}

RECT CurrentRect(HWND hwnd) {
  if (::IsIconic(hwnd)) return RestoredRect(hwnd);
  RECT r{};
  ::GetWindowRect(hwnd, &r);
  return r;
}

// The left and top the settings set, given the still hidden window in one
// move as this goes (also when the load stopped half-way), where its own
// SetLeft and SetTop make a move each: under Wine each is a round to the
// window server and the display.
class OneMove final : public setting::WindowPosition {
 public:
  explicit OneMove(setting::WindowPosition& window, HWND hwnd) : window_(window), hwnd_(hwnd) {}
  OneMove(const OneMove&) = delete;
  OneMove& operator=(const OneMove&) = delete;
  ~OneMove() {
    if (left_ || top_)
      ::SetWindowPos(hwnd_, nullptr, left_.value_or(window_.Left()), top_.value_or(window_.Top()),
                     0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  std::int32_t Left() const override { return left_.value_or(window_.Left()); }
  std::int32_t Top() const override { return top_.value_or(window_.Top()); }
  void SetLeft(std::int32_t left) override { left_ = left; }
  void SetTop(std::int32_t top) override { top_ = top; }

 private:
  setting::WindowPosition& window_;
  HWND hwnd_;
  std::optional<std::int32_t> left_, top_;
};

}  // namespace

TMainForm::TMainForm(const MainFormPorts& ports)
    : Form(kLayout, kClientSize, kStyle, kExStyle),
      ports_(ports),
      store_(ports.exeName, ports.defaultFolder, ports.profiles, ports.existence),
      listings_(store_,
                std::make_shared<listing::win32::SharedDropLister>(ports.fileSystem, ports.collator,
                                                                   ports.explorerOrder),
                {[this] { return ::PostMessageW(Handle(), kNextListing, 0, 0) != FALSE; },
                 [this] { return ports_.delivery(Handle()); }},
                worker_, clock_, main_form::kProgressDelay) {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  RegisterClass(kClassName, CS_DBLCLKS, ::GetSysColorBrush(COLOR_BTNFACE),
                ::LoadIconW(instance, MAKEINTRESOURCEW(1)),
                static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                ::GetSystemMetrics(SM_CXSMICON),
                                                ::GetSystemMetrics(SM_CYSMICON), 0)));
  CreateForm(kClassName, kCaption, nullptr, form::win32::DpiFor(nullptr), {0, 0});
  form::win32::MessageBoxDisplay().SetOwner(Handle());
}

void TMainForm::OnDestroyed(HWND former) {
  // Error boxes from now on have no owner rather than a window that is gone.
  if (form::win32::MessageBoxDisplay().Owner() == former)
    form::win32::MessageBoxDisplay().SetOwner(nullptr);
}

void TMainForm::FormCreate() {
  {
    OneMove place(*this, Handle());
    store_.LoadSetting(place);
  }
  store_.CheckSetting();
  // Placed on a screen of another DPI: laid out for that one before it
  // shows, or as it is when that layout cannot be made.
  if (const int dpi = form::win32::DpiFor(Handle()); dpi != Dpi()) FollowDpi(dpi);
  KeepTitleBarReachable();
  // A drop target, as DragAcceptFiles makes it, without loading shell32
  // before the first paint for that one style bit: the drops' own calls
  // load it when the first drop comes.
  ::SetWindowLongW(Handle(), GWL_EXSTYLE,
                   ::GetWindowLongW(Handle(), GWL_EXSTYLE) | WS_EX_ACCEPTFILES);
}

void TMainForm::KeepTitleBarReachable() {
  RECT window{};
  POINT client{0, 0};
  if (!::GetWindowRect(Handle(), &window) || !::ClientToScreen(Handle(), &client)) return;
  const RECT titleBar{window.left, window.top, window.right, client.y};
  if (::MonitorFromRect(&titleBar, MONITOR_DEFAULTTONULL)) return;  // as saved
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoW(::MonitorFromRect(&window, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT& work = monitor.rcWork;
  const form::Point at = form::KeptInside(
      {window.left, window.top}, {window.right - window.left, window.bottom - window.top},
      {work.left, work.top, work.right - work.left, work.bottom - work.top});
  ::SetWindowPos(Handle(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::int32_t TMainForm::Left() const { return CurrentRect(Handle()).left; }
std::int32_t TMainForm::Top() const { return CurrentRect(Handle()).top; }

void TMainForm::SetLeft(std::int32_t left) {
  ::SetWindowPos(Handle(), nullptr, left, Top(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TMainForm::SetTop(std::int32_t top) {
  ::SetWindowPos(Handle(), nullptr, Left(), top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TMainForm::WMDropFiles(HDROP dropHandle) {
  listing::win32::OwnedDrop drop(dropHandle);
  std::vector<std::wstring> paths = listing::win32::ReadDroppedPaths(drop.get());
  drop.reset();  // released before anything is listed
  QueueListing(std::move(paths));
}

void TMainForm::QueueListing(std::vector<std::wstring> paths) {
  Listings([&] { listings_.Arrive(std::move(paths)); });
}

template <class Call>
void TMainForm::Listings(Call call) {
  const listing::DropListings::Progress before = listings_.Shown();
  try {
    call();
  } catch (...) {
    FollowProgress(before);
    throw;
  }
  FollowProgress(before);
}

void TMainForm::FollowProgress(const listing::DropListings::Progress& before) noexcept {
  // The timer looks at the count and finds an end whose wake-up was lost,
  // for as long as a listing is not delivered.
  if (listings_.Running() != timerSet_) {
    if (listings_.Running())
      timerSet_ = ::SetTimer(Handle(), kProgressTimer, main_form::kProgressPeriodMs, nullptr) != 0;
    else
      timerSet_ = !::KillTimer(Handle(), kProgressTimer);
  }
  const listing::DropListings::Progress now = listings_.Shown();
  if (now == before) return;
  const RECT area = CountArea();
  ::InvalidateRect(Handle(), &area, FALSE);
  if (now.shown != before.shown) RefreshCursor();
}

void TMainForm::RefreshCursor() const noexcept {
  // The pointer need not move for its shape to follow the listing.
  POINT at{};
  if (!::GetCursorPos(&at)) return;
  const HWND under = ::WindowFromPoint(at);
  if (under && (under == Handle() || ::IsChild(Handle(), under)))
    ::SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

RECT TMainForm::CountArea() const {
  const form::Rect r = Scale().Scale(main_form::kCountArea);
  return {r.left, r.top, r.Right(), r.Bottom()};
}

void TMainForm::PaintOverSurface(int surface, HDC dc) noexcept {
  const listing::DropListings::Progress progress = listings_.Shown();
  if (surface != form::kNoParent || !progress.shown) return;
  try {
    const std::wstring text = main_form::ListedCountText(progress.count);
    RECT area = CountArea();
    const mirelon::win32::SavedDc saved(dc);
    ::SelectObject(dc, Font());
    // The labels' colour, over what the labels stand on: readable by the
    // same rule that decides whether the picture is drawn at all.
    ::SetTextColor(dc, LabelTextColour());
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  } catch (...) {
    // no memory for the text: the count waits for the next paint
  }
}

void TMainForm::FormKeyDown(WPARAM key, bool alt) {
  if (!alt) return;
  if (key == 'S')
    ShowSettingDialog();
  else if (key == 'H')
    ShowHelp();
}

void TMainForm::ShowSettingDialog() {
  std::optional<setting::TSetting> edited;
  {
    // Common controls 6 for the dialog's whole life, the folder browser
    // and file chooser it opens included.
    const mirelon::win32::ControlsScope controls;
    TSettingForm dialog(Handle(), store_.FSetting, ports_.existence);
    form::win32::ShowingErrors([&] { dialog.FormCreate(); });  // the dialog shows all the same
    edited = dialog.ShowModal();
  }
  if (edited) ApplySetting(std::move(*edited));  // the file is written only on close
}

void TMainForm::ApplySetting(setting::TSetting setting) {
  store_.FSetting = std::move(setting);
  store_.CheckSetting();
}

void TMainForm::ShowHelp() {
  if (::FindWindowA(nullptr, kHelpWindowTitle)) return;  // already open; not brought forward
  HelpExecInfo = {};
  // The help beside the program, by its full path: a Mirelon.chm in
  // whatever folder happens to be current is never the one opened.
  const std::wstring file = store_.FExeDir + kHelpFileName;
  mirelon::win32::UseCom();  // the shell may hand the launch to its extensions
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpVerb = L"open";
  info.lpFile = file.c_str();
  info.nShow = SW_SHOWDEFAULT;
  // The outcome is the shell's to report; without shell32 nothing opens.
  if (const auto execute = mirelon::win32::Shell().ShellExecuteExW) execute(&info);
  HelpExecInfo.process.reset(info.hProcess);
}

void TMainForm::FormClose() {
  store_.SaveSetting(*this);
  if (HelpExecInfo.process) {
    if (HWND help = ::FindWindowA(nullptr, kHelpWindowTitle)) ::PostMessageA(help, WM_CLOSE, 0, 0);
  }
}

bool TMainForm::TransparentLabel(int row) const {
  // Lhelp is drawn on the button face where the system draws no styles.
  return row != Lhelp || mirelon::win32::AppThemed();
}

bool TMainForm::DrawPicture(int row) const {
  // Ibg goes where it would hide the labels drawn over it; then the
  // window is the plain button face, as the system's other windows are.
  if (row != Ibg) return true;
  const COLORREF text = LabelTextColour();
  return main_form::DrawsBackgroundPicture(HighContrast(),
                                           {GetRValue(text), GetGValue(text), GetBValue(text)});
}

bool TMainForm::HighContrast() const {
  HIGHCONTRASTW state{};
  state.cbSize = sizeof state;
  return ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof state, &state, 0) &&
         (state.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

void TMainForm::OnControlCommand(int row, int code) {
  if (code != STN_CLICKED) return;
  if (row == Lsetting)
    LsettingClick();
  else if (row == Lhelp)
    LhelpClick();
}

LRESULT TMainForm::OnMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_DROPFILES:
      WMDropFiles(reinterpret_cast<HDROP>(w));
      return 0;
    case WM_SETCURSOR:
      if (listings_.Shown().shown && LOWORD(l) == HTCLIENT) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_APPSTARTING));
        return TRUE;
      }
      break;
    case WM_TIMER:
      if (w != kProgressTimer) break;
      Listings([&] { listings_.Tick(::IsWindowEnabled(Handle()) != FALSE); });
      return 0;
    case WM_KEYDOWN:
      if (w == VK_ESCAPE) {
        // The running listing stops and delivers nothing; those waiting go
        // on. Delivery runs on this thread, so once it has begun an Esc is
        // read only after it, too late to change anything.
        listings_.Cancel();
        return 0;
      }
      [[fallthrough]];
    case WM_SYSKEYDOWN: {
      // Alt as the key message reports it, whatever else is held. Ctrl+Alt+S
      // and AltGr+S come as WM_KEYDOWN (Ctrl is down), but report Alt in it
      // as Alt+S does, and open the dialog the same way.
      const bool alt = (l & kAltHeld) != 0;
      // A key held down repeats: one listing, one editor and one help launch
      // for each press, not one for each repeat. (Alt+S opens a modal
      // dialog, which takes the repeats itself.)
      const bool repeat = (l & kRepeated) != 0;
      if (w == 'S' || w == 'H') {
        if (!(repeat && w == 'H')) FormKeyDown(w, alt);
        return 0;
      }
      if (PasteKeyDown(w, alt || ::GetKeyState(VK_MENU) < 0, repeat)) return 0;
      break;
    }
    case WM_SYSCHAR:
      // Alt with a letter: no menu answers it, and the system would beep.
      if (w != L' ') return 0;
      break;
    case WM_COPYDATA:
      return ReceiveHandover(reinterpret_cast<const COPYDATASTRUCT*>(l));
    case kNextListing:
      // A dialog or an error box has the window disabled, and no drop
      // reaches it then either: the listings wait for WM_ENABLE.
      Listings([&] { listings_.Wake(::IsWindowEnabled(Handle()) != FALSE); });
      return 0;
    case WM_ENABLE:
      if (w) listings_.Resume();  // a dialog or an error box has gone
      break;
    case WM_CLOSE:
      // A listing stuck in the file system is let go, not waited for: the
      // window closes at once and the process ends without it.
      FormClose();  // an error here leaves the window open, listing on
      Listings([&] { listings_.Stop(); });
      ::DestroyWindow(Handle());
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The session ends without a close: the settings are saved all the
      // same. A refused write cannot keep the session open; it is dropped.
      if (w) {
        try {
          FormClose();
        } catch (...) {
        }
        Listings([&] { listings_.Stop(); });
      }
      return 0;
    case WM_DESTROY:
      // However the window goes, no listing is delivered after it.
      Listings([&] { listings_.Stop(); });
      ::PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return Form::OnMessage(message, w, l);
}

}  // namespace mirelon::ui::win32
