/*
 * Turns text into bytes and back, and reads files and folders as they are on disk. Both directions
 * of conversion ask the system for the needed length first and then fill a string of that size.
 * The disk helpers go straight to the Windows API and report a file or folder that cannot be
 * opened through an empty result.
 */
#include "support/text.h"

#include <cstdio>

#include <windows.h>

#include "win32/unique_handle.h"

namespace mirelon::tests {

std::wstring Joined(const std::vector<std::wstring>& lines) {
  std::wstring text;
  for (const std::wstring& line : lines) text += line + L"\r\n";
  return text;
}

namespace {

// The explicit length keeps a terminator out of the count: 表示 gives 4 bytes in code page 932 and 6
// in UTF-8. Empty text returns early because the API rejects a length of zero.
std::string Encoded(UINT codePage, std::wstring_view text) {
  if (text.empty()) return {};
  const int len = static_cast<int>(text.size());
  const int need =
      ::WideCharToMultiByte(codePage, 0, text.data(), len, nullptr, 0, nullptr, nullptr);
  std::string bytes(need, '\0');
  ::WideCharToMultiByte(codePage, 0, text.data(), len, bytes.data(), need, nullptr, nullptr);
  return bytes;
}

}  // namespace

std::string Cp932(std::wstring_view text) { return Encoded(932, text); }

std::string Utf8(std::wstring_view text) { return Encoded(CP_UTF8, text); }

std::wstring FromCp932(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int len = static_cast<int>(bytes.size());
  const int need = ::MultiByteToWideChar(932, 0, bytes.data(), len, nullptr, 0);
  std::wstring text(need, L'\0');
  ::MultiByteToWideChar(932, 0, bytes.data(), len, text.data(), need);
  return text;
}

// An empty file gives an empty string, which callers can tell from nullopt.
std::optional<std::string> ReadBytes(const std::wstring& path) {
  win32::FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[64 * 1024];
  DWORD got = 0;
  while (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
    bytes.append(buffer, got);
  return bytes;
}

bool Exists(const std::wstring& path) {
  return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A folder that cannot be searched gives an empty list, just as an empty one does.
std::vector<std::wstring> EntriesInFindOrder(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW entry;
  win32::FindHandle find(::FindFirstFileW((folder + L"\\*").c_str(), &entry));
  if (!find) return names;
  do {
    const std::wstring name = entry.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (::FindNextFileW(find.get(), &entry));
  return names;
}

}  // namespace mirelon::tests

namespace mirelon::tests {

void PrintUtf8Line(const std::wstring& line) { std::printf("%s\n", Utf8(line).c_str()); }

}  // namespace mirelon::tests
