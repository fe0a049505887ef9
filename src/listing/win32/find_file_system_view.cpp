#include "listing/win32/find_file_system_view.h"

#include <windows.h>

#include <cstring>

#include "win32/codepage.h"
#include "win32/unique_handle.h"

namespace mirelon::win32 {

bool FindFileSystemView::IsFolder(std::wstring_view path) {
  // A failed query gives INVALID_FILE_ATTRIBUTES, every bit set: a folder.
  return (::GetFileAttributesA(Narrow(path).c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FindFileSystemView::Enumerate(std::wstring_view pattern, EntrySink& sink) {
  WIN32_FIND_DATAA entry;
  FindHandle find(::FindFirstFileA(Narrow(pattern).c_str(), &entry));
  if (!find) return false;
  wchar_t name[MAX_PATH];
  do {
    const int n = ::MultiByteToWideChar(CP_ACP, 0, entry.cFileName,
                                        static_cast<int>(::strnlen(entry.cFileName, MAX_PATH)),
                                        name, MAX_PATH);
    sink.OnEntry(std::wstring_view(name, n));
  } while (::FindNextFileA(find.get(), &entry));
  return true;
}

}  // namespace mirelon::win32
