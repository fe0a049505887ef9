/*
 * Converts between UTF-16 and byte strings in two passes: the first call only measures, the second
 * writes into a string resized to fit. Lengths are passed explicitly, so embedded zeros survive
 * and no terminator is counted.
 */
#include "win32/codepage.h"

#include <windows.h>

#include <climits>

#include "base/program_fault.h"

namespace mirelon::win32 {

namespace {
// The system calls take int lengths, and a negative one such as -1 would mean zero-terminated
// text.
int CheckedLength(std::size_t n) {
  if (n > static_cast<std::size_t>(INT_MAX)) throw base::ProgramFault("text too long to convert");
  return static_cast<int>(n);
}
}  // namespace

void AppendWidened(std::string_view narrow, std::wstring& out) {
  if (narrow.empty()) return;
  const int len = CheckedLength(narrow.size());
  const int need = ::MultiByteToWideChar(CP_ACP, 0, narrow.data(), len, nullptr, 0);
  const std::size_t at = out.size();
  // Text already in out stays: with 3 characters there and 4 needed, it grows to 7 and writing
  // starts at index 3.
  out.resize(at + need);
  ::MultiByteToWideChar(CP_ACP, 0, narrow.data(), len, out.data() + at, need);
}

std::wstring Widen(std::string_view narrow) {
  std::wstring out;
  AppendWidened(narrow, out);
  return out;
}

namespace {
std::string Converted(UINT codePage, std::wstring_view wide) {
  std::string out;
  if (wide.empty()) return out;
  const int len = CheckedLength(wide.size());
  const int need =
      ::WideCharToMultiByte(codePage, 0, wide.data(), len, nullptr, 0, nullptr, nullptr);
  out.resize(need);
  ::WideCharToMultiByte(codePage, 0, wide.data(), len, out.data(), need, nullptr, nullptr);
  return out;
}
}  // namespace

std::string Narrow(std::wstring_view wide) { return Converted(CP_ACP, wide); }

std::string Utf8(std::wstring_view wide) { return Converted(CP_UTF8, wide); }

}  // namespace mirelon::win32
