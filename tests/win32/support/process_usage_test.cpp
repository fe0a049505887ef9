#include "support/process_usage.h"

#include <gtest/gtest.h>

#include <vector>

#include "win32/unique_handle.h"

namespace mirelon::tests {
namespace {

// Each measure goes up by what was made and back to where it was once that
// is freed: Wine keeps a freed GDI cell's object and type bytes but one, so
// a count that reads the wrong byte keeps every freed brush.
TEST(ProcessUsage, CountsGdiObjectsMadeAndFreed) {
  // The first reading asks user32 for the windows, and its start makes GDI
  // objects of its own that stay (ten under Wine 8).
  UsageOfThisProcess();
  const unsigned long before = UsageOfThisProcess().gdi;
  ASSERT_GT(before, 0u) << "the GDI table was read";
  {
    std::vector<win32::OwnedBrush> brushes;
    for (int i = 0; i < 100; ++i) brushes.emplace_back(::CreateSolidBrush(RGB(i, 255 - i, 7)));
    for (const auto& brush : brushes) ASSERT_TRUE(brush);
    EXPECT_EQ(UsageOfThisProcess().gdi, before + 100);
  }
  EXPECT_EQ(UsageOfThisProcess().gdi, before);
}

// Objects made past the first 16,384 cells are counted too: Wine's table
// has 0x10000. (Windows counts a process's objects itself, and refuses
// more than 10,000 of them.)
TEST(ProcessUsage, CountsGdiObjectsAllOverTheTable) {
  if (::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS) != 0)
    GTEST_SKIP() << "the system counts GDI objects itself";
  UsageOfThisProcess();
  const unsigned long before = UsageOfThisProcess().gdi;
  std::vector<win32::OwnedBrush> brushes;
  for (int i = 0; i < 20000; ++i) {
    brushes.emplace_back(::CreateSolidBrush(RGB(i % 256, i / 256 % 256, 7)));
    ASSERT_TRUE(brushes.back()) << i;
  }
  EXPECT_EQ(UsageOfThisProcess().gdi, before + 20000);
}

TEST(ProcessUsage, CountsMenusIconsAndCursorsMadeAndDestroyed) {
  UsageOfThisProcess();
  const HICON shown = ::LoadIconW(nullptr, IDI_APPLICATION);  // shared: it stays
  const unsigned long before = UsageOfThisProcess().user;
  {
    const BYTE andMask[128] = {}, xorMask[128] = {};
    std::vector<HMENU> menus;
    std::vector<HICON> icons;
    std::vector<HCURSOR> cursors;
    for (int i = 0; i < 10; ++i) {
      menus.push_back(::CreatePopupMenu());
      icons.push_back(::CopyIcon(shown));
      cursors.push_back(::CreateCursor(nullptr, 0, 0, 32, 32, andMask, xorMask));
    }
    EXPECT_EQ(UsageOfThisProcess().user, before + 30);
    for (HMENU menu : menus) ::DestroyMenu(menu);
    for (HICON icon : icons) ::DestroyIcon(icon);
    for (HCURSOR cursor : cursors) ::DestroyCursor(cursor);
  }
  EXPECT_EQ(UsageOfThisProcess().user, before);
}

TEST(ProcessUsage, CountsHandlesMadeAndClosed) {
  UsageOfThisProcess();  // what the first reading loads stays
  const unsigned long before = UsageOfThisProcess().handles;
  {
    std::vector<win32::KernelHandle> events;
    for (int i = 0; i < 50; ++i) events.emplace_back(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    EXPECT_EQ(UsageOfThisProcess().handles, before + 50);
  }
  EXPECT_EQ(UsageOfThisProcess().handles, before);
}

}  // namespace
}  // namespace mirelon::tests
