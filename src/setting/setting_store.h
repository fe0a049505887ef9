#pragma once
// The user's settings with their defaults, their file and their checks. The
// main window owns one for its whole life; the settings dialog edits a
// copy of FSetting, which the window puts back in its place on OK.
#include <string>

#include "setting/existence_checks.h"
#include "setting/profile_store.h"
#include "setting/t_setting.h"
#include "setting/window_position.h"

namespace mirelon::setting {

class SettingStore {
 public:
  // exeName is the running program's full path; defaultFolder the
  // temporary folder without its trailing "\" (empty when unknown).
  SettingStore(std::wstring exeName, std::wstring defaultFolder, ProfileOpener& profiles,
               ExistenceChecks& existence);
  SettingStore(const SettingStore&) = delete;
  SettingStore& operator=(const SettingStore&) = delete;

  // The window's left and top, then Folder, Editor and CopyClip, then the
  // output settings (section Listing), each from the file or, when its key
  // is absent, from its default; an output setting outside its choices (0
  // or 1 for a switch, 0 to 2 for Format and Kinds) is its default too.
  void LoadSetting(WindowPosition& window);
  // Writes the window's left and top, Folder, Editor and CopyClip, then
  // Encoding, Order and Subfolders, then Format, Size, Modified, Created,
  // Attributes, FullPath, Totals, Kinds, SkipHidden, Include and Exclude,
  // in that order.
  // A refused write raises AppError "<file> に書き込めません"; what was
  // written before it stays, and the next call starts again from the first.
  void SaveSetting(const WindowPosition& window);
  // Folder: trailing "\" trimmed, FDefaultFolder unless it names an
  // existing folder. Editor: trailing "\" trimmed; empty turns FRunEditor
  // off, otherwise FDefaultEditor unless it names an existing file.
  void CheckSetting();

  // FExeDir + kSettingFileName.
  std::wstring SettingFilePath() const;

  // Fixed when the store is made.
  const std::wstring FExeName;
  const std::wstring FExeDir;  // ends in "\"
  const std::wstring FDefaultFolder;
  const std::wstring FDefaultEditor{kDefaultEditor};

  TSetting FSetting;
  bool FRunEditor = false;  // set only by CheckSetting

 private:
  ProfileOpener& profiles_;
  ExistenceChecks& existence_;
};

}  // namespace mirelon::setting
