#pragma once
// What the window's thread and a listing running beside it share: the
// request to stop, and how many names the listing has found so far. Both
// sides only touch atomics, so either may ask at any moment.
#include <atomic>
#include <cstddef>
#include <exception>
#include <string_view>

#include "listing/file_system_view.h"

namespace mirelon::listing {

// Raised inside a listing at the next name once it has been cancelled; the
// listing's owner takes it as "nothing to deliver", never as an error.
class ListingCancelled final : public std::exception {
 public:
  const char* what() const noexcept override { return "listing cancelled"; }
};

class ListingControl {
 public:
  void Cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
  bool Cancelled() const noexcept { return cancelled_.load(std::memory_order_relaxed); }
  // The listing's stopping point: throws ListingCancelled once cancelled.
  void StopIfCancelled() const {
    if (Cancelled()) throw ListingCancelled();
  }
  void AddListed(std::size_t names) noexcept {
    listed_.fetch_add(names, std::memory_order_relaxed);
  }
  std::size_t Listed() const noexcept { return listed_.load(std::memory_order_relaxed); }
  // Ready for the next listing: not cancelled, nothing counted.
  void Reset() noexcept {
    cancelled_.store(false, std::memory_order_relaxed);
    listed_.store(0, std::memory_order_relaxed);
  }

 private:
  std::atomic<bool> cancelled_{false};
  std::atomic<std::size_t> listed_{0};
};

// The listing's view of the file system as its owner watches it: every name
// it hands on is counted (a folder's entries but "." and "..", and every
// dropped item that is no folder), and once the control is cancelled the
// next question or name stops the listing with ListingCancelled. What the
// listing is told is exactly what the inner view says.
class WatchedFileSystemView final : public FileSystemView {
 public:
  WatchedFileSystemView(FileSystemView& inner, ListingControl& control)
      : inner_(inner), control_(control) {}
  bool IsFolder(std::wstring_view path) override;
  bool Enumerate(std::wstring_view pattern, EntrySink& sink) override;
  std::optional<FolderId> Identify(std::wstring_view path) override;
  std::optional<EntryFacts> Describe(std::wstring_view path) override;

 private:
  FileSystemView& inner_;
  ListingControl& control_;
};

}  // namespace mirelon::listing
