#pragma once
// What the settings dialog does with the settings it edits, apart from its
// window: it is opened with a copy of the main window's settings, and OK
// stores into that copy what the dialog shows, the texts exactly as typed;
// the main window then takes the copy. Checking the values is
// CheckSetting's work afterwards, not the dialog's.
#include <string>
#include <utility>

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
  explicit SettingEdits(setting::TSetting setting) : FSetting(std::move(setting)) {}

  // The texts of the two edits, the state of the check boxes and the chosen
  // radio buttons, each stored as it is (texts exactly, case and blanks
  // included).
  void Store(const std::wstring& folderText, const std::wstring& editorText, bool copyClip,
             setting::ListingEncoding encoding, setting::ListingOrder order, bool subfolders);
  // The same for the table's settings: each choice, and each pattern text
  // exactly as typed.
  void StoreTable(const TableChoices& now);

  // The settings the dialog was opened with, then what OK stored.
  setting::TSetting FSetting;
};

}  // namespace mirelon::ui
