#pragma once
// The program's run, from its single-instance check to the end of its
// message loop: a second start hands over and gives -1; the first makes the
// main window on the given parts, lists the paths it was started with and
// runs until the window closes, giving 0. Mirelon.exe runs it on the
// system's own parts; a test build of the program on parts of its own.
#include <functional>

#include "ui/win32/main_form_ports.h"

namespace mirelon::app {

// ports is asked once, inside the run's exception guard; what it refers to
// must outlive the run.
int RunProgram(const std::function<ui::win32::MainFormPorts()>& ports);

}  // namespace mirelon::app
