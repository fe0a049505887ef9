#pragma once
// The user's settings. Owned by the main window; the settings dialog edits
// them through a pointer.
#include <string>
#include <string_view>

namespace mirelon::setting {

// The editor used when none is configured: a bare name, which the listing's
// editor start takes from the system folder.
inline constexpr std::wstring_view kDefaultEditor = L"notepad.exe";

// How a listing file is written: in the system's narrow code page
// (Shift_JIS on a Japanese Windows), or as UTF-8 with a byte-order mark, which
// spells every name.
enum class ListingEncoding { kShiftJis = 0, kUtf8 = 1 };
// The order inside each block: as the file system yields the entries (the
// loose files sorted by the locale), or as Explorer sorts them.
enum class ListingOrder { kFileSystem = 0, kExplorer = 1 };

struct TSetting {
  std::wstring Folder;    // receives the listing files; no trailing "\" once checked
  std::wstring Editor;    // opens a saved listing; empty for none
  bool CopyClip = false;  // also put the listing on the clipboard
  // The output settings, each off by default: with them a drop gives the
  // same bytes as a program that has none.
  ListingEncoding Encoding = ListingEncoding::kShiftJis;
  ListingOrder Order = ListingOrder::kFileSystem;
  bool Subfolders = false;  // list everything below each dropped folder
};

}  // namespace mirelon::setting
