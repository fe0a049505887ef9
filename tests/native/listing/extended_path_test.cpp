// Which paths the file functions are given in the "\\?\" form: every full
// path, so that a name ending in a dot or a space is that name, and no
// other, which the system goes on reading as it always did.
#include "listing/extended_path.h"

#include <gtest/gtest.h>

namespace mirelon {
namespace {

TEST(ExtendedPath, FullPathsGetThePrefixAndEveryOtherPathStaysAsItWas) {
  const std::wstring longRelative = L"a\\" + std::wstring(300, L'b');
  struct Case {
    std::wstring path;
    std::wstring extended;
  } cases[] = {
      {L"C:\\a\\x.", L"\\\\?\\C:\\a\\x."},
      {L"c:\\名前 \\y ", L"\\\\?\\c:\\名前 \\y "},
      {L"C:\\", L"\\\\?\\C:\\"},
      {L"C:\\a\\...", L"\\\\?\\C:\\a\\..."},
      {L"\\\\srv\\share\\x.", L"\\\\?\\UNC\\srv\\share\\x."},
      {L"\\\\srv\\share", L"\\\\?\\UNC\\srv\\share"},
      // Already in a form the system takes as it is.
      {L"\\\\?\\C:\\a\\x.", L"\\\\?\\C:\\a\\x."},
      {L"\\\\?\\UNC\\srv\\share", L"\\\\?\\UNC\\srv\\share"},
      {L"\\\\.\\C:\\a", L"\\\\.\\C:\\a"},
      // Not full, or not as the system would spell it: left to the system.
      {L"C:", L"C:"},
      {L"C:a\\x.", L"C:a\\x."},
      {L"a\\x.", L"a\\x."},
      {L"\\a\\x.", L"\\a\\x."},
      {L"C:/a/x.", L"C:/a/x."},
      {L"C:\\a/x.", L"C:\\a/x."},
      {L"C:\\a\\..\\x.", L"C:\\a\\..\\x."},
      {L"C:\\a\\.\\x.", L"C:\\a\\.\\x."},
      {L"C:\\a\\.", L"C:\\a\\."},
      {L"C:\\a\\", L"C:\\a\\"},
      {L"C:\\a\\\\b", L"C:\\a\\\\b"},
      {L"1:\\a", L"1:\\a"},
      {L"\\\\srv", L"\\\\srv"},
      {L"\\\\srv\\", L"\\\\srv\\"},
      {L"\\\\srv\\\\share", L"\\\\srv\\\\share"},
      // Past MAX_PATH the wide functions need the prefix, as before.
      {longRelative, L"\\\\?\\" + longRelative},
  };
  for (const Case& c : cases) EXPECT_EQ(listing::ExtendedPath(c.path), c.extended) << c.path;
}

TEST(ExtendedPath, NamesEndingInADotOrASpace) {
  for (const wchar_t* path : {L"C:\\x.", L"C:\\x.\\y", L"C:\\x \\y", L"\\\\s\\h\\...", L"x "})
    EXPECT_TRUE(listing::HasNameEndingInDotOrSpace(path)) << path;
  for (const wchar_t* path : {L"C:\\", L"C:\\x.y\\z", L"C:\\ x\\.y", L"\\\\s\\h", L"C:\\a\\*"})
    EXPECT_FALSE(listing::HasNameEndingInDotOrSpace(path)) << path;
}

}  // namespace
}  // namespace mirelon
