#pragma once
// What the tests of the main window in their own process share: the
// program's own parts with its path in a temporary folder, where its
// Mirelon.ini goes, the error boxes recorded instead of shown, and drops
// delivered as the shell delivers them. Header only: the programs that
// include it link the program's parts themselves.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/system_parts.h"
#include "support/made_drops.h"
#include "support/message_pump.h"
#include "support/recording_display.h"
#include "support/temp_tree.h"
#include "ui/win32/main_form.h"

namespace mirelon::tests {

class MainWindowTest : public ::testing::Test {
 protected:
  // The program's parts, the program itself in the temporary tree.
  ui::win32::MainFormPorts Ports() {
    ui::win32::MainFormPorts ports = parts_.Ports();
    ports.exeName = tree_ / L"Mirelon.exe";
    return ports;
  }

  RecordingDisplay display_;
  TempTree tree_;
  app::SystemParts parts_;
};

// A drop of narrow paths, as the shell builds it; the window releases it.
inline HDROP NarrowDrop(const std::vector<std::wstring>& paths) {
  return MakeNarrowDrop(paths).release();
}

// Drops paths on form as the shell does, and waits for every listing.
inline void DropAndWait(const ui::win32::TMainForm& form, const std::vector<std::wstring>& paths) {
  ::SendMessageW(form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(NarrowDrop(paths)), 0);
  EXPECT_TRUE(PumpMessagesUntil([&] { return form.Idle(); }));
}

}  // namespace mirelon::tests
