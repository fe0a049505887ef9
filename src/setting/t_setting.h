#pragma once
// The user's settings. Owned by the main window; the settings dialog edits
// a copy, which the window takes back on OK.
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
// The shape of a listing: blocks of lines under each folder's heading, or
// one table of every entry, tab- or comma-separated, for a spreadsheet.
enum class ListingFormat { kText = 0, kTsv = 1, kCsv = 2 };
// Which entries a listing names; folders left out are still entered.
enum class ListingKinds { kBoth = 0, kFilesOnly = 1, kFoldersOnly = 2 };

struct TSetting {
  std::wstring Folder;    // receives the listing files; no trailing "\" once checked
  std::wstring Editor;    // opens a saved listing; empty for none
  bool CopyClip = false;  // also put the listing on the clipboard
  // The output settings, each off by default: with them a drop gives the
  // same bytes as a program that has none.
  ListingEncoding Encoding = ListingEncoding::kShiftJis;
  ListingOrder Order = ListingOrder::kFileSystem;
  bool Subfolders = false;  // list everything below each dropped folder
  // The table's settings, each off by default as well.
  ListingFormat Format = ListingFormat::kText;
  bool Size = false;        // column サイズ: a file's size in bytes
  bool Modified = false;    // column 更新日時: last written, local time
  bool Created = false;     // column 作成日時: created, local time
  bool Attributes = false;  // column 属性: R H S A L
  bool FullPath = false;    // each entry as its full path
  bool Totals = false;      // a count line after each block (text only)
  ListingKinds Kinds = ListingKinds::kBoth;
  bool SkipHidden = false;  // hidden entries neither listed nor entered
  std::wstring Include{};   // name patterns to keep, ";" between them
  std::wstring Exclude{};   // name patterns to leave out (and not enter)
};

}  // namespace mirelon::setting
