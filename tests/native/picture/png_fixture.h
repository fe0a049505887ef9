#pragma once
// Tiny PNG files for the decoder's tests: well-formed ones from libspng's
// encoder, and hand-assembled ones for what no encoder would write.
#include <spng.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace mirelon::tests {

using Bytes = std::vector<std::uint8_t>;

// samples: the rows in the PNG's own layout (packed below 8 bits, 16-bit
// samples big-endian), without filter bytes.
Bytes EncodePng(const spng_ihdr& ihdr, const Bytes& samples, const spng_plte* plte = nullptr,
                const spng_trns* trns = nullptr);

// Signature, IHDR, one IDAT holding `scanlines` (filter bytes included)
// deflated as they are, and IEND: all checksums right.
Bytes HandMadePng(const spng_ihdr& ihdr, const Bytes& scanlines);

Bytes Deflate(const Bytes& data);  // a zlib stream
Bytes Chunk(std::string_view type, const Bytes& data);

// Where the first chunk of that type starts (its length field).
std::size_t FindChunk(const Bytes& png, std::string_view type);

// Recomputes the CRC of the chunk starting at `offset`.
void FixCrc(Bytes& png, std::size_t offset);

}  // namespace mirelon::tests
