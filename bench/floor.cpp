// floor: the least any listing of a folder must do under this system, a bare
// narrow-code-page find loop that only counts what it is given. The listing
// benchmark's lower bound.
//
//   floor.exe DIR      prints "entries=<n>" ("." and ".." included)
#include <windows.h>

#include <cstdio>
#include <string>

#include "win32/unique_handle.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: floor.exe DIR\n", stderr);
    return 2;
  }
  std::string pattern = argv[1];
  pattern += "\\*";
  WIN32_FIND_DATAA entry;
  mirelon::win32::FindHandle find(::FindFirstFileA(pattern.c_str(), &entry));
  if (!find) return 1;
  unsigned long entries = 0;
  do {
    ++entries;
  } while (::FindNextFileA(find.get(), &entry));
  std::printf("entries=%lu\n", entries);
  return 0;
}
