#include "win32/system_functions.h"

#include <string>

#include "win32/controls_context.h"

namespace mirelon::win32 {

namespace {

// A DLL of the system folder, kept loaded for the life of the process: the
// function pointers taken from it are used until the program ends.
HMODULE SystemLibrary(const wchar_t* name) {
  if (HMODULE module = ::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
  return LoadSystemLibraryWithoutSearchFlags(name);  // a system that refuses the flag
}

// Binds functions of one DLL, by name; Complete() tells whether every one
// asked for was there.
class Binder {
 public:
  explicit Binder(HMODULE module) : module_(module) {}
  template <typename F>
  Binder& operator()(const char* name, F& function) {
    function = module_
                   ? reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(module_, name)))
                   : nullptr;
    complete_ = complete_ && function;
    return *this;
  }
  bool Complete() const { return complete_; }

 private:
  HMODULE module_;
  bool complete_ = true;
};

}  // namespace

HMODULE LoadSystemLibraryWithoutSearchFlags(const wchar_t* name) {
  // comctl32 goes by its base name, which the controls' activation context
  // redirects to version 6 before any folder is searched; its full path
  // would bypass that and give 5.82.
  // (CompareStringW as the listing imports it, in place of an import of
  // lstrcmpiW for this one comparison.)
  if (::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, name, -1, L"comctl32.dll", -1) ==
      CSTR_EQUAL)
    return ::LoadLibraryW(name);
  // The full path of the system folder's copy is never searched for.
  wchar_t path[MAX_PATH];
  const UINT n = ::GetSystemDirectoryW(path, MAX_PATH);
  std::wstring full(path, n < MAX_PATH ? n : 0);
  if (full.empty()) return nullptr;
  full += L'\\';
  full += name;
  return ::LoadLibraryW(full.c_str());
}

// kernel32 and user32 are loaded with every program; they are only asked.
const LoaderFunctions& Loader() {
  static const LoaderFunctions functions = [] {
    LoaderFunctions f;
    Binder(::GetModuleHandleW(L"kernel32.dll"))("SetDefaultDllDirectories",
                                                f.SetDefaultDllDirectories);
    return f;
  }();
  return functions;
}

const DpiFunctions& Dpi() {
  static const DpiFunctions functions = [] {
    DpiFunctions f;
    Binder(::GetModuleHandleW(L"user32.dll"))("GetDpiForWindow", f.GetDpiForWindow)(
        "AdjustWindowRectExForDpi", f.AdjustWindowRectExForDpi);
    return f;
  }();
  return functions;
}

const ThemeFunctions& Theme() {
  static const ThemeFunctions functions = [] {
    ThemeFunctions f;
    Binder bind(SystemLibrary(L"uxtheme.dll"));
    bind("IsAppThemed", f.IsAppThemed)("OpenThemeData", f.OpenThemeData)(
        "CloseThemeData", f.CloseThemeData)("DrawThemeBackground", f.DrawThemeBackground)(
        "GetThemeColor", f.GetThemeColor);
    if (!bind.Complete()) f = {};  // the painting code needs the whole set
    return f;
  }();
  return functions;
}

const ControlFunctions& Controls() {
  static const ControlFunctions functions = [] {
    ControlFunctions f;
    // Version 6, whichever window asks first: the context redirects the
    // base name, and the module stays once the scope ends.
    const ControlsScope controls;
    Binder bind(SystemLibrary(L"comctl32.dll"));
    bind("InitCommonControlsEx", f.InitCommonControlsEx)("SetWindowSubclass", f.SetWindowSubclass)(
        "DefSubclassProc", f.DefSubclassProc)("RemoveWindowSubclass", f.RemoveWindowSubclass);
    if (!bind.Complete()) f = {};
    return f;
  }();
  return functions;
}

const DialogFunctions& Dialogs() {
  static const DialogFunctions functions = [] {
    DialogFunctions f;
    Binder(SystemLibrary(L"comdlg32.dll"))("GetOpenFileNameW", f.GetOpenFileNameW);
    return f;
  }();
  return functions;
}

const ComFunctions& Com() {
  static const ComFunctions functions = [] {
    ComFunctions f;
    Binder bind(SystemLibrary(L"ole32.dll"));
    bind("OleInitialize", f.OleInitialize)("OleUninitialize", f.OleUninitialize);
    if (!bind.Complete()) f = {};
    return f;
  }();
  return functions;
}

const ShellFunctions& Shell() {
  static const ShellFunctions functions = [] {
    ShellFunctions f;
    Binder bind(SystemLibrary(L"shell32.dll"));
    bind("CommandLineToArgvW", f.CommandLineToArgvW)("DragQueryFileW", f.DragQueryFileW);
    bind("DragFinish", f.DragFinish)("SHBrowseForFolderW", f.SHBrowseForFolderW);
    bind("SHGetPathFromIDListEx", f.SHGetPathFromIDListEx)("ILFree", f.ILFree);
    bind("ShellExecuteExW", f.ShellExecuteExW);
    if (!bind.Complete()) f = {};
    return f;
  }();
  return functions;
}

const ShellNameFunctions& ShellNames() {
  static const ShellNameFunctions functions = [] {
    ShellNameFunctions f;
    Binder(SystemLibrary(L"shlwapi.dll"))("StrCmpLogicalW", f.StrCmpLogicalW);
    return f;
  }();
  return functions;
}

const AccessibilityFunctions& Accessibility() {
  static const AccessibilityFunctions functions = [] {
    AccessibilityFunctions f;
    Binder access(SystemLibrary(L"oleacc.dll"));
    access("LresultFromObject", f.LresultFromObject)("CreateStdAccessibleObject",
                                                     f.CreateStdAccessibleObject);
    Binder strings(SystemLibrary(L"oleaut32.dll"));
    strings("SysAllocString", f.SysAllocString)("VariantClear", f.VariantClear);
    if (!access.Complete() || !strings.Complete()) f = {};
    return f;
  }();
  return functions;
}

bool AppThemed() {
  const ThemeFunctions& theme = Theme();
  return theme.IsAppThemed && theme.IsAppThemed();
}

OwnedTheme OpenTheme(HWND window, const wchar_t* classes) {
  return OwnedTheme(AppThemed() ? Theme().OpenThemeData(window, classes) : nullptr);
}

}  // namespace mirelon::win32
