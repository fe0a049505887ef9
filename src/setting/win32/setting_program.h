#pragma once
// The running program as the settings store needs it.
#include <string>

#include "setting/setting_store.h"
#include "setting/win32/ini_file.h"
#include "setting/win32/setting_existence.h"

namespace mirelon::setting::win32 {

// The full path of the running program, however long.
std::wstring CurrentProgramPath();

// The system side of the settings store; must outlive the store.
struct SystemSettingPorts {
  IniFileOpener profiles;
  SystemExistenceChecks existence;
};

// The store of the running program: FExeName its path, FDefaultFolder the
// temporary folder (DefaultOutputFolder).
SettingStore MakeSettingStore(SystemSettingPorts& ports);

}  // namespace mirelon::setting::win32
