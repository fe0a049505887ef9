#pragma once
// The main window as the tests of it in their own process use it: the
// settings dialog and the help recorded instead of opened, and what a test
// hands the window the way the program does. Header only: the programs
// that include it link the program's parts themselves.
#include <string>
#include <vector>

#include "ui/win32/main_form.h"

namespace mirelon::tests {

class MainFormUnderTest : public ui::win32::TMainForm {
 public:
  using ui::win32::TMainForm::TMainForm;
  // Settings handed over as the dialog's OK hands them, checked as those are.
  using ui::win32::TMainForm::ApplySetting;
  using ui::win32::TMainForm::PasteFiles;

  void ShowSettingDialog() override { opened.push_back(L"settings"); }
  void ShowHelp() override { opened.push_back(L"help"); }
  std::vector<std::wstring> opened;  // "settings" and "help", in the order asked
};

}  // namespace mirelon::tests
