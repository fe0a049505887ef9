#pragma once
// The paths of one drop as the shell hands them over: narrow text of the
// system's code page, or for a listing in UTF-8 the shell's own UTF-16, read
// one at a time just before each is listed. Every way a drop reaches the
// listing reads it here.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "win32/unique_handle.h"

namespace mirelon::listing::win32 {

// A drop handle released exactly once.
using OwnedDrop = mirelon::win32::UniqueAny<HDROP, ::DragFinish>;

class DroppedPaths {
 public:
  // Reads drop, which stays its owner's; wide, every name as the shell has it.
  explicit DroppedPaths(HDROP drop, bool wide = false) : drop_(drop), wide_(wide) {}
  // How many paths the drop holds; 0 when it holds none or cannot say.
  UINT Count() const;
  // Path index, read as narrow text into a 1024-byte buffer, or into one of
  // its own length when it is longer (never cut, also where the drop is wide
  // and the system gives its length in UTF-16 characters); wide, whole,
  // whatever its length.
  std::wstring Path(UINT index) const;

 private:
  HDROP drop_;
  bool wide_;
};

// The paths of drop (which stays its owner's) in drop order, as Unicode
// text, each whole however long; none when it holds none or cannot say.
// The ways into the window read a drop so and hand the paths to ListDrop
// (drop_listing.h), which takes them as the narrow functions would.
std::vector<std::wstring> ReadDroppedPaths(HDROP drop);

}  // namespace mirelon::listing::win32
