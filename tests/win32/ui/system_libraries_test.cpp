// The system DLLs the program binds late, loaded as on a system that
// refuses LOAD_LIBRARY_SEARCH_SYSTEM32 (which Wine never does), in a
// program whose manifests are the program's: common controls 6 only in a
// ControlsScope.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "win32/com.h"
#include "win32/controls_context.h"
#include "win32/process.h"
#include "win32/system_functions.h"

namespace mirelon::win32 {
namespace {

std::wstring ModulePath(HMODULE module) {
  wchar_t path[MAX_PATH];
  const DWORD n = ::GetModuleFileNameW(module, path, MAX_PATH);
  return std::wstring(path, n);
}

bool InFolder(const std::wstring& path, const std::wstring& folder) {
  return path.size() > folder.size() && path[folder.size()] == L'\\' &&
         ::CompareStringOrdinal(path.c_str(), static_cast<int>(folder.size()), folder.c_str(), -1,
                                TRUE) == CSTR_EQUAL;
}

HMODULE ModuleOf(const void* function) {
  HMODULE module = nullptr;
  ::GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      static_cast<const wchar_t*>(function), &module);
  return module;
}

TEST(SystemLibraries,
     WithoutTheSearchFlagsComctl32IsTheControlsContextsVersionTheRestTheSystemFolders) {
  // The program's manifest leaves common controls out; the scope's context
  // gives version 6 (the side-by-side store's, not the system folder's
  // 5.82) where the flag is known and where it is not, and the bound
  // functions are that module's.
  const ControlsScope scope;
  const HMODULE controls = LoadSystemLibraryWithoutSearchFlags(L"comctl32.dll");
  ASSERT_TRUE(controls);
  EXPECT_EQ(controls, ::LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  EXPECT_FALSE(InFolder(ModulePath(controls), SystemFolder()))
      << ::testing::PrintToString(ModulePath(controls));
  ASSERT_TRUE(Controls().InitCommonControlsEx);
  EXPECT_EQ(ModuleOf(reinterpret_cast<const void*>(Controls().InitCommonControlsEx)), controls);

  for (const wchar_t* name : {L"uxtheme.dll", L"comdlg32.dll", L"ole32.dll", L"shell32.dll"}) {
    const HMODULE module = LoadSystemLibraryWithoutSearchFlags(name);
    ASSERT_TRUE(module) << ::testing::PrintToString(std::wstring(name));
    EXPECT_TRUE(InFolder(ModulePath(module), SystemFolder()))
        << ::testing::PrintToString(ModulePath(module));
  }
}

// COM is a thread's own: a thread that asks for it after another has gets
// an apartment of its own (single-threaded: the other kind is refused there).
TEST(Com, IsStartedOnEachThreadThatAsksForIt) {
  UseCom();
  for (int i = 0; i < 2; ++i) {
    HRESULT other = S_OK;
    std::thread thread([&other] {
      UseCom();
      other = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      if (SUCCEEDED(other)) ::CoUninitialize();
    });
    thread.join();
    EXPECT_EQ(other, RPC_E_CHANGED_MODE) << "thread " << i;
  }
  const HRESULT here = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  if (SUCCEEDED(here)) ::CoUninitialize();
  EXPECT_EQ(here, RPC_E_CHANGED_MODE) << "the first thread's";
}

}  // namespace
}  // namespace mirelon::win32
