#pragma once
// The paths of one drop as the shell hands them over. Every way a drop
// reaches the listing reads it here.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "win32/system_functions.h"
#include "win32/unique_handle.h"

namespace mirelon::listing::win32 {

// Released by shell32's DragFinish, which reading the drop has loaded.
inline void FinishDrop(HDROP drop) noexcept {
  if (const auto finish = mirelon::win32::Shell().DragFinish) finish(drop);
}

// A drop handle released exactly once.
using OwnedDrop = mirelon::win32::UniqueAny<HDROP, FinishDrop>;

// The paths of drop (which stays its owner's) in drop order, as Unicode
// text, each whole however long; none when it holds none or cannot say.
// The ways into the window read a drop so and hand the paths to ListDrop
// (drop_listing.h), which takes them as the narrow functions would.
std::vector<std::wstring> ReadDroppedPaths(HDROP drop);

}  // namespace mirelon::listing::win32
