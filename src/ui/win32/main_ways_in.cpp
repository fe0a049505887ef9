// The main window's ways in besides a drag: paths handed over by the
// command line or a second start, and the files copied in Explorer pasted
// with Ctrl+V. Each is queued as a drag's paths are and goes down the same
// road (ListDrop), so it lists exactly what a drag of the same items would.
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
  QueueListing(std::move(paths));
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

bool TMainForm::PasteKeyDown(WPARAM key, bool alt, bool repeat) {
  const bool paste = (key == 'V' && ::GetKeyState(VK_CONTROL) < 0) ||
                     (key == VK_INSERT && ::GetKeyState(VK_SHIFT) < 0);
  if (!paste || alt) return false;  // Alt stays with the window's own keys
  if (!repeat) PasteFiles();
  return true;
}

void TMainForm::PasteFiles() {
  if (!DropTarget(Handle())) return;
  // Our copy, read as a drag's drop is read; anything else on the
  // clipboard, or nothing, gives none and does nothing.
  const listing::win32::OwnedDrop copy = listing::win32::CopyClipboardDrop(Handle());
  if (copy) QueueListing(listing::win32::ReadDroppedPaths(copy.get()));
}

}  // namespace mirelon::ui::win32
