#pragma once
// The one owning handle type. Each kind of handle is one line below: the
// handle's type, the function that releases it and its empty value, as
// UniqueAny<HANDLE, ::CloseHandle> or, for CreateFile's failure value,
// UniqueAny<HANDLE, ::CloseHandle, kInvalidHandle>. Kernel objects, find
// handles, windows, GDI objects, DCs and global memory all go through here,
// so nothing leaks on an error path. A handle the system fills in through an
// out-parameter goes straight into its owner with put(). ScopeExit undoes
// what has no handle of its own; SavedDc and SelectedObject put back what
// was done to a DC.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace mirelon::win32 {

// INVALID_HANDLE_VALUE, as a value a template can take.
inline constexpr std::intptr_t kInvalidHandle = -1;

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

  // For a call that fills a handle in through a pointer: what is held now
  // is released, and the handle written there is owned from then on (and
  // counted, for the kinds that are, once the call's expression ends).
  auto put() noexcept {
    reset();
    if constexpr (requires(Handle h) { Traits::Adopted(h); })
      return Filled{*this};
    else
      return &h_;
  }

 private:
  class Filled {
   public:
    explicit Filled(UniqueHandle& owner) noexcept : owner_(owner) {}
    Filled(const Filled&) = delete;
    Filled& operator=(const Filled&) = delete;
    ~Filled() { UniqueHandle::Adopted(owner_.h_); }
    operator Handle*() const noexcept { return &owner_.h_; }

   private:
    UniqueHandle& owner_;
  };

  static void Adopted(Handle h) noexcept {
    if constexpr (requires { Traits::Adopted(h); })
      if (h != Traits::Invalid()) Traits::Adopted(h);
  }

  Handle h_ = Traits::Invalid();
};

// A handle of type H released by Close, empty at Invalid (a pointer's or a
// number's value; a handle of two parts is empty when both are).
template <typename H, auto CloseFunction, std::intptr_t InvalidValue = 0>
struct HandleTraits {
  using Handle = H;
  static Handle Invalid() noexcept {
    if constexpr (std::is_pointer_v<H>)
      return reinterpret_cast<H>(InvalidValue);
    else if constexpr (std::is_integral_v<H>)
      return static_cast<H>(InvalidValue);
    else
      return H{};
  }
  static void Close(Handle h) noexcept { CloseFunction(h); }
};

template <typename H, auto CloseFunction, std::intptr_t InvalidValue = 0>
using UniqueAny = UniqueHandle<HandleTraits<H, CloseFunction, InvalidValue>>;

// The GDI objects that our owning types have taken and not yet deleted (one
// handed on with release() stays counted): what tests compare before and
// after repeated use, since not every system counts a process's objects.
inline std::atomic<long> ownedGdiObjects{0};

template <typename H, auto CloseFunction>
struct CountedGdiTraits : HandleTraits<H, CloseFunction> {
  static void Adopted(H) noexcept { ++ownedGdiObjects; }
  static void Close(H h) noexcept {
    CloseFunction(h);
    --ownedGdiObjects;
  }
};

// A GDI object (or memory DC), counted in ownedGdiObjects while it is owned.
template <typename H, auto CloseFunction = ::DeleteObject>
using CountedGdi = UniqueHandle<CountedGdiTraits<H, CloseFunction>>;

// A mutex this thread may hold: given up before its handle is closed (which
// fails, harmlessly, when the thread does not hold it).
inline void ReleaseAndClose(HANDLE mutex) noexcept {
  ::ReleaseMutex(mutex);
  ::CloseHandle(mutex);
}

// A DC that GetDC lent for a window (null: the screen), given back to that
// window, so the handle carries both.
struct LentDc {
  HWND window;
  HDC dc;
  bool operator==(const LentDc&) const = default;
};
inline void GiveBack(LentDc lent) noexcept { ::ReleaseDC(lent.window, lent.dc); }

// The clipboard while this thread has it open: there is no handle, only the
// duty to close it once.
inline void CloseOpenedClipboard(bool) noexcept { ::CloseClipboard(); }

using KernelHandle = UniqueAny<HANDLE, ::CloseHandle>;                // failure is NULL
using FileHandle = UniqueAny<HANDLE, ::CloseHandle, kInvalidHandle>;  // CreateFile's failure
using FindHandle = UniqueAny<HANDLE, ::FindClose, kInvalidHandle>;
using HeldMutex = UniqueAny<HANDLE, ReleaseAndClose>;
using GlobalMemory = UniqueAny<HGLOBAL, ::GlobalFree>;
using GlobalLockGuard = UniqueAny<HGLOBAL, ::GlobalUnlock>;  // a block's lock, unlocked once
using WindowDc = UniqueAny<LentDc, GiveBack>;
using OwnedFont = CountedGdi<HFONT>;  // typed, so no casts at use
using OwnedBitmap = CountedGdi<HBITMAP>;
using OwnedBrush = CountedGdi<HBRUSH>;
using OwnedWindow = UniqueAny<HWND, ::DestroyWindow>;
using OpenedClipboard = UniqueAny<bool, CloseOpenedClipboard>;

// The DC of window (the screen's for null), or none when the system has
// none to lend.
inline WindowDc GetWindowDc(HWND window) noexcept {
  HDC dc = ::GetDC(window);
  return dc ? WindowDc(LentDc{window, dc}) : WindowDc();
}

// Runs undo once when it goes, however the scope it guards ends: for a
// change that leaves no handle to own (a setting put back). Moved, the
// duty goes with it; release() drops it.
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

// A DC's state (font, colours, clip, origin, …) as it was, put back
// however the drawing that changes it ends.
class SavedDc {
 public:
  explicit SavedDc(HDC dc) noexcept : dc_(dc), saved_(::SaveDC(dc)) {}
  ~SavedDc() {
    if (saved_) ::RestoreDC(dc_, saved_);
  }
  SavedDc(const SavedDc&) = delete;
  SavedDc& operator=(const SavedDc&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// One object selected into a DC for a while; what was selected before is
// selected again when this goes. Owns neither the DC nor the object; a null
// object selects nothing.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) noexcept
      : dc_(dc), previous_(object ? ::SelectObject(dc, object) : nullptr) {}
  ~SelectedObject() {
    if (previous_ && previous_ != HGDI_ERROR) ::SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

  // Whether the object went in.
  explicit operator bool() const noexcept { return previous_ && previous_ != HGDI_ERROR; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace mirelon::win32
