#pragma once
// The Japanese names the program hands to the system through its narrow
// functions (the single-instance mutex, the help window's search by title),
// kept as the bytes of code page 932 and read with the system's narrow code
// page. On a Japanese system they read as written here; elsewhere the
// search by title finds nothing, but every copy still forms the same mutex
// name, so one copy at a time still holds. (A second start finds the first
// copy's window by its UTF-16 class and title, on any system.)
namespace mirelon::ui {

// "ミレロン_DCA29310-222F-4176-AC07-AC5B3652662D"
inline constexpr char kInstanceMutexName[] =
    "\x83\x7E\x83\x8C\x83\x8D\x83\x93_DCA29310-222F-4176-AC07-AC5B3652662D";
// "ミレロン ヘルプ": the help viewer's window.
inline constexpr char kHelpWindowTitle[] =
    "\x83\x7E\x83\x8C\x83\x8D\x83\x93 \x83\x77\x83\x8B\x83\x76";

}  // namespace mirelon::ui
