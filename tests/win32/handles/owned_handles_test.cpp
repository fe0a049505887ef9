// Handles filled in through out-parameters, and what a drawing does to a DC
// put back by its scopes, against the real API.
#include <windows.h>

#include <gtest/gtest.h>

#include "win32/unique_handle.h"

namespace mirelon::win32 {
namespace {

TEST(OwnedHandles, PutReleasesWhatIsHeldAndOwnsWhatTheCallFillsIn) {
  KernelHandle reader, writer;
  ASSERT_TRUE(::CreatePipe(reader.put(), writer.put(), nullptr, 0));
  ASSERT_TRUE(reader);
  ASSERT_TRUE(writer);
  DWORD written = 0;
  ASSERT_TRUE(::WriteFile(writer.get(), "x", 1, &written, nullptr));
  // A second fill closes the first pipe's end: its reader sees the pipe broken.
  const HANDLE firstWriter = writer.get();
  KernelHandle secondReader;
  ASSERT_TRUE(::CreatePipe(secondReader.put(), writer.put(), nullptr, 0));
  EXPECT_NE(writer.get(), firstWriter);
  char buffer[2];
  DWORD read = 0;
  ASSERT_TRUE(::ReadFile(reader.get(), buffer, 2, &read, nullptr));
  EXPECT_EQ(read, 1u);
  // Asked without waiting: a pipe whose writer is open would just be empty.
  DWORD available = 0;
  EXPECT_FALSE(::PeekNamedPipe(reader.get(), nullptr, 0, nullptr, &available, nullptr));
  EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_BROKEN_PIPE));
}

TEST(OwnedHandles, AGdiObjectFilledInIsCountedUntilItGoes) {
  const long before = ownedGdiObjects;
  {
    OwnedBitmap bitmap;
    auto fill = [](HBITMAP* out) { *out = ::CreateBitmap(4, 4, 1, 32, nullptr); };
    fill(bitmap.put());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(ownedGdiObjects, before + 1);
    fill(bitmap.put());  // the first one deleted, the second counted
    EXPECT_EQ(ownedGdiObjects, before + 1);
    // A call that fills in nothing leaves it empty, and uncounted.
    auto fail = [](HBITMAP* out) { *out = nullptr; };
    fail(bitmap.put());
    EXPECT_FALSE(bitmap);
    EXPECT_EQ(ownedGdiObjects, before);
    fill(bitmap.put());
  }
  EXPECT_EQ(ownedGdiObjects, before);
}

TEST(DcScopes, WhatADrawingSelectsAndSetsIsPutBackWhenItsScopeEnds) {
  const WindowDc screen = GetWindowDc(nullptr);
  ASSERT_TRUE(screen);
  const CountedGdi<HDC, ::DeleteDC> memory(::CreateCompatibleDC(screen.get().dc));
  ASSERT_TRUE(memory);
  const HDC dc = memory.get();
  const OwnedFont font(::CreateFontW(-20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_DONTCARE, L"Tahoma"));
  ASSERT_TRUE(font);
  const HGDIOBJ systemFont = ::GetCurrentObject(dc, OBJ_FONT);
  ::SetBkMode(dc, OPAQUE);
  {
    const SelectedObject selected(dc, font.get());
    EXPECT_TRUE(selected);
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), font.get());
    {
      const SavedDc saved(dc);
      ::SetBkMode(dc, TRANSPARENT);
      ::SelectObject(dc, ::GetStockObject(SYSTEM_FONT));
    }
    EXPECT_EQ(::GetBkMode(dc), OPAQUE);
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), font.get());
    // Nothing to select: nothing changes, now or when it goes.
    const SelectedObject none(dc, nullptr);
    EXPECT_FALSE(none);
    EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), font.get());
  }
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), systemFont);
}

}  // namespace
}  // namespace mirelon::win32
