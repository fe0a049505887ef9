#include "listing/drop_listings.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

#include "base/app_error.h"
#include "base/messages.h"

namespace mirelon::listing {

// One listing, shared by the owner and the job that runs it: the job may
// outlive the owner, so it holds this and nothing of the owner's.
struct DropListings::Run {
  Paths paths;
  setting::TSetting setting;
  bool runEditor = false;
  SteadyClock::TimePoint started;
  ListingControl control;
  // Written by the job before ended, read by the owner only after it.
  base::LineList listing;
  std::exception_ptr error;
  bool cancelled = false;
  std::atomic<bool> ended{false};

  // The owner's wake-up, until the owner lets this run go.
  void WakeOwner() noexcept {
    const std::lock_guard lock(wakeMutex);
    if (!wake) return;
    try {
      wake();
    } catch (...) {
      // a wake-up that was not asked for: the owner's timer finds the end
    }
  }
  void Disconnect() noexcept {
    const std::lock_guard lock(wakeMutex);
    wake = nullptr;
  }
  std::mutex wakeMutex;
  std::function<bool()> wake;
};

DropListings::DropListings(const setting::SettingStore& settings,
                           std::shared_ptr<DropLister> lister, Hooks hooks, ListingWorker& worker,
                           const SteadyClock& clock, std::chrono::milliseconds progressDelay)
    : settings_(settings),
      lister_(std::move(lister)),
      hooks_(std::move(hooks)),
      worker_(worker),
      clock_(clock),
      progressDelay_(progressDelay) {}

void DropListings::Arrive(Paths paths) {
  const std::size_t before = queue_.Size();
  queue_.Push(std::move(paths));
  if (queue_.Size() == before) return;  // no paths: nothing arrived
  startFailed_ = false;
  AskWake();
}

void DropListings::AskWake() {
  if (wakeAsked_) return;
  wakeAsked_ = hooks_.wake();
}

void DropListings::Wake(bool takesInput) {
  wakeAsked_ = false;
  Next(takesInput);
}

void DropListings::Tick(bool takesInput) {
  if (!running_) return;
  if (running_->ended.load(std::memory_order_acquire)) {
    Next(takesInput);  // its wake-up may never come
    return;
  }
  if (!progress_.shown) {
    if (clock_.Now() - running_->started < progressDelay_) return;
    progress_.shown = true;
  }
  progress_.count = running_->control.Listed();
}

void DropListings::Resume() {
  if (!startFailed_) AskWake();
}

void DropListings::Next(bool takesInput) {
  if (running_) {
    if (!running_->ended.load(std::memory_order_acquire)) return;  // a wake-up of an earlier one
    progress_ = {};  // at once, even while a dialog holds the delivery back
  }
  if (!takesInput) return;
  if (running_) Deliver();
  StartNext();
}

void DropListings::Deliver() {
  const std::shared_ptr<Run> run = std::move(running_);
  worker_.Join();  // it has ended: only its last steps are waited for
  if (run->cancelled || run->control.Cancelled()) return;
  AskWake();  // the next, even when this one ends in an error
  if (run->error) std::rethrow_exception(run->error);
  const std::unique_ptr<ListingDelivery> delivery = hooks_.delivery();
  DeliverListing(run->listing, run->setting, run->runEditor, fileNo_, *delivery);
}

void DropListings::StartNext() {
  if (running_ || startFailed_ || queue_.Empty()) return;
  std::shared_ptr<Run> run;
  try {
    run = std::make_shared<Run>();
    run->paths = queue_.First();
    run->setting = settings_.FSetting;
    run->runEditor = settings_.FRunEditor;
    run->started = clock_.Now();
    run->wake = hooks_.wake;
    worker_.Start([run, lister = lister_]() noexcept {
      // Nothing leaves the job: how it ended is left in the run.
      try {
        run->listing = lister->List(run->paths, run->setting, run->control);
      } catch (const ListingCancelled&) {
        run->cancelled = true;
      } catch (...) {
        run->error = std::current_exception();
      }
      run->ended.store(true, std::memory_order_release);
      run->WakeOwner();
    });
  } catch (...) {
    // The drop stays first; trying again at once would only fail again.
    startFailed_ = true;
    throw base::AppError(base::kCannotStartListing);
  }
  queue_.DropFirst();
  running_ = std::move(run);
  progress_ = {};
}

void DropListings::Cancel() noexcept {
  if (running_) running_->control.Cancel();
}

void DropListings::Stop() noexcept {
  queue_.Clear();
  if (running_) {
    running_->control.Cancel();
    running_->Disconnect();
    worker_.Abandon();
    running_.reset();
  }
  progress_ = {};
  startFailed_ = false;
}

}  // namespace mirelon::listing
