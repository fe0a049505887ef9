/*
 * Wraps a file system view so that each question checks for cancellation before it reaches the
 * inner view, and the entries found by Enumerate pass through a sink that checks and counts them
 * before the caller's own sink gets them.
 */
#include "listing/listing_control.h"

namespace mirelon::listing {

namespace {

class WatchedSink final : public EntrySink {
 public:
  WatchedSink(EntrySink& inner, ListingControl& control) : inner_(inner), control_(control) {}
  void OnEntry(const FoundEntry& entry) override {
    control_.StopIfCancelled();
    // The dot entries are still forwarded, just not counted: a folder reporting ".", ".." and two
    // files adds 2.
    if (entry.name != L"." && entry.name != L"..") control_.AddListed(1);
    inner_.OnEntry(entry);
  }

 private:
  EntrySink& inner_;
  ListingControl& control_;
};

}  // namespace

bool WatchedFileSystemView::IsFolder(std::wstring_view path) {
  control_.StopIfCancelled();
  const bool folder = inner_.IsFolder(path);
  if (!folder) control_.AddListed(1);
  return folder;
}

bool WatchedFileSystemView::Enumerate(std::wstring_view pattern, EntrySink& sink) {
  control_.StopIfCancelled();
  WatchedSink watched(sink, control_);
  return inner_.Enumerate(pattern, watched);
}

std::optional<FolderId> WatchedFileSystemView::Identify(std::wstring_view path) {
  control_.StopIfCancelled();
  return inner_.Identify(path);
}

std::optional<EntryFacts> WatchedFileSystemView::Describe(std::wstring_view path) {
  control_.StopIfCancelled();
  return inner_.Describe(path);
}

}  // namespace mirelon::listing
