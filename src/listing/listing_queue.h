#pragma once
// The drops, pastes and handovers that came while a listing ran, waiting
// for theirs in the order they came. Each is listed later as if it had come
// alone: its own listing, its own file number.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace mirelon::listing {

class ListingQueue {
 public:
  using Paths = std::vector<std::wstring>;

  // A drop of no paths is no listing and is not kept.
  void Push(Paths paths);
  bool Empty() const noexcept { return waiting_.empty(); }
  std::size_t Size() const noexcept { return waiting_.size(); }
  // The one that came first, taken out; only when not Empty.
  Paths TakeFirst();
  // The one that came first, left in place; only when not Empty.
  const Paths& First() const noexcept { return waiting_.front(); }
  void DropFirst() noexcept { waiting_.pop_front(); }
  void Clear() noexcept { waiting_.clear(); }

 private:
  std::deque<Paths> waiting_;
};

}  // namespace mirelon::listing
