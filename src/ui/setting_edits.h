#pragma once
// What the settings dialog does with the record it edits, apart from its
// window: it remembers the values it was opened with, and on OK stores
// into the record only what the user changed, exactly as typed. Checking
// the values is CheckSetting's work afterwards, not the dialog's.
#include <string>

#include "setting/t_setting.h"

namespace mirelon::ui {

// What the pages 「項目」 and 「絞り込み」 edit: the table's settings.
struct TableChoices {
  setting::ListingFormat format = setting::ListingFormat::kText;
  bool size = false;
  bool modified = false;
  bool created = false;
  bool attributes = false;
  bool fullPath = false;
  bool totals = false;
  setting::ListingKinds kinds = setting::ListingKinds::kBoth;
  bool skipHidden = false;
  std::wstring include;  // the edits' texts, as typed
  std::wstring exclude;

  bool operator==(const TableChoices&) const = default;

  static TableChoices Of(const setting::TSetting& setting) {
    return {setting.Format,     setting.Size,     setting.Modified, setting.Created,
            setting.Attributes, setting.FullPath, setting.Totals,   setting.Kinds,
            setting.SkipHidden, setting.Include,  setting.Exclude};
  }
};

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
        FOrgSubfolders(setting->Subfolders),
        FOrgTable(TableChoices::Of(*setting)) {}

  // The texts of the two edits, the state of the check boxes and the chosen
  // radio buttons: each is stored only where it differs from what the
  // dialog was opened with (texts compared exactly, case included).
  void Store(const std::wstring& folderText, const std::wstring& editorText, bool copyClip,
             setting::ListingEncoding encoding, setting::ListingOrder order, bool subfolders) const;
  // The same for the table's settings: each choice, and each pattern text
  // exactly as typed (blanks and case kept), only where it changed.
  void StoreTable(const TableChoices& now) const;

  setting::TSetting* const FSetting;
  const std::wstring FOrgFolder;
  const std::wstring FOrgEditor;
  const bool FOrgCopyClip;
  const setting::ListingEncoding FOrgEncoding;
  const setting::ListingOrder FOrgOrder;
  const bool FOrgSubfolders;
  const TableChoices FOrgTable;
};

}  // namespace mirelon::ui
