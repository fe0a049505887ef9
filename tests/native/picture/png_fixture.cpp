/*
 * Builds and edits the PNG bytes that the decoder tests feed in. EncodePng lets libspng write a
 * proper file, while HandMadePng joins chunks from Chunk and Deflate itself, so it can carry
 * scanlines that break the format. FindChunk and FixCrc work on finished bytes, and an offset
 * there means the place of a chunk's length field. Errors come out as exceptions, which fail the
 * test that asked.
 */
#include "png_fixture.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace mirelon::tests {
namespace {

void Check(int error, const char* what) {
  if (error != 0) throw std::runtime_error(std::string(what) + ": " + spng_strerror(error));
}

std::uint32_t ReadBe32(const Bytes& bytes, std::size_t at) {
  // The bytes are widened before shifting, as a byte of 0x80 or more shifted by 24 would not fit
  // an int.
  return std::uint32_t{bytes.at(at)} << 24 | std::uint32_t{bytes.at(at + 1)} << 16 |
         std::uint32_t{bytes.at(at + 2)} << 8 | bytes.at(at + 3);
}

void AppendBe32(Bytes& bytes, std::uint32_t value) {
  // The counter is signed so that it can fall below 0 and end the loop.
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

Bytes EncodePng(const spng_ihdr& ihdr, const Bytes& samples, const spng_plte* plte,
                const spng_trns* trns) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  Bytes png;
  try {
    Check(spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1), "buffer");
    // libspng's setters take non-const pointers, hence the local copies here and below.
    spng_ihdr header = ihdr;
    Check(spng_set_ihdr(ctx, &header), "IHDR");
    spng_plte palette;
    if (plte) Check(spng_set_plte(ctx, &(palette = *plte)), "PLTE");
    spng_trns transparency;
    if (trns) Check(spng_set_trns(ctx, &(transparency = *trns)), "tRNS");
    Check(
        spng_encode_image(ctx, samples.data(), samples.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE),
        "encode");
    std::size_t size = 0;
    int error = 0;
    void* buffer = spng_get_png_buffer(ctx, &size, &error);
    Check(error, "buffer");
    const auto* begin = static_cast<const std::uint8_t*>(buffer);
    png.assign(begin, begin + size);
    // The finished buffer belongs to the caller once fetched, and freeing the context does not
    // release it.
    std::free(buffer);
  } catch (...) {
    spng_ctx_free(ctx);
    throw;
  }
  spng_ctx_free(ctx);
  return png;
}

Bytes Chunk(std::string_view type, const Bytes& data) {
  Bytes chunk;
  AppendBe32(chunk, static_cast<std::uint32_t>(data.size()));
  chunk.insert(chunk.end(), type.begin(), type.end());
  chunk.insert(chunk.end(), data.begin(), data.end());
  // Leaves room for the checksum, which FixCrc then fills in.
  chunk.resize(chunk.size() + 4);
  FixCrc(chunk, 0);
  return chunk;
}

Bytes Deflate(const Bytes& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes deflated(size);
  if (compress(deflated.data(), &size, data.data(), static_cast<uLong>(data.size())) != Z_OK)
    throw std::runtime_error("compress");
  // compress has lowered size from the worst case to what it really wrote.
  deflated.resize(size);
  return deflated;
}

Bytes HandMadePng(const spng_ihdr& ihdr, const Bytes& scanlines) {
  Bytes header;
  AppendBe32(header, ihdr.width);
  AppendBe32(header, ihdr.height);
  header.insert(header.end(), {ihdr.bit_depth, ihdr.color_type, ihdr.compression_method,
                               ihdr.filter_method, ihdr.interlace_method});
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const Bytes& chunk :
       {Chunk("IHDR", header), Chunk("IDAT", Deflate(scanlines)), Chunk("IEND", {})})
    png.insert(png.end(), chunk.begin(), chunk.end());
  return png;
}

std::size_t FindChunk(const Bytes& png, std::string_view type) {
  // Starts after the 8-byte signature. The 12 covers length, type and checksum: IHDR at 8 with 13
  // data bytes puts the next chunk at 33.
  for (std::size_t at = 8; at + 8 <= png.size(); at += 12 + ReadBe32(png, at))
    if (std::memcmp(&png[at + 4], type.data(), 4) == 0) return at;
  throw std::runtime_error("no such chunk");
}

void FixCrc(Bytes& png, std::size_t offset) {
  const std::uint32_t length = ReadBe32(png, offset);
  // The checksum covers type and data but not the length field.
  const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, &png.at(offset + 4), length + 4));
  for (int i = 0; i < 4; ++i)
    png.at(offset + 8 + length + i) = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
}

}  // namespace mirelon::tests
