#include "win32/controls_context.h"

namespace mirelon::win32 {

namespace {

// Made once, on the first scope, and kept for the life of the process, as
// the system DLLs of system_functions.h are: every later scope activates it,
// and the system releases it with the process.
HANDLE ControlsContext() noexcept {
  static const HANDLE context = [] {
    ACTCTXW source{};
    source.cbSize = sizeof source;
    source.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    source.hModule = ::GetModuleHandleW(nullptr);
    source.lpResourceName = MAKEINTRESOURCEW(kControlsManifestId);
    return ::CreateActCtxW(&source);
  }();
  return context;
}

}  // namespace

ControlsScope::ControlsScope() noexcept {
  const HANDLE context = ControlsContext();
  if (context == INVALID_HANDLE_VALUE || !::ActivateActCtx(context, &cookie_)) cookie_ = 0;
}

ControlsScope::~ControlsScope() {
  if (cookie_) ::DeactivateActCtx(0, cookie_);
}

}  // namespace mirelon::win32
