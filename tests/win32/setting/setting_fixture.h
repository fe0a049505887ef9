#pragma once
// A settings store whose program lives in a fresh temporary folder, with the
// real settings file and the real existence tests.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "fakes/window_position.h"
#include "setting/setting_store.h"
#include "setting/win32/ini_file.h"
#include "setting/win32/setting_existence.h"
#include "setting/win32/temp_folder.h"
#include "support/temp_tree.h"
#include "support/text.h"

namespace mirelon::tests {

class SettingFileTest : public ::testing::Test {
 protected:
  // A store for a program called name in folder (the temporary folder by default).
  setting::SettingStore Store(const std::wstring& folder, const wchar_t* name = L"renamed.exe") {
    return setting::SettingStore(folder + L"\\" + name, setting::win32::DefaultOutputFolder(),
                                 profiles, existence);
  }
  // What the system's profile functions read from the file; "<absent>" when
  // the key is not there.
  static std::wstring Read(const std::wstring& ini, const wchar_t* section, const wchar_t* key) {
    wchar_t buffer[4096];
    const DWORD n =
        ::GetPrivateProfileStringW(section, key, L"<absent>", buffer, 4096, ini.c_str());
    return std::wstring(buffer, n);
  }

  TempTree dir;
  std::wstring ini = dir / L"Mirelon.ini";
  setting::win32::IniFileOpener profiles;
  setting::win32::SystemExistenceChecks existence;
  Position window;
};

}  // namespace mirelon::tests
