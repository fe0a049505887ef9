#pragma once
// The paths that a second start of the program hands to the copy that
// runs, as the data of WM_COPYDATA messages. Any process may send the main
// window that message, so what arrives is read as hostile: only our
// identifiers, at most their sizes, and exactly these layouts; anything
// else is no handover at all.
//
// A handover is one message when the paths fit (kHandoverId):
//     UTF-16 code units in the system's own (little-endian) order, each
//     path followed by one U+0000 and the list ended by one more:
//         C:\a 0 C:\b c 0 0
//     At least one path, none of them empty, nothing after the list's end.
// Paths that do not fit in one (relative arguments grow once made full) go
// as a series of parts (kHandoverPartId), each a list of whole paths laid
// out as above behind a header of four code units:
//         series (low, high)  part number  last
// The series is the sender's own number (its process id), so that the
// parts of two second starts sent at once never mix; the parts are numbered
// 0, 1, 2, ... and the last says 1 there, the others 0. The receiver joins
// a series' lists into the one list it lists, as one drop.
//
// Each layout has one spelling for what it carries, so reading and making
// are exact inverses.
//
// Window-free (the program's text is UTF-16 code units in wchar_t): built
// and fuzzed natively too.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mirelon::ui {

// COPYDATASTRUCT::dwData of a handover and of a part of one: "Mrl" and a
// version byte, values no other program is likely to use for its own data.
inline constexpr std::uintptr_t kHandoverId = 0x4D726C01;
inline constexpr std::uintptr_t kHandoverPartId = 0x4D726C02;

// A command line holds at most 32767 characters, the program's own name
// included, so its arguments, each with a terminator, and the list's end
// never need more than 32768 code units: 64 KiB. A part's list has the same
// limit, its header comes on top, so any path that one message can carry a
// part can carry too.
inline constexpr std::size_t kHandoverMaxBytes = 65536;
inline constexpr std::size_t kHandoverPartHeaderBytes = 8;
// At most this many parts in a series: some 8 million code units, more
// than any command line's paths grow to once made full. What a receiver
// keeps of unfinished series stays bounded however a sender behaves.
inline constexpr unsigned kHandoverMaxParts = 256;

// The paths of a handover, in order; nothing unless id, size and bytes are
// exactly those of a handover. Reads no byte of data before the size has
// passed, so a count larger than the data is safe.
std::optional<std::vector<std::wstring>> ReadHandover(std::uintptr_t id, const void* data,
                                                      std::size_t bytes);

// The data of a handover of paths; nothing when they cannot be one: no
// paths, an empty path or one holding U+0000, a character that is no UTF-16
// code unit, or more than kHandoverMaxBytes in all.
std::optional<std::vector<unsigned char>> MakeHandover(const std::vector<std::wstring>& paths);

struct HandoverPart {
  std::uint32_t series = 0;
  unsigned number = 0;  // below kHandoverMaxParts
  bool last = false;
  std::vector<std::wstring> paths;  // at least one
  bool operator==(const HandoverPart&) const = default;
};

// A part, read as ReadHandover reads a handover; nothing unless id, size and
// bytes are exactly those of a part.
std::optional<HandoverPart> ReadHandoverPart(std::uintptr_t id, const void* data,
                                             std::size_t bytes);
std::optional<std::vector<unsigned char>> MakeHandoverPart(const HandoverPart& part);

struct HandoverMessage {
  std::uintptr_t id = 0;
  std::vector<unsigned char> data;
};

// What a second start sends for paths: one handover when they fit, which
// any copy of the program understands; otherwise the parts of a series,
// each as full as whole paths make it. Nothing when the paths cannot be
// handed over (as MakeHandover says, or more than kHandoverMaxParts parts).
std::optional<std::vector<HandoverMessage>> MakeHandoverMessages(
    const std::vector<std::wstring>& paths, std::uint32_t series);

// The receiver's side: takes each message as it comes and gives the lists
// to list, a handover's at once, a series' once its last part is in.
class HandoverJoiner {
 public:
  struct Taken {
    bool kept = false;                // a handover or a part that fits its series
    std::vector<std::wstring> paths;  // a whole list, when one is complete
  };

  // A message that is no handover or part, or a part out of order (which
  // also ends its series), is not kept. Part 0 begins a series afresh, even
  // under a number already open (a sender that died halfway, a process id
  // used again). Of more than kOpenSeries series at once, the oldest is let
  // go.
  Taken Take(std::uintptr_t id, const void* data, std::size_t bytes);

  static constexpr std::size_t kOpenSeries = 4;

 private:
  struct Series {
    std::uint32_t series;
    unsigned next;
    std::vector<std::wstring> paths;
  };
  std::vector<Series> open_;  // the oldest first
};

}  // namespace mirelon::ui
