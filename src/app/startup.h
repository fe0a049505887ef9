#pragma once
// The steps of the program's start that need no second copy's mutex: where
// DLLs may come from, the main window with its FormCreate, the show command
// and the message loop. main.cpp puts them in order; tests run them on
// their own parts.
#include <memory>

#include "ui/win32/main_form.h"
#include "ui/win32/main_form_ports.h"

namespace mirelon::app {

// DLLs that the program loads from now on come from the system folder only,
// never from the program's folder or the current one.
void RestrictDllSearch() noexcept;

// The main window, made and its FormCreate run: an error in FormCreate is
// shown, the rest of it skipped, and the window goes on. An error while the
// window is made leaves this function.
std::unique_ptr<ui::win32::TMainForm> CreateMainForm(const ui::win32::MainFormPorts& ports);

// The show state the program was started with, of the two it acts on
// (maximised, minimised without activation); otherwise the normal one.
int StartShowCommand();

// Runs the thread's messages until the main window has closed.
void RunMessageLoop();

// The program's end, with code: at once when a listing let go at the close
// still runs, before anything of the process is taken down under it (its
// settings are saved and its files written by then); otherwise code comes
// back for the usual end.
int EndOfProgram(int code) noexcept;

}  // namespace mirelon::app
