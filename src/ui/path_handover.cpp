/*
 * Packs lists of paths into byte blocks and unpacks them again, refusing what does not match the
 * layout to the byte. The sending side tries one whole list first and falls back to numbered
 * parts; the receiving side checks each block before reading it and gathers the parts by series.
 * Whole lists and parts share one list reader and one list writer, so a change to either needs the
 * matching change in the other. Only the joiner keeps state between calls.
 */
#include "ui/path_handover.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace mirelon::ui {

namespace {

// Byte by byte: the sender's block need not be aligned for wchar_t.
unsigned UnitAt(const unsigned char* p, std::size_t i) { return p[2 * i] | (p[2 * i + 1] << 8); }

// A list of paths, the layout both messages share, in exactly bytes (even,
// not zero) of p.
std::optional<std::vector<std::wstring>> ReadList(const unsigned char* p, std::size_t bytes) {
  const std::size_t units = bytes / 2;
  std::vector<std::wstring> paths;
  std::wstring path;
  for (std::size_t i = 0; i < units; ++i) {
    const auto unit = static_cast<wchar_t>(UnitAt(p, i));
    if (unit != L'\0') {
      path.push_back(unit);
    } else if (!path.empty()) {
      paths.push_back(std::move(path));
      // A moved-from string may hold anything, so it is cleared before the next path is gathered.
      path.clear();
    } else {
      // An empty path is the list's end: the last unit, after one path at least.
      if (i + 1 != units || paths.empty()) return std::nullopt;
      return paths;
    }
  }
  return std::nullopt;  // the list never ends
}

// Low byte first, as UnitAt reads it: 0x30DF goes out as DF 30. The unit must be at most 0xFFFF.
void Put(std::vector<unsigned char>& data, unsigned unit) {
  data.push_back(static_cast<unsigned char>(unit & 0xFF));
  data.push_back(static_cast<unsigned char>(unit >> 8));
}

// The code units of one path with its terminator; nothing when it can be no
// path of a list.
bool PutPath(std::vector<unsigned char>& data, const std::wstring& path) {
  if (path.empty()) return false;
  for (const wchar_t c : path) {
    const auto unit = static_cast<unsigned long>(std::char_traits<wchar_t>::to_int_type(c));
    // A zero would end the path early, and a wider value would lose its high bits. On refusal the
    // units already put stay in data, so callers drop the whole block.
    if (unit == 0 || unit > 0xFFFF) return false;
    Put(data, static_cast<unsigned>(unit));
  }
  Put(data, 0);
  return true;
}

// The bytes a path takes in a list, its terminator included.
std::size_t PathBytes(const std::wstring& path) { return 2 * (path.size() + 1); }

}  // namespace

std::optional<std::vector<std::wstring>> ReadHandover(std::uintptr_t id, const void* data,
                                                      std::size_t bytes) {
  if (id != kHandoverId || bytes == 0 || bytes % 2 != 0 || bytes > kHandoverMaxBytes || !data)
    return std::nullopt;
  return ReadList(static_cast<const unsigned char*>(data), bytes);
}

std::optional<std::vector<unsigned char>> MakeHandover(const std::vector<std::wstring>& paths) {
  if (paths.empty()) return std::nullopt;
  std::vector<unsigned char> data;
  for (const std::wstring& path : paths) {
    if (!PutPath(data, path)) return std::nullopt;
    // The 2 is the list's end, not yet written; a list of exactly 65536 bytes still passes.
    if (data.size() + 2 > kHandoverMaxBytes) return std::nullopt;
  }
  Put(data, 0);
  return data;
}

std::optional<HandoverPart> ReadHandoverPart(std::uintptr_t id, const void* data,
                                             std::size_t bytes) {
  // A block of 8 bytes or less has no list and is refused, so the header reads below stay within
  // the data.
  if (id != kHandoverPartId || bytes <= kHandoverPartHeaderBytes || bytes % 2 != 0 ||
      bytes > kHandoverPartHeaderBytes + kHandoverMaxBytes || !data)
    return std::nullopt;
  const auto* p = static_cast<const unsigned char*>(data);
  HandoverPart part;
  // Low unit first: 0x2345 then 0x0001 give series 0x00012345.
  part.series = UnitAt(p, 0) | (static_cast<std::uint32_t>(UnitAt(p, 1)) << 16);
  part.number = UnitAt(p, 2);
  const unsigned last = UnitAt(p, 3);
  if (part.number >= kHandoverMaxParts || last > 1) return std::nullopt;
  part.last = last == 1;
  auto paths = ReadList(p + kHandoverPartHeaderBytes, bytes - kHandoverPartHeaderBytes);
  if (!paths) return std::nullopt;
  part.paths = std::move(*paths);
  return part;
}

std::optional<std::vector<unsigned char>> MakeHandoverPart(const HandoverPart& part) {
  if (part.number >= kHandoverMaxParts) return std::nullopt;
  auto list = MakeHandover(part.paths);
  if (!list) return std::nullopt;
  std::vector<unsigned char> data;
  data.reserve(kHandoverPartHeaderBytes + list->size());
  Put(data, part.series & 0xFFFF);
  Put(data, part.series >> 16);
  Put(data, part.number);
  Put(data, part.last ? 1 : 0);
  data.insert(data.end(), list->begin(), list->end());
  return data;
}

std::optional<std::vector<HandoverMessage>> MakeHandoverMessages(
    const std::vector<std::wstring>& paths, std::uint32_t series) {
  std::vector<HandoverMessage> messages;
  if (auto whole = MakeHandover(paths)) {
    messages.push_back({kHandoverId, std::move(*whole)});
    return messages;
  }
  // The refusal above may also mean a bad path; that one fails again when its part is made.
  if (paths.empty()) return std::nullopt;
  // Greedy: each part takes whole paths while its list, with its end, fits.
  HandoverPart part{series, 0, false, {}};
  std::size_t listBytes = 2;  // the list's end
  const auto flush = [&](bool last) {
    part.last = last;
    auto data = MakeHandoverPart(part);
    if (!data) return false;
    messages.push_back({kHandoverPartId, std::move(*data)});
    ++part.number;
    part.paths.clear();
    listBytes = 2;
    return true;
  };
  for (const std::wstring& path : paths) {
    // A path of 20000 characters takes 40002 bytes: the first brings listBytes to 40004, a second
    // would make it 80006, so the first goes out alone. A part without paths is not flushed; a
    // path too long for any part is refused by MakeHandoverPart.
    if (!part.paths.empty() && listBytes + PathBytes(path) > kHandoverMaxBytes && !flush(false))
      return std::nullopt;
    part.paths.push_back(path);
    listBytes += PathBytes(path);
  }
  if (!flush(true)) return std::nullopt;
  return messages;
}

HandoverJoiner::Taken HandoverJoiner::Take(std::uintptr_t id, const void* data, std::size_t bytes) {
  Taken taken;
  if (id == kHandoverId) {
    if (auto paths = ReadHandover(id, data, bytes)) {
      taken.kept = true;
      taken.paths = std::move(*paths);
    }
    return taken;
  }
  auto part = ReadHandoverPart(id, data, bytes);
  if (!part) return taken;
  auto open = std::find_if(open_.begin(), open_.end(),
                           [&](const Series& s) { return s.series == part->series; });
  if (part->number == 0) {
    if (open != open_.end()) open_.erase(open);
    // A series that starts again has just been erased, so its restart pushes out no other
    // sender's.
    if (open_.size() == kOpenSeries) open_.erase(open_.begin());
    open_.push_back({part->series, 0, {}});
    // Adding may move the vector's storage, so the iterator is taken anew.
    open = std::prev(open_.end());
  } else if (open == open_.end()) {
    return taken;  // its beginning never came, or was let go
  } else if (open->next != part->number) {
    // A repeated or skipped part drops all that was gathered, so no list is given out with a hole
    // in it.
    open_.erase(open);
    return taken;
  }
  taken.kept = true;
  std::move(part->paths.begin(), part->paths.end(), std::back_inserter(open->paths));
  ++open->next;
  if (part->last) {
    taken.paths = std::move(open->paths);
    open_.erase(open);
  }
  return taken;
}

}  // namespace mirelon::ui
