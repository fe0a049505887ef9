/*
 * Gives a test its own folder on disk and returns the paths of what is made in it. The constructor
 * claims the folder, the Make functions build below the stored path, and the destructor removes
 * the tree. A failed create or open throws std::runtime_error, while removal carries on past calls
 * that fail.
 */
#include "temp_dir.h"

#include <stdexcept>

#include "win32/unique_handle.h"

namespace mirelon::testing {

namespace {
// Depth first, because RemoveDirectoryW removes only an empty folder.
void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW entry;
  win32::FindHandle find(::FindFirstFileW((path + L"\\*").c_str(), &entry));
  if (find) {
    do {
      const std::wstring name = entry.cFileName;
      // Following these would recurse into the same folder or climb to its parent.
      if (name == L"." || name == L"..") continue;
      const std::wstring child = path + L"\\" + name;
      // A file's attributes are reset first, since DeleteFileW refuses a read-only file.
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        ::SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(child.c_str());
      }
    } while (::FindNextFileW(find.get(), &entry));
  }
  // An open search handle would keep the folder in use.
  find.reset();
  ::RemoveDirectoryW(path.c_str());
}
}  // namespace

TempDir::TempDir() {
  wchar_t base[MAX_PATH];
  ::GetTempPathW(MAX_PATH, base);
  static unsigned counter = 0;
  for (;;) {
    path_ = std::wstring(base) + L"mirelon-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
            std::to_wstring(++counter);
    // Creation fails on an existing name, so success proves the folder is new; a leftover just
    // moves the counter on.
    if (::CreateDirectoryW(path_.c_str(), nullptr)) break;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot create temp dir");
  }
}

TempDir::~TempDir() { RemoveTree(path_); }

std::wstring TempDir::operator/(std::wstring_view name) const {
  return path_ + L"\\" + std::wstring(name);
}

std::wstring TempDir::MakeFolder(std::wstring_view name) const {
  std::wstring path = *this / name;
  if (!::CreateDirectoryW(path.c_str(), nullptr)) throw std::runtime_error("cannot create folder");
  return path;
}

std::wstring TempDir::MakeFile(std::wstring_view name, std::string_view bytes,
                               DWORD attributes) const {
  std::wstring path = *this / name;
  win32::FileHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       attributes, nullptr));
  if (!file) throw std::runtime_error("cannot create file");
  DWORD written = 0;
  ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  return path;
}

std::string ReadFileBytes(const std::wstring& path) {
  win32::FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, 0, nullptr));
  if (!file) throw std::runtime_error("cannot open file");
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  // A successful read of 0 bytes marks the end of the file.
  while (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
    bytes.append(buffer, got);
  return bytes;
}

std::string Cp932(std::wstring_view text) {
  // WideCharToMultiByte treats a length of 0 as an error.
  if (text.empty()) return {};
  // The first call only measures: four katakana give n = 8, with no terminator counted.
  const int n = ::WideCharToMultiByte(932, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                      0, nullptr, nullptr);
  std::string bytes(n, '\0');
  ::WideCharToMultiByte(932, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n,
                        nullptr, nullptr);
  return bytes;
}

}  // namespace mirelon::testing
