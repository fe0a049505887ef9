#pragma once
// TMainForm: the program's one permanent window. A small drop target that
// owns the user's settings and its listings (with their counter) for its
// whole life, turns every drop into a listing, opens the settings dialog
// and the help, and saves the settings when it closes. This file is the
// unit MainUnit. A drop's listing runs its road in DropListings
// (listing/drop_listings.h), on a worker thread beside this window's; the
// window turns its messages into that road's calls, paints its progress and
// lends it the settings as each listing starts.
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <string>
#include <vector>

#include "form/win32/form.h"
#include "listing/drop_listings.h"
#include "listing/listing_worker.h"
#include "listing/steady_clock.h"
#include "setting/setting_store.h"
#include "setting/window_position.h"
#include "ui/main_form/layout.h"
#include "ui/path_handover.h"
#include "ui/win32/main_form_ports.h"
#include "win32/unique_handle.h"

namespace mirelon::ui::win32 {

class TMainForm : public form::win32::Form, public setting::WindowPosition {
 public:
  // Construction: the window is made, still hidden, at the top-left
  // corner, with the defaults fixed. FormCreate is the caller's next step.
  explicit TMainForm(const MainFormPorts& ports);

  // Loads and checks the settings (which places the still hidden window)
  // and registers the window as a drop target. An error leaves the rest
  // undone and reaches the error display.
  virtual void FormCreate();

  // The window's left and top as the settings keep them: those of the
  // restored window while it is minimised.
  std::int32_t Left() const override;
  std::int32_t Top() const override;
  void SetLeft(std::int32_t left) override;
  void SetTop(std::int32_t top) override;

  // Paths handed over other than by a drag (the command line, a second
  // start): kept, and listed as one drop of them, in the order they came,
  // once the window takes drops (not while a dialog or an error box has it
  // disabled). False, with nothing kept, when paths is empty or the window
  // is no drop target.
  bool HandPaths(std::vector<std::wstring> paths);

  // No listing runs, and none waits for its turn.
  bool Idle() const { return listings_.Idle(); }

  std::int32_t FileNo() const { return listings_.FileNo(); }

 protected:
  virtual void FormClose();
  virtual void FormKeyDown(WPARAM key, bool alt);
  virtual void LsettingClick() { ShowSettingDialog(); }
  virtual void LhelpClick() { ShowHelp(); }
  // Takes the drop's paths and releases it; they are listed in turn.
  void WMDropFiles(HDROP drop);
  // Ctrl+V or Shift+Insert, with anything but Alt held (alt: as the key
  // message or the keyboard's state says, as for the system's accelerators):
  // the files on the clipboard, as one drop; a repeat of the key does
  // nothing more. True when key was taken as one of them.
  bool PasteKeyDown(WPARAM key, bool alt, bool repeat);
  void PasteFiles();
  // A second start's WM_COPYDATA: true when it was a handover, or a part of
  // one, and kept. A handover in parts is listed once its last part is in.
  bool ReceiveHandover(const COPYDATASTRUCT* data);
  virtual void ShowSettingDialog();
  virtual void ShowHelp();
  // Settings as the dialog's OK hands them back: they replace the window's
  // and are checked (CheckSetting), taking effect from the next listing
  // on; the file is written on close.
  void ApplySetting(setting::TSetting setting);

  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;
  void OnDestroyed(HWND former) override;
  void OnControlCommand(int row, int code) override;
  std::span<const int> TabOrder() const override { return main_form::kTabOrder; }
  bool TransparentLabel(int row) const override;
  bool DrawPicture(int row) const override;
  void PaintOverSurface(int surface, HDC dc) noexcept override;
  // Whether the system's high-contrast mode is on, as the system says;
  // tests set it, as Wine always says off.
  virtual bool HighContrast() const;

 private:
  // A saved place where no part of the title bar would be on any monitor
  // (one since unplugged, say) opens inside the work area of the nearest
  // monitor instead, so the window can be found. Any other saved place,
  // partly off screen or not, stays exactly as it was saved.
  void KeepTitleBarReachable();

  // The listings: every way in queues its paths; the road's calls are
  // made through Listings, which then shows what changed of the progress
  // (the count, the cursor, the timer), also when the call raised an error.
  void QueueListing(std::vector<std::wstring> paths);
  template <class Call>
  void Listings(Call call);
  void FollowProgress(const listing::DropListings::Progress& before) noexcept;
  void RefreshCursor() const noexcept;
  RECT CountArea() const;

  MainFormPorts ports_;
  setting::SettingStore store_;  // the program's paths, the defaults and the user's settings
  HandoverJoiner handover_;      // second starts' handovers in parts
  // The latest help launch: cleared before each launch; it holds the
  // viewer's process when that launch started one.
  struct HelpLaunch {
    mirelon::win32::KernelHandle process;
  };
  HelpLaunch HelpExecInfo;
  // Posted to itself, by the listings' road (also from its worker, as a
  // listing ends): the road moves on from the message loop, after whoever
  // handed paths over has had its answer.
  static constexpr UINT kNextListing = WM_APP + 1;
  static constexpr UINT_PTR kProgressTimer = 1;
  bool timerSet_ = false;
  listing::ThreadWorker worker_;
  listing::SystemSteadyClock clock_;
  // Last: it lets a running listing go before anything it was lent goes.
  listing::DropListings listings_;
};

}  // namespace mirelon::ui::win32
