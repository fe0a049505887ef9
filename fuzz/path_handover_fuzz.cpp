// libFuzzer target: the messages of second starts' handovers, as any
// process could send them. The input is a run of messages, each a kind byte
// (0: a handover, 1: a part, else another identifier), two bytes of length
// (little-endian) and that many bytes of data (what is left, if fewer). Whatever the bytes,
// reading them stays inside them (the sanitizers watch); whatever a message
// gives is exactly what the program itself would have sent for it (each
// layout has one spelling); and every list the joiner gives out, sent again
// as the program sends it, is joined again into the same list.
// Run with tools/fuzz.sh handover.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "ui/path_handover.h"

namespace {

using namespace mirelon::ui;

[[noreturn]] void Fail(const char* what, const std::uint8_t* data, std::size_t size) {
  std::fprintf(stderr, "handover: %s; %zu bytes:", what, size);
  for (std::size_t i = 0; i < size && i < 256; ++i) std::fprintf(stderr, " %02X", data[i]);
  std::fprintf(stderr, "\n");
  __builtin_trap();
}

// One message on its own: another identifier reads as nothing, what is read
// is made again byte for byte.
void CheckMessage(std::uintptr_t id, const std::uint8_t* data, std::size_t size) {
  if (ReadHandover(id ^ 4, data, size) || ReadHandoverPart(id ^ 4, data, size))
    Fail("another identifier was accepted", data, size);
  const std::vector<unsigned char> bytes(data, data + size);
  if (const auto paths = ReadHandover(id, data, size)) {
    for (const auto& path : *paths)
      if (path.empty()) Fail("an empty path was read", data, size);
    if (MakeHandover(*paths) != bytes) Fail("a handover read is not what was sent", data, size);
  }
  if (const auto part = ReadHandoverPart(id, data, size)) {
    if (part->paths.empty() || part->number >= kHandoverMaxParts)
      Fail("a part out of range was read", data, size);
    if (MakeHandoverPart(*part) != bytes) Fail("a part read is not what was sent", data, size);
  }
}

void CheckResent(const std::vector<std::wstring>& paths, const std::uint8_t* data,
                 std::size_t size) {
  for (const auto& path : paths)
    if (path.empty()) Fail("an empty path was joined", data, size);
  const auto messages = MakeHandoverMessages(paths, 0x5EED);
  if (!messages) Fail("a joined list cannot be sent", data, size);
  HandoverJoiner again;
  std::vector<std::wstring> joined;
  for (std::size_t i = 0; i < messages->size(); ++i) {
    const auto& m = (*messages)[i];
    auto taken = again.Take(m.id, m.data.data(), m.data.size());
    if (!taken.kept) Fail("a message the program made was not kept", data, size);
    if (taken.paths.empty() != (i + 1 < messages->size()))
      Fail("a list came out before its last message, or not at it", data, size);
    joined = std::move(taken.paths);
  }
  if (joined != paths) Fail("a list sent again was joined otherwise", data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HandoverJoiner joiner;
  std::size_t at = 0;
  while (at + 3 <= size) {
    const std::uint8_t kind = data[at];
    const std::size_t length =
        std::min<std::size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
    const std::uint8_t* message = data + at + 3;
    at += 3 + length;
    const std::uintptr_t id = kind == 0 ? kHandoverId : kind == 1 ? kHandoverPartId : kind;
    CheckMessage(id, message, length);
    const auto taken = joiner.Take(id, message, length);
    if (!taken.paths.empty()) CheckResent(taken.paths, message, length);
  }
  return 0;
}
