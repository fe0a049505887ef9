#pragma once
// Global memory blocks, the currency of the clipboard and of drops: a block
// locked for a while, and a new block filled in one step, so no caller
// allocates, locks, copies and unlocks by hand.
#include <windows.h>

#include <cstddef>
#include <cstring>

#include "win32/unique_handle.h"

namespace mirelon::win32 {

// memory locked for as long as this lives; data() is null when it cannot
// be locked (the reason in GetLastError).
class LockedGlobal {
 public:
  explicit LockedGlobal(HGLOBAL memory) noexcept
      : data_(::GlobalLock(memory)), lock_(data_ ? memory : nullptr) {}

  void* data() const noexcept { return data_; }

 private:
  void* data_;
  GlobalLockGuard lock_;
};

// A new movable block of size bytes, written by fill(void* block) while it
// is locked: what the clipboard and a drop take over. Empty when no block
// can be had, the reason then in GetLastError (ERROR_NOT_ENOUGH_MEMORY when
// none could be allocated).
template <typename Fill>
GlobalMemory GlobalFilled(std::size_t size, Fill fill) {
  GlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) {
    ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return memory;
  }
  {
    const LockedGlobal block(memory.get());
    if (!block.data()) {
      const DWORD error = ::GetLastError();
      memory.reset();
      ::SetLastError(error);
      return memory;
    }
    fill(block.data());
  }
  return memory;
}

// A new block holding a copy of size bytes at data; empty as above.
inline GlobalMemory GlobalCopy(const void* data, std::size_t size) noexcept {
  return GlobalFilled(size, [&](void* block) noexcept { std::memcpy(block, data, size); });
}

}  // namespace mirelon::win32
