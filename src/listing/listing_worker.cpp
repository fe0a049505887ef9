#include "listing/listing_worker.h"

#include <utility>

namespace mirelon::listing {

void ListingWorker::Start(Work work) {
  control_.Reset();
  outcome_ = {};
  ended_.store(false, std::memory_order_relaxed);
  thread_ = std::thread([this, work = std::move(work)] {
    // Nothing leaves the thread: an error is carried to the owner.
    try {
      outcome_.listing = work(control_);
    } catch (const ListingCancelled&) {
      outcome_.cancelled = true;
    } catch (...) {
      outcome_.error = std::current_exception();
    }
    ended_.store(true, std::memory_order_release);
    try {
      finished_();
    } catch (...) {
      // a wake-up that failed: the owner looks again at its next chance
    }
  });
}

ListingWorker::Outcome ListingWorker::Finish() {
  if (thread_.joinable()) thread_.join();
  Outcome outcome = std::exchange(outcome_, {});
  if (control_.Cancelled()) {
    outcome.cancelled = true;
    outcome.listing = {};
    outcome.error = nullptr;
  }
  return outcome;
}

void ListingWorker::Stop() noexcept {
  Cancel();
  if (thread_.joinable()) thread_.join();
  outcome_ = {};
}

}  // namespace mirelon::listing
