// ideal: the least work a listing of one folder needs beyond the bare find
// loop, written as plainly as possible: every name converted to UTF-16 and
// joined with CR LF into one string, the whole string converted back to the
// narrow code page and written to a new file. The listing benchmark's
// "nothing wasted" baseline; its file must hold the real listing's entry
// lines byte for byte.
//
//   ideal.exe DIR OUTFILE    prints "lines=<n> bytes=<n>"
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "win32/unique_handle.h"

namespace {

using namespace mirelon::win32;

// Arguments come as the C runtime's narrow argv: nothing here needs shell32,
// whose loading alone costs Wine tens of milliseconds.
int Run(const char* folder, const char* outFile) {
  std::string pattern = folder;
  pattern += "\\*";

  std::wstring text;
  std::size_t lines = 0;
  {
    WIN32_FIND_DATAA entry;
    FindHandle find(::FindFirstFileA(pattern.c_str(), &entry));
    if (!find) return 1;
    wchar_t name[MAX_PATH];
    do {
      const char* n = entry.cFileName;
      if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0) continue;
      const int len =
          ::MultiByteToWideChar(CP_ACP, 0, n, static_cast<int>(std::strlen(n)), name, MAX_PATH);
      text.append(name, len);
      text.append(L"\r\n", 2);
      ++lines;
    } while (::FindNextFileA(find.get(), &entry));
  }

  const int wideLen = static_cast<int>(text.size());
  std::string bytes(
      ::WideCharToMultiByte(CP_ACP, 0, text.data(), wideLen, nullptr, 0, nullptr, nullptr), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text.data(), wideLen, bytes.data(),
                        static_cast<int>(bytes.size()), nullptr, nullptr);

  wchar_t outPath[MAX_PATH];
  if (!::MultiByteToWideChar(CP_ACP, 0, outFile, -1, outPath, MAX_PATH)) return 1;
  FileHandle out(::CreateFileW(outPath, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!out) return 1;
  DWORD written = 0;
  if (!::WriteFile(out.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size())
    return 1;
  std::printf("lines=%zu bytes=%zu\n", lines, bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: ideal.exe DIR OUTFILE\n", stderr);
    return 2;
  }
  return Run(argv[1], argv[2]);
}
