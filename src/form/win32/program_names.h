#pragma once
// What the form layer calls the program it serves: the title of its error
// boxes and the names of its own window classes (panels, labels). The
// program says them once, first thing, before any form or box is made; the
// names are the program's (app/), the form layer has none of its own.
#include <windows.h>

namespace mirelon::form::win32 {

struct ProgramNames {
  const wchar_t* title = nullptr;  // null: the system's own caption for an error
  const wchar_t* panelClass = L"FormPanel";
  const wchar_t* labelClass = L"FormLabel";
};

// names' texts must live as long as the program (literals).
void SetProgramNames(const ProgramNames& names);
const ProgramNames& Names();

}  // namespace mirelon::form::win32
