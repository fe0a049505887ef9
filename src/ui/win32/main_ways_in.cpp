// The main window's ways in besides a drag: paths handed over by the
// command line or a second start, and the files copied in Explorer pasted
// with Ctrl+V. Each becomes a drop built or copied as the shell builds one
// and goes down the drop's own road (WMDropFiles), so it lists exactly what
// a drag of the same items would.
#include <utility>

#include "listing/win32/clipboard_drop.h"
#include "listing/win32/dropped_paths.h"
#include "ui/path_handover.h"
#include "ui/win32/main_form.h"

namespace mirelon::ui::win32 {

namespace {

// The window takes drops: FormCreate registered it (an error there leaves it
// unregistered, and then it takes none of these either).
bool DropTarget(HWND hwnd) {
  return (::GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
}

}  // namespace

bool TMainForm::HandPaths(std::vector<std::wstring> paths) {
  if (paths.empty() || !DropTarget(Handle())) return false;
  handed_.push_back(std::move(paths));
  PostHandedPaths();
  return true;
}

bool TMainForm::ReceiveHandover(const COPYDATASTRUCT* data) {
  // Any process may send this: what is not exactly a handover is ignored.
  // A window that takes no drops takes no part either: its sender learns at
  // once that nothing will be listed.
  if (!data || !DropTarget(Handle())) return false;
  auto taken = handover_.Take(data->dwData, data->lpData, data->cbData);
  // Copied; the sender has its answer before anything is listed.
  return taken.paths.empty() ? taken.kept : HandPaths(std::move(taken.paths));
}

void TMainForm::PostHandedPaths() {
  if (handedPosted_ || handed_.empty()) return;
  handedPosted_ = ::PostMessageW(Handle(), kListHandedPaths, 0, 0) != FALSE;
}

void TMainForm::ListHandedPaths() {
  handedPosted_ = false;
  // A dialog or an error box has the window disabled, and no drop reaches it
  // then either: the paths wait for WM_ENABLE.
  if (handed_.empty() || !::IsWindowEnabled(Handle())) return;
  const std::vector<std::wstring> paths = std::move(handed_.front());
  handed_.pop_front();
  PostHandedPaths();  // the next, even when this one ends in an error
  // In UTF-8 a drop of UTF-16, which keeps every name the paths hold.
  const bool wide = store_.FSetting.Encoding == setting::ListingEncoding::kUtf8;
  WMDropFiles((wide ? listing::win32::MakeWideDrop(paths) : listing::win32::MakeNarrowDrop(paths)).release());
}

bool TMainForm::PasteKeyDown(WPARAM key, bool alt, bool repeat) {
  const bool paste = (key == 'V' && ::GetKeyState(VK_CONTROL) < 0) ||
                     (key == VK_INSERT && ::GetKeyState(VK_SHIFT) < 0);
  if (!paste || alt) return false;  // Alt stays with the window's own keys
  if (!repeat) PasteFiles();
  return true;
}

void TMainForm::PasteFiles() {
  if (!DropTarget(Handle())) return;
  // Our copy, which the drop's road releases; anything else on the
  // clipboard, or nothing, gives none and does nothing.
  listing::win32::OwnedDrop copy = listing::win32::CopyClipboardDrop(Handle());
  if (copy) WMDropFiles(copy.release());
}

}  // namespace mirelon::ui::win32
