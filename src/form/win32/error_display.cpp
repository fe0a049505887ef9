#include "form/win32/error_display.h"

#include <new>

#include "base/app_error.h"
#include "form/win32/program_names.h"
#include "win32/controls_context.h"
#include "win32/system_message.h"

namespace mirelon::form::win32 {

namespace {
ErrorDisplay* installed = nullptr;
}  // namespace

void MessageBoxErrorDisplay::ShowError(const std::wstring& message) {
  const mirelon::win32::ControlsScope controls;  // the box's buttons as the dialog's
  ::MessageBoxW(owner_, base::DisplayText(message).c_str(), Names().title, MB_OK | MB_ICONERROR);
}

MessageBoxErrorDisplay& MessageBoxDisplay() {
  static MessageBoxErrorDisplay display;
  return display;
}

ErrorDisplay& CurrentErrorDisplay() { return installed ? *installed : MessageBoxDisplay(); }

void SetErrorDisplay(ErrorDisplay* display) { installed = display; }

std::wstring ErrorMessage(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const base::AppError& e) {
    return e.Message();
  } catch (const std::bad_alloc&) {
    return mirelon::win32::SystemMessage(ERROR_NOT_ENOUGH_MEMORY);
  } catch (...) {
    return {};
  }
}

void ReportCurrentException() noexcept {
  try {
    CurrentErrorDisplay().ShowError(ErrorMessage(std::current_exception()));
  } catch (...) {
    // Nothing is left to tell the user with; the window goes on regardless.
  }
}

}  // namespace mirelon::form::win32
