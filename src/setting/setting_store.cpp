/*
 * Carries the settings between FSetting and the profile file and checks the two paths among them.
 * LoadSetting and SaveSetting each open a store for one pass and release it on leaving, also when
 * a write throws. CheckSetting works on memory and the existence checks alone. Loading takes the
 * paths as the file has them, so Folder, Editor and FRunEditor are settled only once CheckSetting
 * has run after it.
 */
#include "setting/setting_store.h"

#include <utility>

#include "setting/setting_paths.h"
#include "setting/trailing_delimiters.h"

namespace mirelon::setting {

namespace {
constexpr std::wstring_view kForm = L"Form";
constexpr std::wstring_view kSetting = L"Setting";
constexpr std::wstring_view kListing = L"Listing";

// The output settings take 0 up to their last choice (1 for a switch) and
// nothing else: any other value, a hand-edited 2 for a switch included, is
// the default 0, as if the key were absent.
int ReadChoice(ProfileStore& file, std::wstring_view key, std::int32_t last = 1) {
  const std::int32_t value = ReadInteger(file, kListing, key, 0);
  // With last 2, a 2 stays and a 3 or -1 becomes 0, which keeps the enum casts in LoadSetting
  // within their enumerators.
  return value >= 0 && value <= last ? value : 0;
}

bool ReadSwitch(ProfileStore& file, std::wstring_view key) { return ReadChoice(file, key) == 1; }
}  // namespace

// FExeDir is computed from the member FExeName, since the parameter has been moved from by then;
// this relies on FExeName being declared first. The two references must outlive the store.
SettingStore::SettingStore(std::wstring exeName, std::wstring defaultFolder,
                           ProfileOpener& profiles, ExistenceChecks& existence)
    : FExeName(std::move(exeName)),
      FExeDir(ExeDirOf(FExeName)),
      FDefaultFolder(std::move(defaultFolder)),
      profiles_(profiles),
      existence_(existence) {}

std::wstring SettingStore::SettingFilePath() const {
  return FExeDir + std::wstring(kSettingFileName);
}

void SettingStore::LoadSetting(WindowPosition& window) {
  const std::unique_ptr<ProfileStore> file = profiles_.Open(SettingFilePath());
  window.SetLeft(ReadInteger(*file, kForm, L"Left", 0));
  window.SetTop(ReadInteger(*file, kForm, L"Top", 0));
  FSetting.Folder = file->ReadString(kSetting, L"Folder", FDefaultFolder);
  // Only an absent key gives the default editor; a key with an empty value stays empty, which
  // CheckSetting takes as no editor.
  FSetting.Editor = file->ReadString(kSetting, L"Editor", FDefaultEditor);
  // Looser than the switches below: a 2 turns CopyClip on but leaves Subfolders off.
  FSetting.CopyClip = ReadBool(*file, kSetting, L"CopyClip", false);
  FSetting.Encoding = static_cast<ListingEncoding>(ReadChoice(*file, L"Encoding"));
  FSetting.Order = static_cast<ListingOrder>(ReadChoice(*file, L"Order"));
  FSetting.Subfolders = ReadSwitch(*file, L"Subfolders");
  // The last argument has to match the highest enumerator; a format added without raising it would
  // be saved but read back as kText.
  FSetting.Format = static_cast<ListingFormat>(ReadChoice(*file, L"Format", 2));
  FSetting.Size = ReadSwitch(*file, L"Size");
  FSetting.Modified = ReadSwitch(*file, L"Modified");
  FSetting.Created = ReadSwitch(*file, L"Created");
  FSetting.Attributes = ReadSwitch(*file, L"Attributes");
  FSetting.FullPath = ReadSwitch(*file, L"FullPath");
  FSetting.Totals = ReadSwitch(*file, L"Totals");
  FSetting.Kinds = static_cast<ListingKinds>(ReadChoice(*file, L"Kinds", 2));
  FSetting.SkipHidden = ReadSwitch(*file, L"SkipHidden");
  FSetting.Include = file->ReadString(kListing, L"Include", L"");
  FSetting.Exclude = file->ReadString(kListing, L"Exclude", L"");
}

void SettingStore::SaveSetting(const WindowPosition& window) {
  const std::unique_ptr<ProfileStore> file = profiles_.Open(SettingFilePath());
  WriteInteger(*file, kForm, L"Left", window.Left());
  WriteInteger(*file, kForm, L"Top", window.Top());
  file->WriteString(kSetting, L"Folder", FSetting.Folder);
  file->WriteString(kSetting, L"Editor", FSetting.Editor);
  WriteBool(*file, kSetting, L"CopyClip", FSetting.CopyClip);
  // The enumerators' numbers are what the file holds, so renumbering them would change the meaning
  // of files already written.
  WriteInteger(*file, kListing, L"Encoding", static_cast<std::int32_t>(FSetting.Encoding));
  WriteInteger(*file, kListing, L"Order", static_cast<std::int32_t>(FSetting.Order));
  WriteBool(*file, kListing, L"Subfolders", FSetting.Subfolders);
  WriteInteger(*file, kListing, L"Format", static_cast<std::int32_t>(FSetting.Format));
  WriteBool(*file, kListing, L"Size", FSetting.Size);
  WriteBool(*file, kListing, L"Modified", FSetting.Modified);
  WriteBool(*file, kListing, L"Created", FSetting.Created);
  WriteBool(*file, kListing, L"Attributes", FSetting.Attributes);
  WriteBool(*file, kListing, L"FullPath", FSetting.FullPath);
  WriteBool(*file, kListing, L"Totals", FSetting.Totals);
  WriteInteger(*file, kListing, L"Kinds", static_cast<std::int32_t>(FSetting.Kinds));
  WriteBool(*file, kListing, L"SkipHidden", FSetting.SkipHidden);
  file->WriteString(kListing, L"Include", FSetting.Include);
  file->WriteString(kListing, L"Exclude", FSetting.Exclude);
}

void SettingStore::CheckSetting() {
  FSetting.Folder = TrimTrailingDelimiters(FSetting.Folder);
  // The default is taken without a check of its own and may be empty.
  if (FSetting.Folder.empty() || !existence_.FolderExists(FSetting.Folder))
    FSetting.Folder = FDefaultFolder;

  FSetting.Editor = TrimTrailingDelimiters(FSetting.Editor);
  // Set afresh on each call, so an editor entered after an empty one turns it on again. It stays
  // true when the name is not found, as the default editor then takes its place.
  FRunEditor = true;
  if (FSetting.Editor.empty())
    FRunEditor = false;
  else if (!existence_.FileExists(FSetting.Editor))
    FSetting.Editor = FDefaultEditor;
}

}  // namespace mirelon::setting
