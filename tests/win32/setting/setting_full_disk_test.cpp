// The settings file on a disk with no room left. Run by
// tests/support/with_small_disk.sh, which names the disk's folder in
// MIRELON_SMALL_DISK: a 64 KiB tmpfs that this test fills up first, or a
// folder where Mirelon.ini is a link to /dev/full. Either way the byte-order
// mark of a new settings file cannot be written, and the profile functions
// would not say so (Wine's report success on a full disk), so the save must.
#include "setting_fixture.h"

#include <string>

#include "base/app_error.h"
#include "win32/unique_handle.h"

namespace mirelon::tests {
namespace {

std::wstring Variable(const wchar_t* name) {
  wchar_t value[1024];
  const DWORD n = ::GetEnvironmentVariableW(name, value, 1024);
  return n > 0 && n < 1024 ? std::wstring(value, n) : std::wstring();
}

void FillUp(const std::wstring& folder) {
  win32::FileHandle filler(::CreateFileW((folder + L"\\filler").c_str(), GENERIC_WRITE, 0, nullptr,
                                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(filler);
  const std::string block(4096, 'x');
  DWORD written = 0;
  for (int i = 0; i < 1024; ++i)
    if (!::WriteFile(filler.get(), block.data(), 4096, &written, nullptr) || written < 4096) return;
  FAIL() << "the disk never filled up";
}

TEST_F(SettingFileTest, ASaveOnAFullDiskIsAWriteError) {
  const std::wstring disk = Variable(L"MIRELON_SMALL_DISK");
  ASSERT_FALSE(disk.empty()) << "run through with_small_disk.sh";
  // On the /dev/full link every write fails already.
  if (Variable(L"MIRELON_SMALL_DISK_KIND") == L"tmpfs") FillUp(disk);

  setting::SettingStore store = Store(disk);
  store.FSetting = {L"C:\\out", L"", false};
  try {
    store.SaveSetting(window);
    FAIL() << "the save reported success";
  } catch (const base::AppError& e) {
    EXPECT_EQ(e.Message(), disk + L"\\Mirelon.ini に書き込めません");
  }
}

}  // namespace
}  // namespace mirelon::tests
