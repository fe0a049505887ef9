#pragma once
// An error display for tests: it keeps the messages instead of showing a box
// that would wait for a click, and is installed for as long as it lives.
#include <string>
#include <vector>

#include "form/win32/error_display.h"

namespace mirelon::tests {

class RecordingDisplay final : public form::win32::ErrorDisplay {
 public:
  RecordingDisplay() { form::win32::SetErrorDisplay(this); }
  ~RecordingDisplay() override { form::win32::SetErrorDisplay(nullptr); }
  RecordingDisplay(const RecordingDisplay&) = delete;
  RecordingDisplay& operator=(const RecordingDisplay&) = delete;

  void ShowError(const std::wstring& message) override {
    messages.push_back(message);
    owners.push_back(form::win32::MessageBoxDisplay().Owner());
  }
  std::vector<std::wstring> messages;
  std::vector<HWND> owners;  // the window the program's box would have had for each
};

}  // namespace mirelon::tests
