#pragma once
// Common controls 6 for the windows that have system controls: the settings
// dialog with its folder browser, file chooser and tooltips, and the message
// boxes. The process's own manifest leaves them out, as binding them there
// is a dear part of every start under Wine and the main window has none;
// the exe carries them in a manifest of its own instead, made into an
// activation context the first time one of these windows is shown.
#include <windows.h>

namespace mirelon::win32 {

// The exe's RT_MANIFEST resource that names common controls 6 (Mirelon.rc):
// above the ids 1 to 16 the system reads by itself, so that no loader makes
// a context of it at the start.
inline constexpr WORD kControlsManifestId = 17;

// Makes common controls 6 this thread's for the life of the scope: comctl32
// loaded by its base name and the controls made or shown meanwhile are
// version 6. Scopes nest, and end in the order they began. The context is
// made on the first scope and kept for the process; where it cannot be made
// (no such resource, no such assembly) the scope does nothing, and the
// controls are the classic ones.
class ControlsScope {
 public:
  ControlsScope() noexcept;
  ~ControlsScope();  // out of line: one call at each of the few scopes
  ControlsScope(const ControlsScope&) = delete;
  ControlsScope& operator=(const ControlsScope&) = delete;

 private:
  ULONG_PTR cookie_ = 0;  // the activation's, 0 when none was made
};

}  // namespace mirelon::win32
