#pragma once
// The application's error display: how an error that ends the handling of
// a message reaches the user. The program's display is a message box with
// the error icon, the program's title as caption (program_names.h) and the
// message with its "." rule; tests install one that records instead of
// blocking.
#include <windows.h>

#include <exception>
#include <string>

namespace mirelon::form::win32 {

class ErrorDisplay {
 public:
  virtual ~ErrorDisplay() = default;
  // message is the error's own text, before the "." rule.
  virtual void ShowError(const std::wstring& message) = 0;
};

class MessageBoxErrorDisplay final : public ErrorDisplay {
 public:
  // The box is owned by this window (the main window once it exists), so
  // the window takes no input, and no drop, while the box is up.
  void SetOwner(HWND owner) { owner_ = owner; }
  HWND Owner() const { return owner_; }
  void ShowError(const std::wstring& message) override;

 private:
  HWND owner_ = nullptr;
};

// The display in use: the message box unless something else is installed.
ErrorDisplay& CurrentErrorDisplay();
// Installs display (not owned; must outlive its use), or the message box
// again with nullptr.
void SetErrorDisplay(ErrorDisplay* display);
MessageBoxErrorDisplay& MessageBoxDisplay();

// The text an error shows: an AppError's message; the system's text for
// running out of memory; for any other exception an empty message.
std::wstring ErrorMessage(std::exception_ptr error);

// Shows the exception being handled in the current display. Call only from
// inside a catch block; never throws.
void ReportCurrentException() noexcept;

// Runs handler; an error it raises is shown in the current display and goes
// no further, so the caller goes on with its next step as if the handler had
// returned: one failed step of a window's work is reported, not fatal.
template <typename Handler>
void ShowingErrors(Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    ReportCurrentException();
  }
}

}  // namespace mirelon::form::win32
