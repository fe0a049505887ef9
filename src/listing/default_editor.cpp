/*
 * Lists candidate folders in order of preference, then returns the first path, folder and name
 * joined, that the existence check confirms. Folders are filtered by their spelling alone, before
 * the first check, so a folder that is left out is never asked about. The system and Windows
 * folders may be on a share, while those from PATH must be on a drive.
 */
#include "listing/default_editor.h"

namespace mirelon::listing {

namespace {

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }

bool OnADrive(std::wstring_view folder) {
  if (folder.size() < 3 || folder[1] != L':' || !IsSlash(folder[2])) return false;
  const wchar_t drive = folder[0];
  return (drive >= L'A' && drive <= L'Z') || (drive >= L'a' && drive <= L'z');
}

bool IsAbsolute(std::wstring_view folder) {
  return OnADrive(folder) ||
         (folder.size() >= 3 && IsSlash(folder[0]) && IsSlash(folder[1]) && !IsSlash(folder[2]));
}

// Stopping at three characters keeps the slash of a root: "C:\Tools\" becomes "C:\Tools", but
// "C:\" stays whole, because "C:" alone means the drive's current folder.
std::wstring WithoutTrailingSlashes(std::wstring_view folder) {
  while (folder.size() > 3 && IsSlash(folder.back())) folder.remove_suffix(1);
  return std::wstring(folder);
}

std::wstring Joined(std::wstring_view folder, std::wstring_view name) {
  std::wstring path(folder);
  if (!path.empty() && !IsSlash(path.back())) path += L'\\';
  path += name;
  return path;
}

}  // namespace

std::vector<std::wstring> DriveSearchFolders(std::wstring_view path) {
  std::vector<std::wstring> folders;
  while (!path.empty()) {
    const std::size_t end = path.find(L';');
    std::wstring_view folder = path.substr(0, end);
    // After the last entry find gives npos, so substr took all that was left and removing the same
    // amount ends the loop.
    path.remove_prefix(end == std::wstring_view::npos ? path.size() : end + 1);
    while (!folder.empty() && folder.front() == L' ') folder.remove_prefix(1);
    while (!folder.empty() && folder.back() == L' ') folder.remove_suffix(1);
    // Quotes come off after the outer spaces, so an entry like "C:\My Tools" in quotes passes the
    // drive test. The size check stops a lone quote from counting as both ends.
    if (folder.size() >= 2 && folder.front() == L'"' && folder.back() == L'"')
      folder = folder.substr(1, folder.size() - 2);
    if (OnADrive(folder)) folders.push_back(WithoutTrailingSlashes(folder));
  }
  return folders;
}

std::optional<std::wstring> DefaultEditorPath(std::wstring_view name, const EditorFolders& folders,
                                              setting::ExistenceChecks& files) {
  std::vector<std::wstring> candidates;
  for (const std::wstring* folder : {&folders.system, &folders.windows})
    if (IsAbsolute(*folder)) candidates.push_back(WithoutTrailingSlashes(*folder));
  for (std::wstring& folder : DriveSearchFolders(folders.path))
    candidates.push_back(std::move(folder));
  for (const std::wstring& folder : candidates) {
    std::wstring program = Joined(folder, name);
    if (files.FileExists(program)) return program;
  }
  return std::nullopt;
}

}  // namespace mirelon::listing
