/*
 * Looks up a PNG among the running program's resources, throws an AppError when the id has none,
 * decodes it, keys out magenta on request, and scales the image only when its size differs from
 * the one asked for.
 */
#include "form/win32/resource_picture.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/app_error.h"
#include "base/decimal.h"
#include "base/messages.h"
#include "picture/png_image.h"

namespace mirelon::form::win32 {

namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF;

std::optional<std::span<const std::uint8_t>> ResourceBytes(int id) {
  return picture::win32::ResourceData(::GetModuleHandleW(nullptr), id);
}

picture::Image32 Decoded(int id, bool magentaKey) {
  const auto bytes = ResourceBytes(id);
  if (!bytes) throw base::AppError(base::Format(base::kPictureMissing, {base::Decimal(id)}));
  picture::Image32 image = picture::DecodePng(*bytes);
  if (magentaKey) picture::KeyOutColour(image, kMagenta);
  return image;
}

}  // namespace

picture::win32::Picture ResourcePicture(int id, Size size, bool magentaKey) {
  picture::Image32 image = Decoded(id, magentaKey);
  if (image.width != size.width || image.height != size.height) {
    // The second drawing replaces the first whatever its real size, as ScaleImage then brings it
    // to the size wanted. Without it, the first decoded image is scaled.
    if (ResourceBytes(id + 1)) image = Decoded(id + 1, magentaKey);
    image = picture::ScaleImage(image, size.width, size.height);
  }
  return picture::win32::Picture::FromImage(image);
}

}  // namespace mirelon::form::win32
