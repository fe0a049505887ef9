#include "listing/win32/find_file_system_view.h"

#include <windows.h>

#include <cstring>

#include "win32/codepage.h"
#include "win32/redirection_off.h"
#include "win32/unique_handle.h"

namespace mirelon::listing::win32 {

// Redirection is off around each query only: a dropped C:\Windows\System32
// is listed as itself, and nothing else the thread does is affected.

bool FindFileSystemView::IsFolder(std::wstring_view path) {
  const std::string narrow = mirelon::win32::Narrow(path);
  DWORD attributes;
  {
    mirelon::win32::RedirectionOff off;
    attributes = ::GetFileAttributesA(narrow.c_str());
  }
  // A failed query gives INVALID_FILE_ATTRIBUTES, every bit set: a folder.
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FindFileSystemView::Enumerate(std::wstring_view pattern, EntrySink& sink) {
  const std::string narrow = mirelon::win32::Narrow(pattern);
  WIN32_FIND_DATAA entry;
  mirelon::win32::FindHandle find;
  {
    mirelon::win32::RedirectionOff off;
    find.reset(::FindFirstFileA(narrow.c_str(), &entry));
  }
  if (!find) return false;
  wchar_t name[MAX_PATH];
  for (;;) {
    const int n = ::MultiByteToWideChar(CP_ACP, 0, entry.cFileName,
                                        static_cast<int>(::strnlen(entry.cFileName, MAX_PATH)),
                                        name, MAX_PATH);
    sink.OnEntry(std::wstring_view(name, n));
    mirelon::win32::RedirectionOff off;
    if (!::FindNextFileA(find.get(), &entry)) break;
  }
  return true;
}

}  // namespace mirelon::listing::win32
