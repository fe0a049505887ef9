#pragma once
// The system functions the program binds at run time, in one table: those
// that not every Windows it supports has (the per-window DPI functions,
// SetDefaultDllDirectories), those of a DLL that Windows does not protect as
// a known DLL (uxtheme, which would otherwise be searched for beside the
// program first), and those that most runs never need (comdlg32's file
// chooser, COM, shlwapi's comparison of names for Explorer's order,
// accessibility) or need only after the window's first paint (shell32).
// Each DLL is loaded from the system folder only (comctl32 as the controls'
// activation context redirects it), on the first use of its group, and
// stays for the life of the process. A function that is not there is null,
// and its caller falls back.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <ole2.h>
#include <oleacc.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <uxtheme.h>

#include "win32/unique_handle.h"

namespace mirelon::win32 {

struct LoaderFunctions {  // kernel32: Windows 7 with KB2533623 and later
  decltype(&::SetDefaultDllDirectories) SetDefaultDllDirectories = nullptr;
};

struct DpiFunctions {  // user32: Windows 10 1607 and later
  decltype(&::GetDpiForWindow) GetDpiForWindow = nullptr;
  decltype(&::AdjustWindowRectExForDpi) AdjustWindowRectExForDpi = nullptr;
};

struct ThemeFunctions {  // uxtheme: all null where it cannot be loaded
  decltype(&::IsAppThemed) IsAppThemed = nullptr;
  decltype(&::OpenThemeData) OpenThemeData = nullptr;
  decltype(&::CloseThemeData) CloseThemeData = nullptr;
  decltype(&::DrawThemeBackground) DrawThemeBackground = nullptr;
  decltype(&::GetThemeColor) GetThemeColor = nullptr;
};

// comctl32, version 6 from the controls' activation context
// (win32/controls_context.h), whoever asks first: loading it and its visual
// styles is the dearest part of a start under Wine, and only the settings
// dialog uses its controls.
struct ControlFunctions {
  decltype(&::InitCommonControlsEx) InitCommonControlsEx = nullptr;
  decltype(&::SetWindowSubclass) SetWindowSubclass = nullptr;
  decltype(&::DefSubclassProc) DefSubclassProc = nullptr;
  decltype(&::RemoveWindowSubclass) RemoveWindowSubclass = nullptr;
};

struct DialogFunctions {  // comdlg32
  decltype(&::GetOpenFileNameW) GetOpenFileNameW = nullptr;
};

struct ComFunctions {  // ole32, with what it loads, only once COM is wanted
  decltype(&::OleInitialize) OleInitialize = nullptr;
  decltype(&::OleUninitialize) OleUninitialize = nullptr;
};

// shell32, with the shlwapi and shcore it brings: a drop's paths, the
// command line's, the folder browser and the launch of the help. Imported,
// loading them was the dearest part of Mirelon's start under Wine after
// Wine's own (about 8 ms of a 110 ms start to the first paint); the first
// paint needs none of them.
struct ShellFunctions {
  decltype(&::CommandLineToArgvW) CommandLineToArgvW = nullptr;
  decltype(&::DragQueryFileW) DragQueryFileW = nullptr;
  decltype(&::DragFinish) DragFinish = nullptr;
  decltype(&::SHBrowseForFolderW) SHBrowseForFolderW = nullptr;
  decltype(&::SHGetPathFromIDListEx) SHGetPathFromIDListEx = nullptr;
  decltype(&::ILFree) ILFree = nullptr;
  decltype(&::ShellExecuteExW) ShellExecuteExW = nullptr;
};

// shlwapi: Explorer's own comparison of names, needed only when the listing
// is to follow Explorer's order.
struct ShellNameFunctions {
  decltype(&::StrCmpLogicalW) StrCmpLogicalW = nullptr;
};

// oleacc, with oleaut32 for the strings it hands out: only a screen reader
// or another tool of assistive technology asks for them.
struct AccessibilityFunctions {
  decltype(&::LresultFromObject) LresultFromObject = nullptr;
  decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject = nullptr;
  decltype(&::SysAllocString) SysAllocString = nullptr;
  decltype(&::VariantClear) VariantClear = nullptr;
};

const LoaderFunctions& Loader();
const DpiFunctions& Dpi();
const ThemeFunctions& Theme();
const ControlFunctions& Controls();
const DialogFunctions& Dialogs();
const ComFunctions& Com();
const ShellFunctions& Shell();
const ShellNameFunctions& ShellNames();
const AccessibilityFunctions& Accessibility();

// Whether the system draws visual styles for this program now: false
// where uxtheme is missing.
bool AppThemed();

// Theme data, closed through the uxtheme that opened it.
inline void CloseTheme(HTHEME theme) noexcept { Theme().CloseThemeData(theme); }
using OwnedTheme = UniqueAny<HTHEME, CloseTheme>;

// The theme data of classes for window while visual styles are drawn;
// none without them.
OwnedTheme OpenTheme(HWND window, const wchar_t* classes);

// How the groups load their DLL where the system refuses
// LOAD_LIBRARY_SEARCH_SYSTEM32 (Vista, 7 without KB2533623): comctl32 by its
// base name, so that the controls' activation context gives version 6 (its
// themed controls and ICC_STANDARD_CLASSES); every other DLL by the full
// path of the system folder's copy. Null when it cannot be loaded.
HMODULE LoadSystemLibraryWithoutSearchFlags(const wchar_t* name);

}  // namespace mirelon::win32
