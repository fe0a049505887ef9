#pragma once
// Drops built as the shell builds them, for tests and benchmarks that send
// the main window a WM_DROPFILES of their own paths.
#include <string>
#include <vector>

#include "listing/win32/dropped_paths.h"

namespace mirelon::tests {

// paths in narrow text of the system's code page, as older shells drop them.
listing::win32::OwnedDrop MakeNarrowDrop(const std::vector<std::wstring>& paths);
// The same in UTF-16, as the shell builds it today: no name is lost.
listing::win32::OwnedDrop MakeWideDrop(const std::vector<std::wstring>& paths);

}  // namespace mirelon::tests
