#include "listing/win32/clipboard_drop.h"

#include <shlobj.h>

#include <cstring>

#include "win32/clipboard.h"
#include "win32/global_memory.h"

namespace mirelon::listing::win32 {

namespace {

// True when the drop in block holds paths that lie inside its size bytes:
// the list starts after the header, holds one path at least and its final
// empty path ends inside, so that reading the drop stays within it. (A list
// with no path at all is read one character past its end by some systems'
// drop functions, which then count one path.)
bool ListInside(const unsigned char* block, SIZE_T size) {
  DROPFILES header;
  if (size < sizeof header) return false;
  std::memcpy(&header, block, sizeof header);
  if (header.pFiles < sizeof header || header.pFiles >= size) return false;
  const SIZE_T unit = header.fWide ? sizeof(WCHAR) : 1;
  bool pathStart = true;
  for (SIZE_T at = header.pFiles; at + unit <= size; at += unit) {
    WCHAR c = 0;
    std::memcpy(&c, block + at, unit);  // the low byte alone for narrow text
    if (c == 0 && pathStart) return at != header.pFiles;
    pathStart = c == 0;
  }
  return false;
}

}  // namespace

OwnedDrop CopyClipboardDrop(HWND owner) noexcept {
  if (!::IsClipboardFormatAvailable(CF_HDROP)) return {};
  const mirelon::win32::OpenedClipboard open = mirelon::win32::TryOpenClipboard(owner);
  if (!open) return {};
  // The clipboard's: read here, never released.
  const HANDLE clipboards = ::GetClipboardData(CF_HDROP);
  if (!clipboards) return {};
  const SIZE_T size = ::GlobalSize(clipboards);
  const mirelon::win32::LockedGlobal source(clipboards);
  const auto* data = static_cast<const unsigned char*>(source.data());
  if (!data || !ListInside(data, size)) return {};
  return OwnedDrop(static_cast<HDROP>(mirelon::win32::GlobalCopy(data, size).release()));
}

}  // namespace mirelon::listing::win32
