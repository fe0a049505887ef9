/*
 * Keeps the waiting path lists first in, first out, moving them in and out rather than copying.
 */
#include "listing/listing_queue.h"

#include <utility>

namespace mirelon::listing {

void ListingQueue::Push(Paths paths) {
  if (!paths.empty()) waiting_.push_back(std::move(paths));
}

ListingQueue::Paths ListingQueue::TakeFirst() {
  Paths first = std::move(waiting_.front());
  waiting_.pop_front();
  return first;
}

}  // namespace mirelon::listing
