#pragma once
// One listing at a time on a thread of its own, so that the window's thread
// keeps answering its messages while the file system is asked. The worker
// runs the part of a listing that needs no window and keeps how it ended;
// the owner takes that back on its own thread and delivers it there. The
// thread is this object's: the destructor cancels a running listing and
// waits for it, so nothing of a listing outlives its owner.
#include <atomic>
#include <exception>
#include <functional>
#include <thread>

#include "base/line_list.h"
#include "listing/listing_control.h"

namespace mirelon::listing {

class ListingWorker {
 public:
  // The listing itself, run on the worker's thread; it stops where the
  // control says (ListingControl::StopIfCancelled) and counts there.
  using Work = std::function<base::LineList(ListingControl&)>;

  // finished is called on the worker's thread as each listing ends, however
  // it ends; it only wakes the owner (a posted message) and must not throw.
  explicit ListingWorker(std::function<void()> finished) : finished_(std::move(finished)) {}
  ~ListingWorker() { Stop(); }
  ListingWorker(const ListingWorker&) = delete;
  ListingWorker& operator=(const ListingWorker&) = delete;

  // A listing was started and not yet finished (it may have ended already).
  bool Busy() const noexcept { return thread_.joinable(); }
  // The listing started last has ended: Finish will not wait. A wake-up
  // that comes late, after another listing began, can be told by this.
  bool Ended() const noexcept { return ended_.load(std::memory_order_acquire); }
  // Starts work on a new thread; only when not Busy. Throws when the system
  // has no thread for it.
  void Start(Work work);
  // Asks the running listing to stop; it still ends through finished.
  void Cancel() noexcept { control_.Cancel(); }
  // Names the running listing has found so far.
  std::size_t Listed() const noexcept { return control_.Listed(); }

  struct Outcome {
    bool cancelled = false;  // nothing to deliver
    base::LineList listing;
    std::exception_ptr error;  // what the listing raised; to be shown
  };
  // Waits for the running listing to end and hands back how it ended; a
  // listing cancelled after its work was done counts as cancelled. Not
  // Busy afterwards.
  Outcome Finish();
  // Cancels the running listing, if any, waits for it and drops what it made.
  void Stop() noexcept;

 private:
  std::function<void()> finished_;
  ListingControl control_;
  Outcome outcome_;  // written by the worker, read after joining it
  std::atomic<bool> ended_{false};
  std::thread thread_;
};

}  // namespace mirelon::listing
