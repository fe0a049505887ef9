#pragma once
// A file-system view that answers as another does, only slower: every name
// an enumeration hands on costs some time more (slept a millisecond or more
// at a time, so that small paces add up). Tests make a listing last as
// long as they need with it (in this process, or in a test build of the
// program); the shipped program has no such view. A stall makes each
// enumeration first wait inside its call, as one call to an offline share
// hangs. It shares the view it asks, as the window's listings share theirs.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "listing/file_system_view.h"

namespace mirelon::tests {

class SlowFileSystem final : public listing::FileSystemView {
 public:
  SlowFileSystem(std::shared_ptr<listing::FileSystemView> inner, std::chrono::microseconds perName,
                 std::chrono::milliseconds stall = {})
      : inner_(std::move(inner)), perName_(perName.count()), stall_(stall) {}
  // From now on, names pass at another pace (zero: at full speed).
  void SetPace(std::chrono::microseconds perName) { perName_ = perName.count(); }

  bool IsFolder(std::wstring_view path) override { return inner_->IsFolder(path); }
  std::optional<listing::FolderId> Identify(std::wstring_view path) override {
    return inner_->Identify(path);
  }
  bool Enumerate(std::wstring_view pattern, listing::EntrySink& sink) override {
    if (stall_.count() > 0) std::this_thread::sleep_for(stall_);
    Slowed slowed(sink, perName_);
    return inner_->Enumerate(pattern, slowed);
  }

 private:
  class Slowed final : public listing::EntrySink {
   public:
    Slowed(listing::EntrySink& inner, const std::atomic<long long>& perName)
        : inner_(inner), perName_(perName) {}
    void OnEntry(const listing::FoundEntry& entry) override {
      owed_ += perName_;
      if (owed_ >= 1000) {
        std::this_thread::sleep_for(std::chrono::microseconds(owed_));
        owed_ = 0;
      }
      inner_.OnEntry(entry);
    }

   private:
    listing::EntrySink& inner_;
    const std::atomic<long long>& perName_;  // microseconds
    long long owed_ = 0;
  };

  std::shared_ptr<listing::FileSystemView> inner_;
  std::atomic<long long> perName_;
  const std::chrono::milliseconds stall_;
};

}  // namespace mirelon::tests
