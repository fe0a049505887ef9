#pragma once
// TMainForm: the program's one permanent window. A small drop target that
// owns the user's settings and the listing counter for its whole life,
// turns every drop into a listing, opens the settings dialog and the help,
// and saves the settings when it closes. This file is the unit MainUnit.
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "form/win32/form.h"
#include "setting/setting_store.h"
#include "setting/window_position.h"
#include "ui/main_layout.h"
#include "ui/path_handover.h"
#include "ui/win32/main_form_ports.h"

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

  const setting::SettingStore& Settings() const { return store_; }
  std::int32_t FileNo() const { return FFileNo; }

 protected:
  virtual void FormClose();
  virtual void FormKeyDown(WPARAM key, bool alt);
  virtual void LsettingClick() { ShowSettingDialog(); }
  virtual void LhelpClick() { ShowHelp(); }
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
  void ListHandedPaths();
  virtual void ShowSettingDialog();
  virtual void ShowHelp();
  setting::SettingStore& Store() { return store_; }

  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;
  void OnDestroyed(HWND former) override;
  void OnControlCommand(int row, int code) override;
  std::span<const int> TabOrder() const override { return main_form::kTabOrder; }
  bool TransparentLabel(int row) const override;
  bool DrawPicture(int row) const override;
  // Whether the system's high-contrast mode is on, as the system says;
  // tests set it, as Wine always says off.
  virtual bool HighContrast() const;

 private:
  // A saved place where no part of the title bar would be on any monitor
  // (one since unplugged, say) opens inside the work area of the nearest
  // monitor instead, so the window can be found. Any other saved place,
  // partly off screen or not, stays exactly as it was saved.
  void KeepTitleBarReachable();

  MainFormPorts ports_;
  setting::SettingStore store_;  // FExeName, FExeDir, the defaults, FSetting, FRunEditor
  std::int32_t FFileNo = 1;
  // Posted to itself: the handed paths are listed from the message loop,
  // after whoever handed them has had its answer.
  static constexpr UINT kListHandedPaths = WM_APP + 1;
  HandoverJoiner handover_;                       // second starts' handovers in parts
  std::deque<std::vector<std::wstring>> handed_;  // each a drop still to list
  bool handedPosted_ = false;                     // kListHandedPaths on its way
  void PostHandedPaths();
};

}  // namespace mirelon::ui::win32
