/*
 * Copies the dialog's choices into FSetting as they come, with no trimming or checking. The two
 * calls write separate fields, so either may come first.
 */
#include "ui/setting_edits.h"

namespace mirelon::ui {

void SettingEdits::Store(const std::wstring& folderText, const std::wstring& editorText,
                         bool copyClip, setting::ListingEncoding encoding,
                         setting::ListingOrder order, bool subfolders) {
  FSetting.Folder = folderText;
  FSetting.Editor = editorText;
  FSetting.CopyClip = copyClip;
  FSetting.Encoding = encoding;
  FSetting.Order = order;
  FSetting.Subfolders = subfolders;
}

// Writes the same fields that TableChoices::Of reads; a new choice must be added to both.
void SettingEdits::StoreTable(const TableChoices& now) {
  setting::TSetting& s = FSetting;
  s.Format = now.format;
  s.Size = now.size;
  s.Modified = now.modified;
  s.Created = now.created;
  s.Attributes = now.attributes;
  s.FullPath = now.fullPath;
  s.Totals = now.totals;
  s.Kinds = now.kinds;
  s.SkipHidden = now.skipHidden;
  s.Include = now.include;
  s.Exclude = now.exclude;
}

}  // namespace mirelon::ui
