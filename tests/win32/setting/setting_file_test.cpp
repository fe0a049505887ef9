// The settings file through the system's profile functions, against real
// files in a temporary folder.
#include <cstdint>
#include <string>
#include <tuple>

#include "base/app_error.h"
#include "setting/win32/setting_program.h"
#include "setting_fixture.h"
#include "win32/unique_handle.h"

namespace mirelon::tests {
namespace {

// Each value is written into the file as it stands, as Left and Top. The
// profile functions strip blanks around a value and one pair of quotes, so
// quoted values show what the number rules themselves do with blanks.
TEST_F(SettingFileTest, NumberRulesThroughTheFile) {
  struct Case {
    const char* raw;
    std::int32_t expected;
  } cases[] = {
      {"0x20", 32},
      {"$20", 32},
      {"x20", 32},
      {"X20", 32},
      {"0X1f", 31},
      {"-8", -8},
      {"+12", 12},
      {"$FFFFFFFF", -1},
      {"2147483648", 0},
      {"abc", 0},
      {"-$10", -16},
      {"-$FFFFFFFF", 1},
      {"- 8", 0},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"-2147483649", 0},
      {"$80000000", INT32_MIN},
      {"$100000000", 0},
      {"$000000000FFFFFFFF", -1},
      {"0x", 0},
      {"12x", 0},
      {"1 2", 0},
      {"", 0},
      {"   12   ", 12},  // blanks of the file, not of the value
      {"\" 12\"", 12},
      {"\"\t12\"", 0},
      {"\"12 \"", 0},  // blanks of the value
  };
  int row = 0;
  for (const Case& c : cases) {
    // A folder of its own per row: the profile functions cache files.
    const std::wstring folder = dir.MakeFolder(L"row" + std::to_wstring(++row));
    dir.MakeFile(L"row" + std::to_wstring(row) + L"\\Mirelon.ini",
                 std::string("[Form]\r\nLeft=") + c.raw + "\r\nTop=" + c.raw + "\r\n");
    setting::SettingStore store = Store(folder);
    window.left = window.top = 12345;
    store.LoadSetting(window);
    EXPECT_EQ(window.left, c.expected) << "Left=" << c.raw;
    EXPECT_EQ(window.top, c.expected) << "Top=" << c.raw;
  }
}

TEST_F(SettingFileTest, WithoutAFileEverySettingIsItsDefault) {
  setting::SettingStore store = Store(dir.Path());
  window.left = window.top = 50;
  store.LoadSetting(window);
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
  EXPECT_EQ(store.FSetting.Folder, setting::win32::DefaultOutputFolder());
  EXPECT_EQ(store.FSetting.Editor, L"notepad.exe");
  EXPECT_FALSE(store.FSetting.CopyClip);
  EXPECT_EQ(store.FSetting.Encoding, setting::ListingEncoding::kShiftJis);
  EXPECT_EQ(store.FSetting.Order, setting::ListingOrder::kFileSystem);
  EXPECT_FALSE(store.FSetting.Subfolders);
  EXPECT_EQ(::GetFileAttributesW(ini.c_str()), INVALID_FILE_ATTRIBUTES) << "a load creates no file";

  store.CheckSetting();
  ASSERT_FALSE(store.FSetting.Folder.empty());
  EXPECT_NE(store.FSetting.Folder.back(), L'\\');
  EXPECT_TRUE(existence.FolderExists(store.FSetting.Folder)) << store.FSetting.Folder;
  EXPECT_EQ(store.FSetting.Editor, L"notepad.exe");
  EXPECT_TRUE(store.FRunEditor);
}

TEST_F(SettingFileTest, AnEmptyEditorKeyStaysOffAcrossASaveAndNoKeyBringsNotepadBack) {
  dir.MakeFile(L"Mirelon.ini", "[Setting]\r\nEditor=\r\nCopyClip=2\r\n");
  setting::SettingStore store = Store(dir.Path());
  store.LoadSetting(window);
  store.CheckSetting();
  EXPECT_EQ(store.FSetting.Editor, L"");
  EXPECT_FALSE(store.FRunEditor);
  EXPECT_TRUE(store.FSetting.CopyClip);

  store.SaveSetting(window);
  EXPECT_EQ(Read(ini, L"Setting", L"Editor"), L"");
  EXPECT_EQ(Read(ini, L"Setting", L"CopyClip"), L"1");
  setting::SettingStore next = Store(dir.Path());
  next.LoadSetting(window);
  next.CheckSetting();
  EXPECT_EQ(next.FSetting.Editor, L"");
  EXPECT_FALSE(next.FRunEditor);

  ASSERT_TRUE(::WritePrivateProfileStringW(L"Setting", L"Editor", nullptr, ini.c_str()));
  next.LoadSetting(window);
  next.CheckSetting();
  EXPECT_EQ(next.FSetting.Editor, L"notepad.exe");
  EXPECT_TRUE(next.FRunEditor);
}

TEST_F(SettingFileTest, TextValuesStopAt2047Characters) {
  const std::string long_folder(3000, 'a');
  dir.MakeFile(L"Mirelon.ini", "[Setting]\r\nFolder=" + long_folder + "\r\n");
  setting::SettingStore store = Store(dir.Path());
  store.LoadSetting(window);
  EXPECT_EQ(store.FSetting.Folder, std::wstring(2047, L'a'));
}

TEST_F(SettingFileTest, SaveWritesTheValuesAndKeepsWhatItDoesNotKnow) {
  // An existing file in the narrow code page stays in it.
  const std::string before = "; kept comment\r\n[Other]\r\nName=" + Cp932(L"ミレロン") +
                             "\r\n[Form]\r\nLeft=5\r\nExtra=x\r\n[Setting]\r\nFolder=C:\\old\r\n"
                             "More=y\r\n";
  dir.MakeFile(L"Mirelon.ini", before);
  setting::SettingStore store = Store(dir.Path());
  store.FSetting = {L"C:\\new",
                    L"C:\\ed.exe",
                    false,
                    setting::ListingEncoding::kUtf8,
                    setting::ListingOrder::kFileSystem,
                    true};
  window.left = -1280;
  window.top = 40;
  store.SaveSetting(window);

  EXPECT_EQ(Read(ini, L"Form", L"Left"), L"-1280");
  EXPECT_EQ(Read(ini, L"Form", L"Top"), L"40");
  EXPECT_EQ(Read(ini, L"Setting", L"Folder"), L"C:\\new");
  EXPECT_EQ(Read(ini, L"Setting", L"Editor"), L"C:\\ed.exe");
  EXPECT_EQ(Read(ini, L"Setting", L"CopyClip"), L"0");
  EXPECT_EQ(Read(ini, L"Listing", L"Encoding"), L"1");
  EXPECT_EQ(Read(ini, L"Listing", L"Order"), L"0");
  EXPECT_EQ(Read(ini, L"Listing", L"Subfolders"), L"1");
  EXPECT_EQ(Read(ini, L"Other", L"Name"), L"ミレロン");
  EXPECT_EQ(Read(ini, L"Form", L"Extra"), L"x");
  EXPECT_EQ(Read(ini, L"Setting", L"More"), L"y");
  const std::string after = ReadBytes(ini).value();
  EXPECT_EQ(after.rfind("; kept comment\r\n", 0), 0u) << after;
  EXPECT_NE(after.find(Cp932(L"ミレロン")), std::string::npos) << "still in code page 932";
  // The new section goes after everything the file held.
  const std::size_t listing = after.find("[Listing]");
  EXPECT_NE(listing, std::string::npos) << after;
  EXPECT_GT(listing, after.find("More=y")) << after;
}

// Hand-edited output settings: the profile functions strip the file's
// blanks and quotes, and anything but 0 or 1 is the default.
TEST_F(SettingFileTest, OutputSettingsThroughTheFile) {
  dir.MakeFile(L"Mirelon.ini",
               "[Setting]\r\nCopyClip=1\r\n[Listing]\r\nEncoding =  1 \r\nOrder=2\r\n"
               "Subfolders=\"1\"\r\n");
  setting::SettingStore store = Store(dir.Path());
  store.LoadSetting(window);
  EXPECT_EQ(store.FSetting.Encoding, setting::ListingEncoding::kUtf8);
  EXPECT_EQ(store.FSetting.Order, setting::ListingOrder::kFileSystem);
  EXPECT_TRUE(store.FSetting.Subfolders);
}

TEST_F(SettingFileTest, FolderOutsideCodePage932SurvivesSaveAndReload) {
  const std::wstring folder = dir.MakeFolder(L"café 한국");
  // A new file, and one that exists but is empty (as a failed first save
  // may leave it): both become UTF-16LE with a BOM.
  for (const bool emptyFileFirst : {false, true}) {
    SCOPED_TRACE(emptyFileFirst ? "an empty file" : "no file");
    ::DeleteFileW(ini.c_str());
    if (emptyFileFirst) dir.MakeFile(L"Mirelon.ini", "");
    setting::SettingStore store = Store(dir.Path());
    store.FSetting = {folder, L"", true};
    store.SaveSetting(window);
    EXPECT_EQ(ReadBytes(ini).value().substr(0, 2), "\xFF\xFE");

    setting::SettingStore next = Store(dir.Path());
    next.LoadSetting(window);
    next.CheckSetting();
    EXPECT_EQ(next.FSetting.Folder, folder);
    EXPECT_TRUE(next.FSetting.CopyClip);

    next.SaveSetting(window);  // a second save into the Unicode file keeps it Unicode
    EXPECT_EQ(Read(ini, L"Setting", L"Folder"), folder);
  }
}

// A package manager that keeps the settings across updates (Scoop's persist)
// makes the program's Mirelon.ini a hard link to its own copy: every save
// must write into that same file, never replace it. Two saves each, so that
// the second writes into the file the first made Unicode.
TEST_F(SettingFileTest, AHardLinkedFileStaysTheSameFileThroughEverySave) {
  struct Case {
    const wchar_t* name;
    std::string before;
  } cases[] = {
      {L"empty", ""},
      {L"with settings", "[Form]\r\nLeft=5\r\n[Setting]\r\nEditor=\r\nCopyClip=1\r\nKept=yes\r\n"},
  };
  const auto identity = [](const std::wstring& path) {
    const win32::FileHandle file(
        ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    EXPECT_TRUE(file && ::GetFileInformationByHandle(file.get(), &info)) << path;
    return std::make_tuple(info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow,
                           info.nNumberOfLinks);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring app = dir.MakeFolder(std::wstring(L"app ") + c.name);
    const std::wstring kept =
        dir.MakeFile(std::wstring(L"persist ") + c.name + L"\\Mirelon.ini", c.before);
    const std::wstring linked = app + L"\\Mirelon.ini";
    ASSERT_TRUE(::CreateHardLinkW(linked.c_str(), kept.c_str(), nullptr)) << ::GetLastError();
    const auto before = identity(kept);
    ASSERT_EQ(std::get<3>(before), 2u);

    setting::SettingStore store = Store(app);
    store.LoadSetting(window);
    int round = 0;
    for (const bool copy : {true, false}) {
      SCOPED_TRACE(++round == 1 ? "first save" : "second save");
      store.FSetting = {app, L"", copy};
      window.left = 100 + round;
      store.SaveSetting(window);
      EXPECT_EQ(identity(linked), before);
      EXPECT_EQ(identity(kept), before);
      // Both names show the new settings: the other name read afresh.
      for (const std::wstring& name : {kept, linked}) {
        EXPECT_EQ(Read(name, L"Form", L"Left"), std::to_wstring(100 + round)) << name;
        EXPECT_EQ(Read(name, L"Setting", L"Folder"), app) << name;
        EXPECT_EQ(Read(name, L"Setting", L"CopyClip"), copy ? L"1" : L"0") << name;
      }
      if (!c.before.empty()) {
        EXPECT_EQ(Read(kept, L"Setting", L"Kept"), L"yes");
      }
    }
  }
}

// Swaps the settings file for a folder when its top is asked for, that is
// after Left was written: the next write is refused.
struct RefusingAfterLeft final : setting::WindowPosition {
  std::int32_t Left() const override { return left; }
  std::int32_t Top() const override {
    if (refuse) {
      ::MoveFileW(ini.c_str(), moved.c_str());
      ::CreateDirectoryW(ini.c_str(), nullptr);
    }
    return 20;
  }
  void SetLeft(std::int32_t) override {}
  void SetTop(std::int32_t) override {}
  std::wstring ini, moved;
  std::int32_t left = 10;
  bool refuse = true;
};

TEST_F(SettingFileTest, RefusedWriteNamesTheFileKeepsEarlierValuesAndStartsAgain) {
  setting::SettingStore store = Store(dir.Path());
  store.FSetting = {L"C:\\out", L"C:\\ed.exe", true};
  RefusingAfterLeft position;
  position.ini = ini;
  position.moved = dir / L"before.ini";
  try {
    store.SaveSetting(position);
    FAIL() << "the write into a folder was not refused";
  } catch (const base::AppError& e) {
    EXPECT_EQ(e.Message(), ini + L" に書き込めません");
  }
  // What reached the file before the refusal.
  EXPECT_EQ(Read(position.moved, L"Form", L"Left"), L"10");
  EXPECT_EQ(Read(position.moved, L"Form", L"Top"), L"<absent>");
  EXPECT_EQ(Read(position.moved, L"Setting", L"Folder"), L"<absent>");

  // While the path stays a folder, the first write already fails.
  position.refuse = false;
  EXPECT_THROW(store.SaveSetting(position), base::AppError);

  ASSERT_TRUE(::RemoveDirectoryW(ini.c_str()));
  position.left = 11;
  store.SaveSetting(position);
  EXPECT_EQ(Read(ini, L"Form", L"Left"), L"11");
  EXPECT_EQ(Read(ini, L"Form", L"Top"), L"20");
  EXPECT_EQ(Read(ini, L"Setting", L"Folder"), L"C:\\out");
  EXPECT_EQ(Read(ini, L"Setting", L"Editor"), L"C:\\ed.exe");
  EXPECT_EQ(Read(ini, L"Setting", L"CopyClip"), L"1");
}

TEST_F(SettingFileTest, TheRunningProgramsFileIsMirelonIniInItsFolder) {
  const std::wstring exe = setting::win32::CurrentProgramPath();
  ASSERT_GT(exe.size(), 3u);
  EXPECT_EQ(exe.substr(1, 2), L":\\") << exe;
  const std::wstring name = exe.substr(exe.find_last_of(L'\\') + 1);
  EXPECT_EQ(::CompareStringOrdinal(name.c_str(), -1, L"setting_win32_test.exe", -1, TRUE),
            CSTR_EQUAL)
      << name;
  // Made as the program makes it (app/system_parts.cpp).
  const setting::SettingStore store(exe, setting::win32::DefaultOutputFolder(), profiles,
                                    existence);
  EXPECT_EQ(store.FExeName, exe);
  EXPECT_EQ(store.SettingFilePath(), exe.substr(0, exe.size() - name.size()) + L"Mirelon.ini");
  EXPECT_EQ(store.FDefaultFolder, setting::win32::DefaultOutputFolder());
}

}  // namespace
}  // namespace mirelon::tests
