#pragma once
// TMainForm: the program's one permanent window. A small drop target that
// owns the user's settings and the listing counter for its whole life,
// turns every drop into a listing, opens the settings dialog and the help,
// and saves the settings when it closes. This file is the unit MainUnit.
// A listing asks the file system on
// a worker thread, one at a time, while this window's thread goes on
// answering its messages; the window delivers each listing itself.
#include <windows.h>
#include <shellapi.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "form/win32/form.h"
#include "listing/listing_queue.h"
#include "listing/listing_worker.h"
#include "setting/setting_store.h"
#include "setting/window_position.h"
#include "ui/main_layout.h"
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
  bool Idle() const { return !worker_.Busy() && queue_.Empty(); }

  std::int32_t FileNo() const { return FFileNo; }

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
  setting::SettingStore& Store() { return store_; }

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

  // The listings: every way in queues its paths, and NextListing, run
  // from the message loop, delivers the one that ended and starts the next
  // while the window takes input (not while a dialog or an error box has
  // it disabled: WM_ENABLE brings it back).
  void QueueListing(std::vector<std::wstring> paths);
  void PostNextListing();
  void NextListing();
  void StartListing(std::vector<std::wstring> paths);
  // Closing: the running listing stops, delivering nothing, and those
  // waiting are dropped.
  void StopListings() noexcept;
  void OnProgressTimer();
  void EndProgress() noexcept;
  void RefreshCursor() const noexcept;
  RECT CountArea() const;

  MainFormPorts ports_;
  setting::SettingStore store_;  // the program's paths, the defaults and the user's settings
  std::int32_t FFileNo = 1;
  HandoverJoiner handover_;  // second starts' handovers in parts
  // The latest help launch: cleared before each launch; it holds the
  // viewer's process when that launch started one.
  struct HelpLaunch {
    mirelon::win32::KernelHandle process;
  };
  HelpLaunch HelpExecInfo;
  // Posted to itself: the queue moves on from the message loop, after
  // whoever handed paths over has had its answer.
  static constexpr UINT kNextListing = WM_APP + 1;
  // Posted by the worker as a listing ends.
  static constexpr UINT kListingEnded = WM_APP + 2;
  static constexpr UINT_PTR kProgressTimer = 1;
  listing::ListingQueue queue_;
  bool nextPosted_ = false;  // kNextListing on its way
  // The settings as they were when the running listing began.
  setting::TSetting listingSetting_;
  bool listingRunsEditor_ = false;
  std::chrono::steady_clock::time_point listingStarted_;
  bool progressShown_ = false;
  std::size_t shownCount_ = 0;
  // Last, so that it stops, and waits for, a running listing before any
  // of what that listing uses goes.
  listing::ListingWorker worker_{[this] { ::PostMessageW(Handle(), kListingEnded, 0, 0); }};
};

}  // namespace mirelon::ui::win32
