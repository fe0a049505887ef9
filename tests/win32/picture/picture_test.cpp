#include "picture/win32/picture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/app_error.h"
#include "picture_fixture_ids.h"

namespace mirelon::win32 {
namespace {

constexpr std::uint32_t kBackground = 0xFF204060;  // R 0x20, G 0x40, B 0x60

// Draws the picture at (x, y) on a width x height 32-bit DIB filled with
// kBackground, and reads the result back through GetDIBits, top row first.
std::vector<std::uint32_t> DrawnOnBackground(const picture::win32::Picture& picture, int x, int y,
                                             int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  OwnedBitmap target(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  EXPECT_TRUE(target && bits);
  if (!target || !bits) return {};
  std::fill_n(static_cast<std::uint32_t*>(bits), width * height, kBackground);

  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ previous = ::SelectObject(dc, target.get());
  picture.Draw(dc, x, y);
  ::SelectObject(dc, previous);

  std::vector<std::uint32_t> pixels(std::size_t(width) * height);
  EXPECT_EQ(::GetDIBits(dc, target.get(), 0, height, pixels.data(), &info, DIB_RGB_COLORS), height);
  ::DeleteDC(dc);
  return pixels;
}

// AlphaBlend may round either way, so colours may be one off per channel;
// the alpha byte of the result is not compared.
::testing::AssertionResult SameColours(const std::vector<std::uint32_t>& got,
                                       const std::vector<std::uint32_t>& want) {
  if (got.size() != want.size()) return ::testing::AssertionFailure() << "size " << got.size();
  for (std::size_t i = 0; i < got.size(); ++i)
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(int(got[i] >> shift & 0xFF) - int(want[i] >> shift & 0xFF)) > 1)
        return ::testing::AssertionFailure()
               << "pixel " << i << ": got " << std::hex << got[i] << ", want " << want[i];
  return ::testing::AssertionSuccess();
}

TEST(Picture, TransparencyBlendsOverWhatIsThere) {
  // Premultiplied: opaque red, red at half alpha, nothing, opaque blue.
  const picture::win32::Picture picture =
      picture::win32::Picture::FromImage({2, 2, {0xFFFF0000, 0x80800000, 0x00000000, 0xFF0000FF}});
  EXPECT_EQ(picture.Width(), 2);
  EXPECT_EQ(picture.Height(), 2);
  EXPECT_TRUE(picture.HasAlpha());
  const std::uint32_t bg = kBackground;
  // Half red over the background: 0x80 + 0x20 * 127/255, 0x40 * 127/255, 0x60 * 127/255.
  EXPECT_TRUE(SameColours(DrawnOnBackground(picture, 1, 1, 4, 3), {bg, bg, bg, bg,              //
                                                                   bg, 0xFF0000, 0x902030, bg,  //
                                                                   bg, bg, 0x0000FF, bg}));
}

TEST(Picture, OpaquePictureIsCopiedTopRowFirst) {
  const picture::win32::Picture picture =
      picture::win32::Picture::FromImage({1, 2, {0xFF112233, 0xFF445566}});
  EXPECT_FALSE(picture.HasAlpha());
  std::vector<std::uint32_t> drawn = DrawnOnBackground(picture, 1, 0, 2, 3);
  for (std::uint32_t& pixel : drawn) pixel &= 0xFFFFFF;
  const std::uint32_t bg = kBackground & 0xFFFFFF;
  EXPECT_EQ(drawn, (std::vector<std::uint32_t>{bg, 0x112233, bg, 0x445566, bg, bg}));
}

TEST(Picture, FromResourceDecodesTheEmbeddedPng) {
  const picture::win32::Picture picture =
      picture::win32::Picture::FromResource(::GetModuleHandleW(nullptr), IDR_TWO_PIXEL_PNG);
  EXPECT_EQ(picture.Width(), 2);
  EXPECT_EQ(picture.Height(), 1);
  EXPECT_TRUE(picture.HasAlpha());
  // Yellow at alpha 64 over the background:
  // 0x40 + 0x20 * 191/255, 0x40 + 0x40 * 191/255, 0x60 * 191/255.
  EXPECT_TRUE(SameColours(DrawnOnBackground(picture, 0, 0, 2, 1), {0x0000FF, 0x587048}));
}

std::wstring ErrorOf(void (*make)()) {
  try {
    make();
  } catch (const base::AppError& e) {
    return e.Message();
  }
  return L"(no error)";
}

TEST(Picture, WhatCannotBecomeAPictureThrowsAppError) {
  EXPECT_EQ(ErrorOf([] {
              picture::win32::Picture::FromResource(::GetModuleHandleW(nullptr), IDR_MISSING);
            }),
            L"画像のリソースが見つかりません (ID 103)");
  EXPECT_EQ(ErrorOf([] {
              picture::win32::Picture::FromResource(::GetModuleHandleW(nullptr), IDR_NOT_A_PNG);
            }),
            L"画像のデータが壊れているため、PNG 画像を読み込めません");
  EXPECT_EQ(ErrorOf([] { picture::win32::Picture::FromImage({}); }),
            L"画像のビットマップを作成できません (0×0)");
}

}  // namespace
}  // namespace mirelon::win32
