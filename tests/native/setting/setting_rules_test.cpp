/*
 * Checks three small rules the settings rest on: trimming backslashes from the end of a path,
 * taking the folder part of a program's path, and telling from file attributes whether a folder or
 * file exists. The first two are tables of text in and text out. The third runs against
 * TableQueries, which gives prepared answers and records each use of the find fallback.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "setting/existence_rule.h"
#include "setting/setting_paths.h"
#include "setting/trailing_delimiters.h"

namespace mirelon {
namespace {

TEST(TrimTrailingDelimiters, RemovesOnlyTheRunOfBackslashesAtTheEnd) {
  struct Case {
    const wchar_t* text;
    const wchar_t* expected;
  } cases[] = {
      {L"C:\\Temp\\\\", L"C:\\Temp"},
      {L"C:\\", L"C:"},
      {L"C:\\Temp", L"C:\\Temp"},
      {L"\\\\\\", L""},
      {L"", L""},
      {L"\\\\server\\share\\", L"\\\\server\\share"},
      {L"C:/Temp/", L"C:/Temp/"},
      {L"C:", L"C:"},
      {L"a\\b\\ ", L"a\\b\\ "},
      {L"\\a", L"\\a"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(setting::TrimTrailingDelimiters(c.text), c.expected) << c.text;
}

TEST(ExeDirOf, FolderPartEndingInItsDelimiter) {
  // The cut comes after the last backslash or, failing that, after the drive's colon. A bare name
  // has no folder part and gives an empty text.
  EXPECT_EQ(setting::ExeDirOf(L"C:\\Tools\\renamed.exe"), L"C:\\Tools\\");
  EXPECT_EQ(setting::ExeDirOf(L"C:\\m.exe"), L"C:\\");
  EXPECT_EQ(setting::ExeDirOf(L"\\\\srv\\share\\a b\\Mirelon.exe"), L"\\\\srv\\share\\a b\\");
  EXPECT_EQ(setting::ExeDirOf(L"C:m.exe"), L"C:");
  EXPECT_EQ(setting::ExeDirOf(L"m.exe"), L"");
}

// Answers from a table, and records whether the find fallback was asked.
class TableQueries final : public setting::AttributeQueries {
 public:
  setting::AttributeAnswer Attributes(const std::wstring& path) override {
    // A path not in the table answers as a file that was not found.
    const auto it = attributes.find(path);
    return it != attributes.end() ? it->second
                                  : setting::AttributeAnswer{false, 0, setting::kErrorFileNotFound};
  }
  std::optional<std::uint32_t> FirstFoundAttributes(const std::wstring& path) override {
    // Recorded before the lookup, so a find that sees nothing still counts as asked.
    finds.push_back(path);
    const auto it = found.find(path);
    if (it == found.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::wstring, setting::AttributeAnswer> attributes;
  std::map<std::wstring, std::uint32_t> found;
  std::vector<std::wstring> finds;
};

TEST(AttributeExistenceChecks, FolderAndFileFromTheAttributesAndTheFindFallback) {
  constexpr std::uint32_t kArchive = 0x20, kHidden = 0x2, kAccessDenied = 5, kSharingViolation = 32,
                          kBadNetPath = 53;
  // The three errors that rule out the fallback are given a find result all the same, so asking by
  // mistake would turn file to true. Found attributes of 0 mean a file, as the directory bit is
  // missing. A folder seen only by the find counts as neither, because FolderExists does not ask
  // it.
  struct Case {
    const wchar_t* name;
    setting::AttributeAnswer attributes;
    std::optional<std::uint32_t> found;  // what a find would see
    bool folder, file, asks_find;
  } cases[] = {
      {L"plain file", {true, kArchive, 0}, std::nullopt, false, true, false},
      {L"hidden folder",
       {true, setting::kAttributeDirectory | kHidden, 0},
       std::nullopt,
       true,
       false,
       false},
      // Only three errors rule the fallback out, whatever a find would see.
      {L"not found", {false, 0, setting::kErrorFileNotFound}, kArchive, false, false, false},
      {L"path not found", {false, 0, setting::kErrorPathNotFound}, kArchive, false, false, false},
      {L"invalid name (wildcards)",
       {false, 0, setting::kErrorInvalidName},
       kArchive,
       false,
       false,
       false},
      // A file in use: the find sees it.
      {L"in use", {false, 0, kSharingViolation}, kArchive, false, true, true},
      {L"denied, found", {false, 0, kAccessDenied}, 0u, false, true, true},
      {L"denied, found a folder",
       {false, 0, kAccessDenied},
       setting::kAttributeDirectory,
       false,
       false,
       true},
      {L"unreachable share", {false, 0, kBadNetPath}, std::nullopt, false, false, true},
  };
  for (const Case& c : cases) {
    TableQueries queries;
    queries.attributes[c.name] = c.attributes;
    if (c.found) queries.found[c.name] = *c.found;
    setting::AttributeExistenceChecks tests(queries);
    EXPECT_EQ(tests.FolderExists(c.name), c.folder) << c.name;
    // Has to come before FileExists is called, which may add to the same list.
    EXPECT_TRUE(queries.finds.empty()) << c.name << ": a folder needs no find";
    EXPECT_EQ(tests.FileExists(c.name), c.file) << c.name;
    EXPECT_EQ(!queries.finds.empty(), c.asks_find) << c.name;
  }
}

}  // namespace
}  // namespace mirelon
