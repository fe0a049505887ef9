/*
 * Builds and clears real folders on disk for tests. A TempTree picks a name under the system's
 * temporary folder, clears leftovers there and creates it; the methods that add content first
 * create any missing parent folders. Failures to create are thrown as std::runtime_error, while
 * removal reports a bool, so the destructor does not throw over a leftover.
 */
#include "support/temp_tree.h"

#include <windows.h>

#include <atomic>
#include <stdexcept>

#include "win32/unique_handle.h"

namespace mirelon::tests {

namespace {

using win32::FileHandle;
using win32::FindHandle;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

std::wstring ParentOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

// Climbs until a path exists, then creates the folders on the way back down, since
// CreateDirectoryW makes one level at a time.
void MakeFolders(const std::wstring& path) {
  if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  MakeFolders(ParentOf(path));
  Check(::CreateDirectoryW(path.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS,
        "CreateDirectoryW failed");
}

bool RemoveOnce(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return ::DeleteFileW(path.c_str()) != 0;
  WIN32_FIND_DATAW entry;
  {
    // The search handle closes with this block; still open, it could keep RemoveDirectoryW below
    // from removing the folder.
    FindHandle find(::FindFirstFileW((path + L"\\*").c_str(), &entry));
    if (find) {
      do {
        const std::wstring name = entry.cFileName;
        // A child's result is not needed here: whatever stays behind makes the final
        // RemoveDirectoryW fail.
        if (name != L"." && name != L"..") RemoveOnce(path + L"\\" + name);
      } while (::FindNextFileW(find.get(), &entry));
    }
  }
  return ::RemoveDirectoryW(path.c_str()) != 0;
}

}  // namespace

TempTree::TempTree() {
  static std::atomic<unsigned> counter{0};
  wchar_t temp[MAX_PATH + 1];
  const DWORD n = ::GetTempPathW(MAX_PATH + 1, temp);
  Check(n > 0 && n <= MAX_PATH, "GetTempPathW failed");
  path_.assign(temp, n);
  if (path_.back() == L'\\') path_.pop_back();
  // The process id separates parallel runs and the counter separates trees within one: process
  // 1234 starts with mirelon-test-1234-0.
  path_ += L"\\mirelon-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
           std::to_wstring(counter++);
  RemoveTree(path_);
  MakeFolders(path_);
}

TempTree::~TempTree() { RemoveTree(path_); }

std::wstring TempTree::operator/(std::wstring_view relative) const {
  return path_ + L"\\" + std::wstring(relative);
}

std::wstring TempTree::MakeFolder(std::wstring_view relative) const {
  const std::wstring path = *this / relative;
  MakeFolders(path);
  return path;
}

std::wstring TempTree::MakeFile(std::wstring_view relative, std::string_view bytes,
                                DWORD attributes) const {
  const std::wstring path = *this / relative;
  MakeFolders(ParentOf(path));
  FileHandle file(
      ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr));
  Check(static_cast<bool>(file), "CreateFileW failed");
  DWORD written = 0;
  Check(
      ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
          written == bytes.size(),
      "WriteFile failed");
  return path;
}

std::wstring TempTree::CopyIn(const std::wstring& source, std::wstring_view relative) const {
  const std::wstring path = *this / relative;
  MakeFolders(ParentOf(path));
  Check(::CopyFileW(source.c_str(), path.c_str(), FALSE) != 0, "CopyFileW failed");
  return path;
}

// Each failed pass is followed by 50 ms of sleep, so 100 of them give up after roughly five
// seconds.
bool RemoveTree(const std::wstring& path) {
  // A detached helper may still be exiting from an exe inside the tree.
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (RemoveOnce(path)) return true;
    ::Sleep(50);
  }
  return false;
}

}  // namespace mirelon::tests
