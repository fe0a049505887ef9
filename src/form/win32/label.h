#pragma once
// A form's labels are windows of ours rather than the system's static
// controls: a static would bring in the common-controls library (the
// program's manifest asks for its styled version, whose loading is the
// dearest part of a start), and a label needs nothing of it. A label shows
// its text in the form's font and asks its parent for colours and
// background exactly as a static does (WM_CTLCOLORSTATIC), so it is
// transparent over the surface it lies on. The "&" of its keyboard hint
// underlines the next letter, hidden while the system hides such hints. A
// label that reports clicks does so as a button does: for a press and a
// release on it, never for the press alone; others let the mouse through
// to what lies under them.
//
// A label that reports clicks is a button to the keyboard and to assistive
// technology too: the form's Tab keys reach it (a click does not focus it),
// it shows the focus rectangle while it has the focus and the system shows
// focus, Enter or Space clicks it, and screen readers hear a push button
// they can press. Every other key goes to the form, as when the form itself
// has the focus. Other labels are static text to assistive technology.
#include <windows.h>

#include "form/win32/window_procedure.h"

namespace mirelon::form::win32 {

// A form's label; the form makes one for each label row of its table.
class Label final : public WindowProcedure {
 public:
  static void RegisterClass();
  void Create(HWND parent, int id, const wchar_t* text, bool clickable);
  ~Label() override { DestroyOwnWindow(); }
  // Where its text starts in the window (past the focus rectangle's room).
  void SetTextOffset(int x, int y) { textOffset_ = {x, y}; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;

 private:
  void Paint(HDC dc) noexcept;
  void Click();
  LRESULT KeyMessage(UINT message, WPARAM w, LPARAM l);

  HFONT font_ = nullptr;  // the form's, set with WM_SETFONT
  bool clickable_ = false;
  bool spaceDown_ = false;  // Space went down on the label; its release clicks
  POINT textOffset_{0, 0};
};

}  // namespace mirelon::form::win32
