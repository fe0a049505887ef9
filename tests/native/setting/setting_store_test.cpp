/*
 * Checks SettingStore from file to fields and back. LoadSetting fills FSetting and places the
 * window, CheckSetting then tidies the folder and editor and sets FRunEditor, and SaveSetting
 * writes everything out in a fixed order. MapProfiles plays the settings file: its map outlives
 * each store opened on it, so what one save writes the next load can read. SetExistence decides
 * which paths exist. The fixture gives each test new fakes and a new store.
 */
#include "setting/setting_store.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/app_error.h"
#include "fakes/window_position.h"

namespace mirelon {
namespace {

// A settings file as a map, shared by every store opened on it. Records the
// writes in order and refuses the one numbered refuseAt (0 = the first).
class MapProfiles final : public setting::ProfileOpener {
 public:
  using Key = std::pair<std::wstring, std::wstring>;

  std::unique_ptr<setting::ProfileStore> Open(const std::wstring& path) override {
    opened.push_back(path);
    // Goes up here and down in the Store destructor, so 0 means that every opened store has been
    // released.
    ++openNow;
    return std::make_unique<Store>(*this);
  }

  std::map<Key, std::wstring> values;
  std::vector<std::wstring> writes;  // "Section/Key=value"
  std::vector<std::wstring> opened;
  // Compared with the number of writes accepted so far; -1 never matches, so nothing is refused.
  int refuseAt = -1;
  int openNow = 0;

 private:
  class Store final : public setting::ProfileStore {
   public:
    explicit Store(MapProfiles& owner) : owner_(owner) {}
    ~Store() override { --owner_.openNow; }
    std::wstring ReadString(std::wstring_view section, std::wstring_view key,
                            std::wstring_view defaultValue) override {
      const auto it = owner_.values.find({std::wstring(section), std::wstring(key)});
      // A key that is there but empty gives the empty text, not the default. The editor setting
      // depends on this difference.
      return it != owner_.values.end() ? it->second : std::wstring(defaultValue);
    }
    void WriteString(std::wstring_view section, std::wstring_view key,
                     std::wstring_view value) override {
      // Tested before the log and the map are touched, so a refused write leaves no trace in
      // either. The count does not grow on a refusal, so further writes stay refused until
      // refuseAt is changed.
      if (static_cast<int>(owner_.writes.size()) == owner_.refuseAt)
        throw base::AppError(L"refused");
      owner_.writes.push_back(std::wstring(section) + L"/" + std::wstring(key) + L"=" +
                              std::wstring(value));
      owner_.values[{std::wstring(section), std::wstring(key)}] = value;
    }

   private:
    MapProfiles& owner_;
  };
};

class SetExistence final : public setting::ExistenceChecks {
 public:
  bool FolderExists(const std::wstring& path) override {
    // The paths asked about are kept so that a test can show that an empty one is never among
    // them.
    asked.push_back(path);
    return folders.count(path) > 0;
  }
  bool FileExists(const std::wstring& path) override {
    asked.push_back(path);
    return files.count(path) > 0;
  }
  std::set<std::wstring> folders, files;
  std::vector<std::wstring> asked;
};

using tests::Position;

constexpr const wchar_t* kTemp = L"C:\\Users\\u\\AppData\\Local\\Temp";

class SettingStoreTest : public ::testing::Test {
 protected:
  void Set(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
    profiles.values[{section, key}] = value;
  }

  // The store is built from the two fakes, so they have to be declared before it.
  MapProfiles profiles;
  SetExistence existence;
  setting::SettingStore store{L"C:\\Tools\\renamed.exe", kTemp, profiles, existence};
  Position window;
};

TEST_F(SettingStoreTest, FixedValuesAndTheFileNextToTheProgramWhateverItsName) {
  EXPECT_EQ(store.FExeName, L"C:\\Tools\\renamed.exe");
  EXPECT_EQ(store.FExeDir, L"C:\\Tools\\");
  EXPECT_EQ(store.FDefaultFolder, kTemp);
  EXPECT_EQ(store.FDefaultEditor, L"notepad.exe");
  store.LoadSetting(window);
  store.SaveSetting(window);
  // The program is called renamed.exe here, yet the file is Mirelon.ini: only the folder is taken
  // from the program's path. Loading and saving open the file once each.
  EXPECT_EQ(profiles.opened,
            (std::vector<std::wstring>{L"C:\\Tools\\Mirelon.ini", L"C:\\Tools\\Mirelon.ini"}));
  EXPECT_EQ(profiles.openNow, 0) << "the file object is released after each operation";
}

TEST_F(SettingStoreTest, FirstStartGetsTheDefaults) {
  // Starts away from 0, so the zeros below must have been written by the load.
  window.left = window.top = 99;  // wherever the window was made
  existence.folders.insert(kTemp);
  store.LoadSetting(window);
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
  EXPECT_EQ(store.FSetting.Folder, kTemp);
  EXPECT_EQ(store.FSetting.Editor, L"notepad.exe");
  EXPECT_FALSE(store.FSetting.CopyClip);
  EXPECT_EQ(store.FSetting.Encoding, setting::ListingEncoding::kShiftJis);
  EXPECT_EQ(store.FSetting.Order, setting::ListingOrder::kFileSystem);
  EXPECT_FALSE(store.FSetting.Subfolders);
  EXPECT_EQ(store.FSetting.Format, setting::ListingFormat::kText);
  EXPECT_EQ(store.FSetting.Kinds, setting::ListingKinds::kBoth);
  EXPECT_FALSE(store.FSetting.Size || store.FSetting.Modified || store.FSetting.Created ||
               store.FSetting.Attributes || store.FSetting.FullPath || store.FSetting.Totals ||
               store.FSetting.SkipHidden);
  EXPECT_EQ(store.FSetting.Include, L"");
  EXPECT_EQ(store.FSetting.Exclude, L"");

  store.CheckSetting();
  EXPECT_EQ(store.FSetting.Folder, kTemp);
  // The bare name fails the file test and is replaced by itself.
  EXPECT_EQ(store.FSetting.Editor, L"notepad.exe");
  // The bare editor name is not among the existing files, but the editor is still switched on.
  EXPECT_TRUE(store.FRunEditor);
}

TEST_F(SettingStoreTest, LoadsEveryValueFromTheFile) {
  Set(L"Form", L"Left", L"-8");
  // Read as hexadecimal, so the window's top becomes 32.
  Set(L"Form", L"Top", L"$20");
  Set(L"Setting", L"Folder", L"D:\\Out");
  Set(L"Setting", L"Editor", L"C:\\ed.exe");
  Set(L"Setting", L"CopyClip", L"1");
  Set(L"Listing", L"Encoding", L"1");
  Set(L"Listing", L"Order", L"1");
  Set(L"Listing", L"Subfolders", L"1");
  store.LoadSetting(window);
  EXPECT_EQ(window.left, -8);
  EXPECT_EQ(window.top, 32);
  EXPECT_EQ(store.FSetting.Folder, L"D:\\Out");
  EXPECT_EQ(store.FSetting.Editor, L"C:\\ed.exe");
  EXPECT_TRUE(store.FSetting.CopyClip);
  EXPECT_EQ(store.FSetting.Encoding, setting::ListingEncoding::kUtf8);
  EXPECT_EQ(store.FSetting.Order, setting::ListingOrder::kExplorer);
  EXPECT_TRUE(store.FSetting.Subfolders);
}

TEST_F(SettingStoreTest, AFileWithoutTheListingSectionGivesTheOutputDefaults) {
  // A file written by a program that had no output settings.
  Set(L"Form", L"Left", L"5");
  Set(L"Setting", L"Folder", L"D:\\Out");
  Set(L"Setting", L"Editor", L"");
  Set(L"Setting", L"CopyClip", L"1");
  // Set to the opposite of the defaults first, so a load that skipped missing keys would leave
  // these behind and fail.
  store.FSetting.Encoding = setting::ListingEncoding::kUtf8;
  store.FSetting.Order = setting::ListingOrder::kExplorer;
  store.FSetting.Subfolders = true;
  store.LoadSetting(window);
  EXPECT_EQ(store.FSetting.Encoding, setting::ListingEncoding::kShiftJis);
  EXPECT_EQ(store.FSetting.Order, setting::ListingOrder::kFileSystem);
  EXPECT_FALSE(store.FSetting.Subfolders);
  EXPECT_TRUE(store.FSetting.CopyClip);
}

// Only the number 1 turns these on, in any spelling the integer rules accept. $10 is 16 and so
// counts as off, and "1 " is refused for its trailing space and falls back to the default.
TEST_F(SettingStoreTest, AnOutputSettingIsOnlyFor1UnderTheNumberRulesAndOtherwiseItsDefault) {
  struct Case {
    const wchar_t* text;  // nullptr: no key
    bool on;
  } cases[] = {{L"1", true},   {L"+1", true},   {L"  1", true},   {L"$1", true},   {L"0x01", true},
               {L"0", false},  {L"2", false},   {L"-1", false},   {L"$10", false}, {L"", false},
               {L"1 ", false}, {L"yes", false}, {L"true", false}, {nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text ? c.text : L"(absent)")));
    // Without this the absent case would still find the keys of the case before it.
    profiles.values.clear();
    for (const wchar_t* key : {L"Encoding", L"Order", L"Subfolders"})
      if (c.text) Set(L"Listing", key, c.text);
    // Each read sets its field, whatever the field held before.
    store.FSetting.Encoding =
        c.on ? setting::ListingEncoding::kShiftJis : setting::ListingEncoding::kUtf8;
    store.FSetting.Order =
        c.on ? setting::ListingOrder::kFileSystem : setting::ListingOrder::kExplorer;
    store.FSetting.Subfolders = !c.on;
    store.LoadSetting(window);
    EXPECT_EQ(store.FSetting.Encoding,
              c.on ? setting::ListingEncoding::kUtf8 : setting::ListingEncoding::kShiftJis);
    EXPECT_EQ(store.FSetting.Order,
              c.on ? setting::ListingOrder::kExplorer : setting::ListingOrder::kFileSystem);
    EXPECT_EQ(store.FSetting.Subfolders, c.on);
  }
}

// Format and Kinds accept 0 to 2 and read anything else as 0. The switches are on for 1 alone, so
// the text 2 is a valid choice for the first two but off for a switch.
TEST_F(SettingStoreTest, TheTableSettingsReadTheirChoicesAndAnythingElseAsTheirDefault) {
  struct Case {
    const wchar_t* text;  // nullptr: no key
    int choice;           // what a key of 0 to 2 choices reads as
    bool on;              // what a switch reads as
  } cases[] = {{L"0", 0, false},  {L"1", 1, true},  {L"2", 2, false},
               {L"$2", 2, false}, {L"3", 0, false}, {L"-1", 0, false},
               {L"x", 0, false},  {L"", 0, false},  {nullptr, 0, false}};
  const wchar_t* switches[] = {L"Size",     L"Modified", L"Created",   L"Attributes",
                               L"FullPath", L"Totals",   L"SkipHidden"};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text ? c.text : L"(absent)")));
    profiles.values.clear();
    if (c.text) {
      for (const wchar_t* key : switches) Set(L"Listing", key, c.text);
      Set(L"Listing", L"Format", c.text);
      Set(L"Listing", L"Kinds", c.text);
    }
    // Each read sets its field, whatever the field held before.
    store.FSetting.Format = static_cast<setting::ListingFormat>(c.choice == 1 ? 2 : 1);
    // Picks a starting value that differs from the expected one: 2 when 1 is expected, otherwise
    // 1.
    store.FSetting.Kinds = static_cast<setting::ListingKinds>(c.choice == 1 ? 2 : 1);
    store.FSetting.Size = store.FSetting.Modified = store.FSetting.Created =
        store.FSetting.Attributes = store.FSetting.FullPath = store.FSetting.Totals =
            store.FSetting.SkipHidden = !c.on;
    store.LoadSetting(window);
    EXPECT_EQ(static_cast<int>(store.FSetting.Format), c.choice);
    EXPECT_EQ(static_cast<int>(store.FSetting.Kinds), c.choice);
    for (bool value : {store.FSetting.Size, store.FSetting.Modified, store.FSetting.Created,
                       store.FSetting.Attributes, store.FSetting.FullPath, store.FSetting.Totals,
                       store.FSetting.SkipHidden})
      EXPECT_EQ(value, c.on);
  }
}

TEST_F(SettingStoreTest, TheTableSettingsAreWrittenAfterTheOthersAndReadBackAsTheyWere) {
  store.FSetting.Format = setting::ListingFormat::kCsv;
  store.FSetting.Size = store.FSetting.Created = store.FSetting.FullPath = true;
  store.FSetting.Kinds = setting::ListingKinds::kFoldersOnly;
  store.FSetting.SkipHidden = true;
  // The leading space, the inner spaces and the characters outside ASCII must all come back
  // unchanged; the filters are stored as typed.
  store.FSetting.Include = L" *.jpg ; 写真\\*.png";
  store.FSetting.Exclude = L"*.tmp;.git\\";
  store.SaveSetting(window);
  // The last 11 of the 19 writes in one save, from Format to Exclude.
  const std::vector<std::wstring> tail(profiles.writes.end() - 11, profiles.writes.end());
  EXPECT_EQ(tail, (std::vector<std::wstring>{
                      L"Listing/Format=2", L"Listing/Size=1", L"Listing/Modified=0",
                      L"Listing/Created=1", L"Listing/Attributes=0", L"Listing/FullPath=1",
                      L"Listing/Totals=0", L"Listing/Kinds=2", L"Listing/SkipHidden=1",
                      L"Listing/Include= *.jpg ; 写真\\*.png", L"Listing/Exclude=*.tmp;.git\\"}));

  const setting::TSetting saved = store.FSetting;
  // Cleared so that the values checked below can only have come from the file.
  store.FSetting = {};
  store.LoadSetting(window);
  EXPECT_EQ(store.FSetting.Format, saved.Format);
  EXPECT_EQ(store.FSetting.Kinds, saved.Kinds);
  EXPECT_EQ(store.FSetting.Include, saved.Include);
  EXPECT_EQ(store.FSetting.Exclude, saved.Exclude);
  EXPECT_TRUE(store.FSetting.Size && store.FSetting.Created && store.FSetting.FullPath &&
              store.FSetting.SkipHidden);
  EXPECT_FALSE(store.FSetting.Modified || store.FSetting.Attributes || store.FSetting.Totals);
}

TEST_F(SettingStoreTest, EmptyEditorKeyKeepsTheEditorOffAndAMissingOneBringsNotepadBack) {
  // An empty key is a choice to have no editor, and it survives both loading and checking.
  Set(L"Setting", L"Editor", L"");
  store.LoadSetting(window);
  store.CheckSetting();
  EXPECT_EQ(store.FSetting.Editor, L"");
  EXPECT_FALSE(store.FRunEditor);

  // With the key gone the default applies again, which brings back notepad.exe and switches the
  // editor on.
  profiles.values.erase({L"Setting", L"Editor"});
  store.LoadSetting(window);
  store.CheckSetting();
  EXPECT_EQ(store.FSetting.Editor, L"notepad.exe");
  EXPECT_TRUE(store.FRunEditor);
}

// Unlike the switches of the Listing section, any number but 0 counts as true, so 2, -1 and $10
// (16) all turn it on. Text that is not a number reads as false.
TEST_F(SettingStoreTest, CopyClipIsAnIntegerThatIsTrueWhenNotZero) {
  struct Case {
    const wchar_t* text;  // nullptr: no key
    bool expected;
  } cases[] = {{L"1", true}, {L"2", true},    {L"-1", true},    {L"$10", true},  {L"0", false},
               {L"", false}, {L"yes", false}, {L"true", false}, {nullptr, false}};
  for (const Case& c : cases) {
    profiles.values.clear();
    if (c.text) Set(L"Setting", L"CopyClip", c.text);
    // Starts at the opposite value, so the load has to set the field for the case to pass.
    store.FSetting.CopyClip = !c.expected;
    store.LoadSetting(window);
    EXPECT_EQ(store.FSetting.CopyClip, c.expected) << (c.text ? c.text : L"(absent)");
  }
}

TEST_F(SettingStoreTest, SavesInOrderInTheWrittenForms) {
  // A window on a screen to the left of the main one has a negative place, which is written with
  // its sign.
  window.left = -1280;
  window.top = 40;
  // Filled by position: folder, editor, clipboard, encoding, order, subfolders. The remaining
  // fields keep their defaults, and a field added among the first six would shift these values.
  store.FSetting = {
      L"D:\\Out", L"", true, setting::ListingEncoding::kUtf8, setting::ListingOrder::kFileSystem,
      true};
  store.SaveSetting(window);
  store.FSetting.CopyClip = false;
  store.FSetting.Encoding = setting::ListingEncoding::kShiftJis;
  store.FSetting.Order = setting::ListingOrder::kExplorer;
  store.FSetting.Subfolders = false;
  // The log is not cleared between the two saves, so the expected list holds 19 writes for each,
  // in the same order.
  store.SaveSetting(window);
  // clang-format off
  const std::vector<std::wstring> expected = {
      L"Form/Left=-1280", L"Form/Top=40", L"Setting/Folder=D:\\Out", L"Setting/Editor=",
      L"Setting/CopyClip=1", L"Listing/Encoding=1", L"Listing/Order=0", L"Listing/Subfolders=1",
      L"Listing/Format=0", L"Listing/Size=0", L"Listing/Modified=0", L"Listing/Created=0",
      L"Listing/Attributes=0", L"Listing/FullPath=0", L"Listing/Totals=0", L"Listing/Kinds=0",
      L"Listing/SkipHidden=0", L"Listing/Include=", L"Listing/Exclude=",
      L"Form/Left=-1280", L"Form/Top=40", L"Setting/Folder=D:\\Out", L"Setting/Editor=",
      L"Setting/CopyClip=0", L"Listing/Encoding=0", L"Listing/Order=1", L"Listing/Subfolders=0",
      L"Listing/Format=0", L"Listing/Size=0", L"Listing/Modified=0", L"Listing/Created=0",
      L"Listing/Attributes=0", L"Listing/FullPath=0", L"Listing/Totals=0", L"Listing/Kinds=0",
      L"Listing/SkipHidden=0", L"Listing/Include=", L"Listing/Exclude="};
  // clang-format on
  EXPECT_EQ(profiles.writes, expected);

  // What was written reads back as it was.
  store.FSetting = {};
  // Both saves went into the same map, so the load sees the values of the second.
  store.LoadSetting(window);
  EXPECT_EQ(store.FSetting.Encoding, setting::ListingEncoding::kShiftJis);
  EXPECT_EQ(store.FSetting.Order, setting::ListingOrder::kExplorer);
  EXPECT_FALSE(store.FSetting.Subfolders);
}

TEST_F(SettingStoreTest, RefusedWriteKeepsEarlierValuesAndTheNextSaveStartsAgain) {
  // A key that the settings do not use, there to show that saving leaves foreign entries alone.
  Set(L"Other", L"Keep", L"me");
  window.left = 10;
  window.top = 20;
  store.FSetting = {L"D:\\Out", L"C:\\ed.exe", true};
  // Counting from 0, the two window places are accepted as writes 0 and 1, and the third write
  // fails.
  profiles.refuseAt = 2;  // Setting/Folder
  EXPECT_THROW(store.SaveSetting(window), base::AppError);
  // Nothing is rolled back: the two places written before the error stay in the file.
  EXPECT_EQ(profiles.writes, (std::vector<std::wstring>{L"Form/Left=10", L"Form/Top=20"}));
  EXPECT_EQ(profiles.values.count({L"Setting", L"Folder"}), 0u);
  EXPECT_EQ(profiles.openNow, 0) << "released on the error path too";

  profiles.refuseAt = -1;
  // Emptied so that the list below shows the second save alone, which has to begin again at
  // Form/Left and not go on from where the first one stopped.
  profiles.writes.clear();
  window.left = 11;
  store.SaveSetting(window);
  EXPECT_EQ(
      profiles.writes,
      (std::vector<std::wstring>{
          L"Form/Left=11", L"Form/Top=20", L"Setting/Folder=D:\\Out", L"Setting/Editor=C:\\ed.exe",
          L"Setting/CopyClip=1", L"Listing/Encoding=0", L"Listing/Order=0", L"Listing/Subfolders=0",
          L"Listing/Format=0", L"Listing/Size=0", L"Listing/Modified=0", L"Listing/Created=0",
          L"Listing/Attributes=0", L"Listing/FullPath=0", L"Listing/Totals=0", L"Listing/Kinds=0",
          L"Listing/SkipHidden=0", L"Listing/Include=", L"Listing/Exclude="}));
  EXPECT_EQ(profiles.values[std::make_pair(std::wstring(L"Other"), std::wstring(L"Keep"))], L"me");
}

TEST_F(SettingStoreTest, CheckSettingNormalisesFolderAndEditor) {
  existence.folders = {L"C:\\Temp", L"C:", L"C:/Temp/"};
  existence.files = {L"C:\\ed\\ed.exe", L"C:\\Temp\\x.txt"};
  // Backslashes are trimmed first and the result is then tested. An editor of a single backslash
  // trims to nothing and counts as switched off, while one that names a missing file or a folder
  // becomes notepad.exe. A folder that is empty, missing or really a file becomes the temporary
  // folder.
  struct Case {
    const wchar_t* folder;
    const wchar_t* editor;
    const wchar_t* checked_folder;
    const wchar_t* checked_editor;
    bool runEditor;
  } cases[] = {
      {L"C:\\Temp\\\\", L"C:\\ed\\ed.exe", L"C:\\Temp", L"C:\\ed\\ed.exe", true},
      {L"C:\\", L"C:\\ed\\ed.exe\\\\", L"C:", L"C:\\ed\\ed.exe", true},
      {L"C:/Temp/", L"", L"C:/Temp/", L"", false},
      {L"", L"\\", kTemp, L"", false},
      {L"\\\\", L"C:\\gone.exe", kTemp, L"notepad.exe", true},
      {L"D:\\gone", L"C:\\Temp", kTemp, L"notepad.exe", true},            // Editor names a folder
      {L"C:\\Temp\\x.txt", L"notepad.exe", kTemp, L"notepad.exe", true},  // Folder names a file
  };
  for (const Case& c : cases) {
    store.FSetting.Folder = c.folder;
    store.FSetting.Editor = c.editor;
    // Set to the wrong answer first, so CheckSetting has to write it in both directions.
    store.FRunEditor = !c.runEditor;
    existence.asked.clear();
    store.CheckSetting();
    EXPECT_EQ(store.FSetting.Folder, c.checked_folder) << c.folder;
    EXPECT_EQ(store.FSetting.Editor, c.checked_editor) << c.editor;
    EXPECT_EQ(store.FRunEditor, c.runEditor) << c.editor;
    // An empty text must be dealt with before the existence checks are asked.
    for (const std::wstring& asked : existence.asked) EXPECT_FALSE(asked.empty());
  }
}

TEST_F(SettingStoreTest, MissingTemporaryFolderLeavesFolderEmpty) {
  // With no temporary folder the default itself is empty, and so is the map, so neither loading
  // nor checking has a folder to offer. The field stays empty and no error is raised.
  setting::SettingStore no_temp(L"C:\\m.exe", L"", profiles, existence);
  no_temp.LoadSetting(window);
  no_temp.CheckSetting();
  EXPECT_EQ(no_temp.FSetting.Folder, L"");
}

}  // namespace
}  // namespace mirelon
