#include "ui/setting_edits.h"

namespace mirelon::ui {

void SettingEdits::Store(const std::wstring& folderText, const std::wstring& editorText,
                         bool copyClip) const {
  if (folderText != FOrgFolder) FSetting->Folder = folderText;
  if (editorText != FOrgEditor) FSetting->Editor = editorText;
  if (copyClip != FOrgCopyClip) FSetting->CopyClip = copyClip;
}

}  // namespace mirelon::ui
