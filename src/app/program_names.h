#pragma once
// The names the program goes by in the form layer, given to it first thing:
// its title (the main window's caption) on every error box, and the names
// of the form layer's own window classes.
#include "form/win32/program_names.h"
#include "ui/main_form/layout.h"

namespace mirelon::app {

inline constexpr form::win32::ProgramNames kProgramNames{ui::main_form::kCaption, L"MirelonPanel",
                                                         L"MirelonLabel"};

}  // namespace mirelon::app
