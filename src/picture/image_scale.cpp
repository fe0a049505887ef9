// Area-averaging resampling of premultiplied pixels. Averaging premultiplied
// values is what keeps the colour of transparent pixels from bleeding into
// their neighbours, and keeps every colour at or below its alpha.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/png_image.h"

namespace mirelon::picture {
namespace {

// One axis, old size n to new size m, in units of 1/(n*m): old pixel i
// covers [i*m, (i+1)*m) and new pixel j covers [j*n, (j+1)*n). A tap is an
// old pixel under a new one and the length they share, so the taps of every
// new pixel weigh n in all, and all sums stay in whole numbers.
struct Tap {
  std::size_t source;
  std::uint64_t weight;
};

struct Axis {
  std::vector<Tap> taps;
  std::vector<std::size_t> first;  // new pixel j's taps: [first[j], first[j + 1])
};

Axis MakeAxis(int from, int to) {
  Axis axis;
  axis.first.reserve(static_cast<std::size_t>(to) + 1);
  const std::int64_t n = from, m = to;
  for (std::int64_t j = 0; j < m; ++j) {
    axis.first.push_back(axis.taps.size());
    const std::int64_t begin = j * n, end = begin + n;
    for (std::int64_t i = begin / m; i * m < end; ++i) {
      const std::int64_t shared = std::min(end, (i + 1) * m) - std::max(begin, i * m);
      axis.taps.push_back({static_cast<std::size_t>(i), static_cast<std::uint64_t>(shared)});
    }
  }
  axis.first.push_back(axis.taps.size());
  return axis;
}

using Sums = std::array<std::uint64_t, 4>;  // A, R, G, B, each weighted

void AddWeighted(Sums& sums, std::uint32_t pixel, std::uint64_t weight) {
  for (int k = 0; k < 4; ++k) sums[k] += ((pixel >> (24 - 8 * k)) & 0xFF) * weight;
}

}  // namespace

Image32 ScaleImage(const Image32& image, int width, int height) {
  if (width < 1 || height < 1) return {};
  if (width == image.width && height == image.height) return image;
  Image32 out{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
  if (image.width < 1 || image.height < 1) return out;  // nothing to spread: transparent

  const Axis across = MakeAxis(image.width, width);
  const Axis down = MakeAxis(image.height, height);
  const std::uint64_t total = std::uint64_t(image.width) * std::uint64_t(image.height);
  const std::size_t oldWidth = static_cast<std::size_t>(image.width);
  std::vector<Sums> row(static_cast<std::size_t>(width));
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    std::fill(row.begin(), row.end(), Sums{});
    for (std::size_t v = down.first[y]; v < down.first[y + 1]; ++v) {
      const std::uint32_t* source = image.pixels.data() + down.taps[v].source * oldWidth;
      for (std::size_t x = 0; x < row.size(); ++x) {
        Sums line{};
        for (std::size_t h = across.first[x]; h < across.first[x + 1]; ++h)
          AddWeighted(line, source[across.taps[h].source], across.taps[h].weight);
        for (int k = 0; k < 4; ++k) row[x][k] += line[k] * down.taps[v].weight;
      }
    }
    std::uint32_t* target = out.pixels.data() + y * static_cast<std::size_t>(width);
    for (std::size_t x = 0; x < row.size(); ++x) {
      std::uint32_t pixel = 0;
      for (int k = 0; k < 4; ++k)
        pixel = pixel << 8 | static_cast<std::uint32_t>((row[x][k] + total / 2) / total);
      target[x] = pixel;
    }
  }
  return out;
}

}  // namespace mirelon::picture
