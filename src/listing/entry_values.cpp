/*
 * Writes sizes, times, attributes and text fields onto the end of the caller's line, leaving what
 * already stands there unchanged. Numbers are built from their last digit backwards in a fixed
 * stack buffer and then appended in one piece, so no temporary string is needed.
 */
#include "listing/entry_values.h"

#include "listing/file_system_view.h"

namespace mirelon::listing {

namespace {

// width must not exceed 8, the buffer's size. A value with more digits than width loses its
// leading ones: 12345 at width 4 gives "2345".
void AppendPadded(unsigned value, int width, std::wstring& line) {
  wchar_t digits[8];
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = static_cast<wchar_t>(L'0' + value % 10);
    value /= 10;
  }
  line.append(digits, static_cast<std::size_t>(width));
}

}  // namespace

void AppendDigits(std::uint64_t value, std::wstring& line) {
  // The largest 64-bit value, 18446744073709551615, fills all 20 places.
  wchar_t digits[20];
  wchar_t* end = digits + 20;
  wchar_t* p = end;
  do {
    *--p = static_cast<wchar_t>(L'0' + value % 10);
    value /= 10;
  } while (value != 0);
  line.append(p, end);
}

void AppendGrouped(std::uint64_t value, std::wstring& line) {
  wchar_t digits[27];  // 20 digits and 6 commas
  wchar_t* end = digits + 27;
  wchar_t* p = end;
  int inGroup = 0;
  do {
    // The comma waits until another digit is certain to follow, so 123456 gives "123,456" and not
    // ",123,456".
    if (inGroup == 3) {
      *--p = L',';
      inGroup = 0;
    }
    *--p = static_cast<wchar_t>(L'0' + value % 10);
    value /= 10;
    ++inGroup;
  } while (value != 0);
  line.append(p, end);
}

void AppendDateTime(const LocalTime& time, std::wstring& line) {
  AppendPadded(time.year, 4, line);
  line += L'/';
  AppendPadded(time.month, 2, line);
  line += L'/';
  AppendPadded(time.day, 2, line);
  line += L' ';
  AppendPadded(time.hour, 2, line);
  line += L':';
  AppendPadded(time.minute, 2, line);
  line += L':';
  AppendPadded(time.second, 2, line);
}

void AppendAttributes(std::uint32_t attributes, std::wstring& line) {
  static constexpr struct {
    std::uint32_t bit;
    wchar_t letter;
  } kLetters[] = {{kAttributeReadOnly, L'R'},
                  {kAttributeHidden, L'H'},
                  {kAttributeSystem, L'S'},
                  {kAttributeArchive, L'A'},
                  {kAttributeReparsePoint, L'L'}};
  for (const auto& letter : kLetters) line += (attributes & letter.bit) ? letter.letter : L'-';
}

void AppendTsvField(std::wstring_view field, std::wstring& line) {
  // Only the appended part is scanned: the TABs already in line separate its cells and must stay.
  const std::size_t start = line.size();
  line += field;
  for (std::size_t i = start; i < line.size(); ++i)
    if (line[i] == L'\t' || line[i] == L'\r' || line[i] == L'\n') line[i] = L' ';
}

void AppendCsvField(std::wstring_view field, std::wstring& line) {
  // An empty field stays empty, without quotes; the check for it also guards front() and back().
  const bool quoted = field.find_first_of(L",\"\r\n") != std::wstring_view::npos ||
                      (!field.empty() && (field.front() == L' ' || field.back() == L' '));
  if (!quoted) {
    line += field;
    return;
  }
  line += L'"';
  for (wchar_t c : field) {
    if (c == L'"') line += L'"';
    line += c;
  }
  line += L'"';
}

}  // namespace mirelon::listing
