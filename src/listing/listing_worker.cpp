/*
 * Runs each job on its own std::thread and keeps one process-wide count of unreturned jobs, which
 * a detached thread still lowers when its job returns.
 */
#include "listing/listing_worker.h"

#include <atomic>
#include <utility>

namespace mirelon::listing {

namespace {
std::atomic<int> running{0};
}  // namespace

void ThreadWorker::Start(Job job) {
  // Counted before the thread exists, so a job that ends at once cannot take the count below zero.
  running.fetch_add(1);
  try {
    thread_ = std::thread([job = std::move(job)] {
      job();
      running.fetch_sub(1);
    });
  } catch (...) {
    running.fetch_sub(1);
    throw;
  }
}

bool ThreadWorker::AnyRunning() noexcept { return running.load() > 0; }

void ThreadWorker::Join() noexcept {
  if (thread_.joinable()) thread_.join();
}

void ThreadWorker::Abandon() noexcept {
  if (thread_.joinable()) thread_.detach();
}

}  // namespace mirelon::listing
