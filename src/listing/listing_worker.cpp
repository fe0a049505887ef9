#include "listing/listing_worker.h"

#include <utility>

namespace mirelon::listing {

void ThreadWorker::Start(Job job) { thread_ = std::thread(std::move(job)); }

void ThreadWorker::Join() noexcept {
  if (thread_.joinable()) thread_.join();
}

void ThreadWorker::Abandon() noexcept {
  if (thread_.joinable()) thread_.detach();
}

}  // namespace mirelon::listing
