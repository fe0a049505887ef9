#pragma once
// A drop's whole road from "paths arrived" to "listing delivered": the
// drops waiting their turn, the one listing running on the worker with the
// settings as they were when it began, its end, its delivery (or its error)
// on the owner's thread, the next one's start, and the progress the owner
// shows meanwhile. The owner (the main window) turns its messages into
// these calls and paints what Progress says; it talks back through two
// hooks: a wake-up it answers with Wake from its own thread, and the
// delivery of a listing.
//
// One listing runs at a time, in the order the drops came. A listing that
// ends in an error is delivered as that error, raised from the call that
// delivers it, and the next one starts at the following wake-up. Nothing
// ever waits for the worker but the delivery of a listing that has already
// ended: Stop lets a running one go, and whatever it made is dropped.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/line_list.h"
#include "listing/drop_lister.h"
#include "listing/listing_control.h"
#include "listing/listing_output.h"
#include "listing/listing_queue.h"
#include "listing/listing_worker.h"
#include "listing/steady_clock.h"
#include "setting/setting_store.h"

namespace mirelon::listing {

class DropListings {
 public:
  using Paths = ListingQueue::Paths;

  struct Hooks {
    // Asks the owner to call Wake soon, from its own thread (the window
    // posts itself a message); false when that could not be asked. Called
    // on the worker's thread too, as a listing ends, but never after Stop
    // or once this object is gone; it must not throw.
    std::function<bool()> wake;
    // What one listing is delivered through, asked on the owner's
    // thread for each delivery.
    std::function<std::unique_ptr<ListingDelivery>()> delivery;
  };

  // What the owner shows: the count, and the busy cursor with it, only
  // once a listing has run for the delay, and only until it ends.
  struct Progress {
    bool shown = false;
    std::size_t count = 0;  // the names found when last looked at (Tick)
    friend bool operator==(const Progress&, const Progress&) = default;
  };

  // settings is read as each listing starts; settings, worker and clock
  // outlive this object. lister lists each drop on the worker, shared with
  // the listing it runs.
  DropListings(const setting::SettingStore& settings, std::shared_ptr<DropLister> lister,
               Hooks hooks, ListingWorker& worker, const SteadyClock& clock,
               std::chrono::milliseconds progressDelay);
  ~DropListings() { Stop(); }
  DropListings(const DropListings&) = delete;
  DropListings& operator=(const DropListings&) = delete;

  // Every way in: a drop of paths, listed in its turn (none of no paths).
  // Drops that could not start before are tried again now,
  // the oldest first, at the wake-up this asks for.
  void Arrive(Paths paths);
  // The owner's answer to a wake-up: a listing that has ended is
  // delivered and the next one started, while takesInput (the window is
  // not disabled by a dialog or a box: the drops wait behind those, and
  // Resume brings them back). The progress of an ended listing goes even
  // so. Raises a listing's error, its delivery's, and the one of a worker
  // that cannot start; the drop then stays first in the queue.
  void Wake(bool takesInput);
  // The progress timer, while Running: the count looked at again, and a
  // listing whose end's wake-up was lost on its way is delivered here, as
  // Wake would.
  void Tick(bool takesInput);
  // What disabled the owner has gone: a wake-up is asked for (unless the
  // last start failed: that drop waits for the next Arrive).
  void Resume();
  // Esc: the running listing stops and delivers nothing, its number kept;
  // those waiting go on.
  void Cancel() noexcept;
  // Closing: the running listing is cancelled and let go, never waited
  // for, and what it makes is dropped; those waiting are dropped too.
  void Stop() noexcept;

  // A listing started and not yet delivered: the owner's timer runs.
  bool Running() const noexcept { return running_ != nullptr; }
  // Nothing running, nothing waiting.
  bool Idle() const noexcept { return !running_ && queue_.Empty(); }
  Progress Shown() const noexcept { return progress_; }
  // The number the next listing delivered is saved as.
  std::int32_t FileNo() const noexcept { return fileNo_; }

 private:
  struct Run;
  void AskWake();
  void Next(bool takesInput);
  void Deliver();
  void StartNext();
  void EndedRun();

  const setting::SettingStore& settings_;
  std::shared_ptr<DropLister> lister_;
  Hooks hooks_;
  ListingWorker& worker_;
  const SteadyClock& clock_;
  std::chrono::milliseconds progressDelay_;
  ListingQueue queue_;
  std::shared_ptr<Run> running_;  // shared with the worker's job
  Progress progress_;
  std::int32_t fileNo_ = 1;
  bool wakeAsked_ = false;    // a wake-up on its way
  bool startFailed_ = false;  // the first drop waits for the next Arrive
};

}  // namespace mirelon::listing
