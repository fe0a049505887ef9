#pragma once
// Where the default editor, a bare name, is started from. The system's own
// search for a bare name tries the program's folder and the current folder
// first, where anyone may have planted a notepad.exe; this search never does.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setting/existence_checks.h"

namespace mirelon::listing {

struct EditorFolders {
  std::wstring system;   // the system folder (System32), without a trailing "\"
  std::wstring windows;  // the Windows folder, without a trailing "\"
  std::wstring path;     // the PATH variable as the process has it
};

// The full path of the program name: the system folder's copy; where there
// is none (the classic Notepad is an optional part of recent Windows 11),
// the Windows folder's, then that of the first folder of PATH on a drive
// that holds one (the new Notepad's alias lives in such a folder). Nothing
// when none of them holds it. The search runs on the window's thread, so a
// share on PATH is never asked: it may keep the window waiting for the
// network, and it is no place for the system's editor.
std::optional<std::wstring> DefaultEditorPath(std::wstring_view name, const EditorFolders& folders,
                                              setting::ExistenceChecks& files);

// The folders of a PATH value that name a drive and its root ("C:\..."), in
// order, unquoted and without trailing "\": a folder relative to the current
// one or to the current drive is left out, and so is one that begins with
// two slashes (a share, "\\server\share\...", or a device path).
std::vector<std::wstring> DriveSearchFolders(std::wstring_view path);

}  // namespace mirelon::listing
