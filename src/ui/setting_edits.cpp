#include "ui/setting_edits.h"

namespace mirelon::ui {

void SettingEdits::Store(const std::wstring& folderText, const std::wstring& editorText,
                         bool copyClip, setting::ListingEncoding encoding,
                         setting::ListingOrder order, bool subfolders) const {
  if (folderText != FOrgFolder) FSetting->Folder = folderText;
  if (editorText != FOrgEditor) FSetting->Editor = editorText;
  if (copyClip != FOrgCopyClip) FSetting->CopyClip = copyClip;
  if (encoding != FOrgEncoding) FSetting->Encoding = encoding;
  if (order != FOrgOrder) FSetting->Order = order;
  if (subfolders != FOrgSubfolders) FSetting->Subfolders = subfolders;
}

void SettingEdits::StoreTable(const TableChoices& now) const {
  const TableChoices& was = FOrgTable;
  setting::TSetting& s = *FSetting;
  if (now.format != was.format) s.Format = now.format;
  if (now.size != was.size) s.Size = now.size;
  if (now.modified != was.modified) s.Modified = now.modified;
  if (now.created != was.created) s.Created = now.created;
  if (now.attributes != was.attributes) s.Attributes = now.attributes;
  if (now.fullPath != was.fullPath) s.FullPath = now.fullPath;
  if (now.totals != was.totals) s.Totals = now.totals;
  if (now.kinds != was.kinds) s.Kinds = now.kinds;
  if (now.skipHidden != was.skipHidden) s.SkipHidden = now.skipHidden;
  if (now.include != was.include) s.Include = now.include;
  if (now.exclude != was.exclude) s.Exclude = now.exclude;
}

}  // namespace mirelon::ui
