#pragma once
// What the settings dialog does with the record it edits, apart from its
// window: it remembers the values it was opened with, and on OK stores
// into the record only what the user changed, exactly as typed. Checking
// the values is CheckSetting's work afterwards, not the dialog's.
#include <string>

#include "setting/t_setting.h"

namespace mirelon::ui {

class SettingEdits {
 public:
  // setting is the main window's record; not owned.
  explicit SettingEdits(setting::TSetting* setting)
      : FSetting(setting),
        FOrgFolder(setting->Folder),
        FOrgEditor(setting->Editor),
        FOrgCopyClip(setting->CopyClip),
        FOrgEncoding(setting->Encoding),
        FOrgOrder(setting->Order),
        FOrgSubfolders(setting->Subfolders) {}

  // The texts of the two edits, the state of the check boxes and the chosen
  // radio buttons: each is stored only where it differs from what the
  // dialog was opened with (texts compared exactly, case included).
  void Store(const std::wstring& folderText, const std::wstring& editorText, bool copyClip,
             setting::ListingEncoding encoding, setting::ListingOrder order, bool subfolders) const;

  setting::TSetting* const FSetting;
  const std::wstring FOrgFolder;
  const std::wstring FOrgEditor;
  const bool FOrgCopyClip;
  const setting::ListingEncoding FOrgEncoding;
  const setting::ListingOrder FOrgOrder;
  const bool FOrgSubfolders;
};

}  // namespace mirelon::ui
