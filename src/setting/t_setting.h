#pragma once
// The user's settings. Owned by the main window; the settings dialog edits
// them through a pointer.
#include <string>
#include <string_view>

namespace mirelon {

// The editor used when none is configured: a bare name, which the listing's
// editor start takes from the system folder.
inline constexpr std::wstring_view kDefaultEditor = L"notepad.exe";

struct TSetting {
  std::wstring Folder;   // receives the listing files; no trailing "\" once checked
  std::wstring Editor;   // opens a saved listing; empty for none
  bool CopyClip = false; // also put the listing on the clipboard
};

}  // namespace mirelon
