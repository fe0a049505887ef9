/*
 * Builds file drops in global memory from a list of paths, in narrow or UTF-16 text. Both makers
 * join the paths into one zero-separated list and pass it to MakeDrop, which puts the header in
 * front and hands the block over as an OwnedDrop.
 */
#include "support/made_drops.h"

#include <windows.h>
#include <shlobj.h>

#include <stdexcept>

#include "win32/codepage.h"
#include "win32/global_memory.h"

namespace mirelon::tests {

namespace {

// DROPFILES, then list: each path with its zero, then one more zero.
listing::win32::OwnedDrop MakeDrop(const void* list, std::size_t size, bool wide) {
  DROPFILES header{};
  header.pFiles = sizeof header;
  header.fWide = wide ? TRUE : FALSE;
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  block.append(static_cast<const char*>(list), size);
  win32::GlobalMemory memory = win32::GlobalCopy(block.data(), block.size());
  if (!memory) throw std::runtime_error("no memory for the drop");
  // The memory gives up its handle here, so that the OwnedDrop alone holds it.
  return listing::win32::OwnedDrop(static_cast<HDROP>(memory.release()));
}

}  // namespace

listing::win32::OwnedDrop MakeNarrowDrop(const std::vector<std::wstring>& paths) {
  std::string list;
  for (const std::wstring& path : paths) {
    list += win32::Narrow(path);
    list += '\0';
  }
  list += '\0';
  return MakeDrop(list.data(), list.size(), false);
}

listing::win32::OwnedDrop MakeWideDrop(const std::vector<std::wstring>& paths) {
  std::wstring list;
  for (const std::wstring& path : paths) {
    list += path;
    list += L'\0';
  }
  list += L'\0';
  // MakeDrop takes bytes, not characters: one path of 4 characters makes 6 with both zeros, so 12
  // bytes.
  return MakeDrop(list.data(), list.size() * sizeof(wchar_t), true);
}

}  // namespace mirelon::tests
