#pragma once
// The user's settings. Owned by the main window; the settings dialog edits
// them through a pointer.
#include <string>

namespace mirelon {

struct TSetting {
  std::wstring Folder;   // receives the listing files; no trailing "\" once checked
  std::wstring Editor;   // opens a saved listing; empty for none
  bool CopyClip = false; // also put the listing on the clipboard
};

}  // namespace mirelon
