#pragma once
// What a window of a form tells assistive technology (screen readers and
// the like) beyond what the system's own object for it tells: for our own
// window classes the system knows nothing but the text, and for a system
// control it cannot know what names it on our forms. The system's object
// (oleacc's standard one) still answers everything not set here: place,
// parent, navigation, visibility.
#include <windows.h>

#include <optional>
#include <string>

namespace mirelon::form::win32 {

struct AccessibleAnswer {
  long role = 0;               // ROLE_SYSTEM_*; 0: the system's
  std::wstring name;           // empty: the system's
  std::wstring shortcut;       // empty: the system's
  std::wstring defaultAction;  // empty: the system's, for accDoDefaultAction too
  long state = 0;              // STATE_SYSTEM_* added to the system's
  // Focusable, focused while it has the keyboard focus, and unavailable
  // while its top-level window takes no input.
  bool focusable = false;
  // What accDoDefaultAction posts to the window (with the default action
  // set): the caller is not held by whatever the action opens.
  UINT pressMessage = 0;
};

// WM_GETOBJECT: our object for the window's client (OBJID_CLIENT). Nothing
// for any other object, or where the system has no oleacc to make one;
// the window's default procedure answers those.
std::optional<LRESULT> AnswerGetObject(HWND window, WPARAM w, LPARAM l,
                                       AccessibleAnswer answer) noexcept;

// Names a system control for assistive technology with `name`, which lives
// as long as the control: an edit inside a group box, which the system
// would name by its content.
void NameForAssistiveTechnology(HWND control, const wchar_t* name);

// Whether the window takes input now: enabled, visible, and its top-level
// window enabled (a modal dialog disables it).
bool TakesInput(HWND window);

}  // namespace mirelon::form::win32
