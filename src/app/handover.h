#pragma once
// The paths this start of the program was given (Send To, a drop on the
// program's icon or on a shortcut to it) and their handover to the copy
// that runs. The first copy lists them itself (TMainForm::HandPaths).
#include <windows.h>

#include <string>
#include <vector>

namespace mirelon::app {

// Every argument after the program's name is one path, in order: there are
// no options. Relative ones are made full against the current folder, since
// a drop's paths always are full and the copy that lists them may have
// another current folder; empty arguments are no paths.
std::vector<std::wstring> CommandLinePaths(const wchar_t* commandLine);

// What a second start came to.
enum class SecondStart {
  // Its paths handed over, or the user told that they could not be: this
  // process ends.
  kDone,
  // The copy that ran ended before a window of it was found, and this
  // process has taken the mutex over: it runs as the first copy.
  kFirstCopy,
};

// A start of the program while another copy holds the mutex: hands the
// paths of this process's command line, if any, to the main window of the
// copy that runs, and brings that copy's window, or the dialog or box it
// shows, to the front. mutex is this process's handle of the program's
// mutex (not owned), or null when the system refused one.
//
// The running copy may be between taking the mutex and making its window,
// or between destroying it and ending: while no window is found the search
// goes on for a few seconds. A busy copy is waited for, never taken as
// lost. Paths that cannot be handed over all the same (no window comes, it
// does not answer in time, or refuses them, as the system does for a copy
// that runs elevated) are named in a box, never dropped in silence.
SecondStart HandOverToRunningCopy(HANDLE mutex) noexcept;

}  // namespace mirelon::app
