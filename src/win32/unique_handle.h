#pragma once
// The one owning handle type. Each Traits names the handle type, its empty
// value and how it is released: kernel objects, find handles, windows, GDI
// objects, DCs and global memory all go through here, so nothing leaks on an
// error path. ScopeExit undoes what has no handle of its own.
#include <windows.h>

#include <atomic>
#include <type_traits>
#include <utility>

namespace mirelon::win32 {

template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() noexcept = default;
  explicit UniqueHandle(Handle h) noexcept : h_(h) { Adopted(h); }
  UniqueHandle(UniqueHandle&& other) noexcept : h_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    const Handle old = std::exchange(h_, other.release());  // moved, not newly taken
    if (old != Traits::Invalid()) Traits::Close(old);
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { reset(); }

  Handle get() const noexcept { return h_; }
  explicit operator bool() const noexcept { return h_ != Traits::Invalid(); }
  Handle release() noexcept { return std::exchange(h_, Traits::Invalid()); }
  void reset(Handle h = Traits::Invalid()) noexcept {
    Handle old = std::exchange(h_, h);
    Adopted(h);
    if (old != Traits::Invalid()) Traits::Close(old);
  }
  void swap(UniqueHandle& other) noexcept { std::swap(h_, other.h_); }

 private:
  static void Adopted(Handle h) noexcept {
    if constexpr (requires { Traits::Adopted(h); })
      if (h != Traits::Invalid()) Traits::Adopted(h);
  }

  Handle h_ = Traits::Invalid();
};

// The GDI objects that our owning types have taken and not yet deleted (one
// handed on with release() stays counted): what tests compare before and
// after repeated use, since not every system counts a process's objects.
inline std::atomic<long> ownedGdiObjects{0};

struct KernelHandleTraits {  // handles whose failure value is NULL
  using Handle = HANDLE;
  static Handle Invalid() noexcept { return nullptr; }
  static void Close(Handle h) noexcept { ::CloseHandle(h); }
};

struct FileHandleTraits {  // CreateFile's failure value is INVALID_HANDLE_VALUE
  using Handle = HANDLE;
  static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void Close(Handle h) noexcept { ::CloseHandle(h); }
};

struct FindHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void Close(Handle h) noexcept { ::FindClose(h); }
};

struct GlobalMemoryTraits {
  using Handle = HGLOBAL;
  static Handle Invalid() noexcept { return nullptr; }
  static void Close(Handle h) noexcept { ::GlobalFree(h); }
};

template <typename H>  // HFONT, HBITMAP, HBRUSH, …: typed, so no casts at use
struct GdiObjectTraits {
  using Handle = H;
  static Handle Invalid() noexcept { return nullptr; }
  static void Adopted(Handle) noexcept { ++ownedGdiObjects; }
  static void Close(Handle h) noexcept {
    ::DeleteObject(h);
    --ownedGdiObjects;
  }
};

// A global block's lock: the block itself, unlocked once.
struct GlobalLockTraits {
  using Handle = HGLOBAL;
  static Handle Invalid() noexcept { return nullptr; }
  static void Close(Handle h) noexcept { ::GlobalUnlock(h); }
};

// A mutex this thread may hold: given up before its handle is closed (which
// fails, harmlessly, when the thread does not hold it).
struct HeldMutexTraits {
  using Handle = HANDLE;
  static Handle Invalid() noexcept { return nullptr; }
  static void Close(Handle h) noexcept {
    ::ReleaseMutex(h);
    ::CloseHandle(h);
  }
};

// A DC that GetDC lent for a window (null: the screen), given back to that
// window, so the handle carries both.
struct WindowDcTraits {
  struct Handle {
    HWND window;
    HDC dc;
    bool operator==(const Handle&) const = default;
  };
  static Handle Invalid() noexcept { return {}; }
  static void Close(Handle h) noexcept { ::ReleaseDC(h.window, h.dc); }
};

struct WindowTraits {
  using Handle = HWND;
  static Handle Invalid() noexcept { return nullptr; }
  static void Close(Handle h) noexcept { ::DestroyWindow(h); }
};

// The clipboard while this thread has it open: there is no handle, only the
// duty to close it once.
struct OpenedClipboardTraits {
  using Handle = bool;
  static Handle Invalid() noexcept { return false; }
  static void Close(Handle) noexcept { ::CloseClipboard(); }
};

using KernelHandle = UniqueHandle<KernelHandleTraits>;
using HeldMutex = UniqueHandle<HeldMutexTraits>;
using FileHandle = UniqueHandle<FileHandleTraits>;
using FindHandle = UniqueHandle<FindHandleTraits>;
using GlobalMemory = UniqueHandle<GlobalMemoryTraits>;
using GlobalLockGuard = UniqueHandle<GlobalLockTraits>;
using WindowDc = UniqueHandle<WindowDcTraits>;
using OwnedFont = UniqueHandle<GdiObjectTraits<HFONT>>;
using OwnedBitmap = UniqueHandle<GdiObjectTraits<HBITMAP>>;
using OwnedBrush = UniqueHandle<GdiObjectTraits<HBRUSH>>;
using OwnedWindow = UniqueHandle<WindowTraits>;
using OpenedClipboard = UniqueHandle<OpenedClipboardTraits>;

// The DC of window (the screen's for null), or none when the system has
// none to lend.
inline WindowDc GetWindowDc(HWND window) noexcept {
  HDC dc = ::GetDC(window);
  return dc ? WindowDc(WindowDcTraits::Handle{window, dc}) : WindowDc();
}

// Runs undo once when it goes, however the scope it guards ends: for a
// change that leaves no handle to own (a DC's saved state, a setting put
// back). Moved, the duty goes with it; release() drops it.
template <typename Undo>
class ScopeExit {
  static_assert(std::is_nothrow_invocable_v<Undo&>, "an undo runs in a destructor: noexcept");
  static_assert(std::is_nothrow_move_constructible_v<Undo>);

 public:
  explicit ScopeExit(Undo undo) noexcept : undo_(std::move(undo)) {}
  ScopeExit(ScopeExit&& other) noexcept
      : undo_(std::move(other.undo_)), armed_(std::exchange(other.armed_, false)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ScopeExit& operator=(ScopeExit&&) = delete;
  ~ScopeExit() {
    if (armed_) undo_();
  }

  void release() noexcept { armed_ = false; }

 private:
  Undo undo_;
  bool armed_ = true;
};

}  // namespace mirelon::win32
