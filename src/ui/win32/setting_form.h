#pragma once
// TSettingForm: the modal dialog in which the user edits the clipboard
// option, the output folder and the editor, on a second page how a listing
// is written (encoding, order, subfolders), on the next two the table's
// format, columns and filters, and whose last page shows the program's
// version. Made for one use by the main window: it edits a copy of the
// window's settings and hands the edited copy back, which the window then
// applies. This file is the unit SettingDlg.
#include <windows.h>

#include <optional>

#include "form/win32/form.h"
#include "setting/existence_checks.h"
#include "setting/t_setting.h"
#include "ui/setting_edits.h"
#include "ui/setting_form/layout.h"

namespace mirelon::ui::win32 {

class TSettingForm : public form::win32::Form {
 public:
  // owner is the main window; the dialog is made centred on it, inside the
  // work area of its screen, and laid out for its DPI. setting is what the
  // dialog shows and edits a copy of. existence answers as for the
  // settings' checks (the main window's port) and outlives the dialog.
  // FormCreate is the creator's next step, once the object is whole.
  TSettingForm(HWND owner, const setting::TSetting& setting, setting::ExistenceChecks& existence);

  // The settings as BTNok stored them; none after BTNcancel or the
  // title-bar close.
  std::optional<setting::TSetting> ShowModal();

  // Event handlers; virtual so that tests can make one fail.
  virtual void FormCreate();
  virtual void FormClose() {}
  virtual void BTNokClick();
  virtual void BTNcancelClick();
  virtual void BBTNfolderClick();
  virtual void BBTNeditorClick();

 protected:
  void OnControlCommand(int row, int code) override;
  bool PreTranslate(const MSG& msg) override;
  std::span<const int> TabOrder() const override { return setting_form::kTabOrder; }
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;

 private:
  // The outer top-left of a dialog of this outer size.
  form::Point Place(form::Size outer) const;
  bool IsOurs(HWND hwnd) const;
  // What the pages 「項目」 and 「絞り込み」 show now.
  TableChoices TableShown() const;

  HWND owner_;
  setting::ExistenceChecks& existence_;
  SettingEdits edits_;
};

}  // namespace mirelon::ui::win32
