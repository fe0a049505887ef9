#pragma once
// How the table's values are written: sizes, times and attributes, and the
// fields of a TSV or CSV line. Each appends to a line being made, so that a
// listing of a million entries makes no string of its own per value.
#include <cstdint>
#include <string>
#include <string_view>

#include "listing/local_clock.h"

namespace mirelon::listing {

// 1234567 -> "1234567".
void AppendDigits(std::uint64_t value, std::wstring& line);
// 1234567 -> "1,234,567", 0 -> "0".
void AppendGrouped(std::uint64_t value, std::wstring& line);
// "yyyy/MM/dd HH:mm:ss", zero-padded, 24-hour: the form Japanese Windows
// and its spreadsheets read as a date.
void AppendDateTime(const LocalTime& time, std::wstring& line);
// Five characters R H S A L, each its letter when the attribute is set, else
// "-": "-H-A-".
void AppendAttributes(std::uint32_t attributes, std::wstring& line);

// A TSV field: a TAB, CR or LF inside it (which only other file systems'
// names can hold) becomes a space, so the table keeps its cells.
void AppendTsvField(std::wstring_view field, std::wstring& line);
// A CSV field: in double quotes, each inner one doubled, when it holds ",",
// a double quote, CR or LF, or begins or ends with a space.
void AppendCsvField(std::wstring_view field, std::wstring& line);

}  // namespace mirelon::listing
