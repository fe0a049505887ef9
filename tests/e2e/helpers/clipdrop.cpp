// clipdrop: files on the clipboard as Explorer's Copy leaves them there, and
// what the clipboard holds of them afterwards.
//
//   clipdrop.exe put PATH...   replaces the clipboard's content with a file
//                              drop (CF_HDROP) of the PATHs, in Unicode
//   clipdrop.exe show          prints the paths of the clipboard's file
//                              drop, one a line, in UTF-8
//
// Exit codes: 0 done, 1 the clipboard holds no file drop, 2 usage, 3 the
// clipboard stayed busy.
#include <windows.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "support/clipboard_access.h"
#include "support/text.h"

namespace {

void Print(const std::wstring& line) { mirelon::tests::PrintUtf8Line(line); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  using namespace mirelon::tests;
  if (argc < 2) return 2;
  const std::wstring command = argv[1];
  try {
    if (command == L"put" && argc > 2) {
      PutClipboardBlock(CF_HDROP, WideDropBlock(std::vector<std::wstring>(argv + 2, argv + argc)));
      return 0;
    }
    if (command == L"show" && argc == 2) {
      const auto files = ClipboardFiles();
      if (!files) return 1;
      for (const std::wstring& path : *files) Print(path);
      return 0;
    }
  } catch (const std::exception&) {
    return 3;
  }
  return 2;
}
