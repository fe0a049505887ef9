#include "setting/setting_store.h"

#include <utility>

#include "setting/setting_paths.h"
#include "setting/trailing_delimiters.h"

namespace mirelon::setting {

namespace {
constexpr std::wstring_view kForm = L"Form";
constexpr std::wstring_view kSetting = L"Setting";
constexpr std::wstring_view kListing = L"Listing";

// The output settings take 0 or 1 and nothing else: any other value, a
// hand-edited 2 included, is the default, as if the key were absent.
int ReadChoice(ProfileStore& file, std::wstring_view key) {
  const std::int32_t value = ReadInteger(file, kListing, key, 0);
  return value == 1 ? 1 : 0;
}
}  // namespace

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
  FSetting.Editor = file->ReadString(kSetting, L"Editor", FDefaultEditor);
  FSetting.CopyClip = ReadBool(*file, kSetting, L"CopyClip", false);
  FSetting.Encoding = static_cast<ListingEncoding>(ReadChoice(*file, L"Encoding"));
  FSetting.Order = static_cast<ListingOrder>(ReadChoice(*file, L"Order"));
  FSetting.Subfolders = ReadChoice(*file, L"Subfolders") == 1;
}

void SettingStore::SaveSetting(const WindowPosition& window) {
  const std::unique_ptr<ProfileStore> file = profiles_.Open(SettingFilePath());
  WriteInteger(*file, kForm, L"Left", window.Left());
  WriteInteger(*file, kForm, L"Top", window.Top());
  file->WriteString(kSetting, L"Folder", FSetting.Folder);
  file->WriteString(kSetting, L"Editor", FSetting.Editor);
  WriteBool(*file, kSetting, L"CopyClip", FSetting.CopyClip);
  WriteInteger(*file, kListing, L"Encoding", static_cast<std::int32_t>(FSetting.Encoding));
  WriteInteger(*file, kListing, L"Order", static_cast<std::int32_t>(FSetting.Order));
  WriteBool(*file, kListing, L"Subfolders", FSetting.Subfolders);
}

void SettingStore::CheckSetting() {
  FSetting.Folder = TrimTrailingDelimiters(FSetting.Folder);
  if (FSetting.Folder.empty() || !existence_.FolderExists(FSetting.Folder))
    FSetting.Folder = FDefaultFolder;

  FSetting.Editor = TrimTrailingDelimiters(FSetting.Editor);
  FRunEditor = true;
  if (FSetting.Editor.empty())
    FRunEditor = false;
  else if (!existence_.FileExists(FSetting.Editor))
    FSetting.Editor = FDefaultEditor;
}

}  // namespace mirelon::setting
