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

}  // namespace mirelon::ui
