// The line list when memory runs out midway: a program of its own, because
// it replaces the global allocator to make one chosen allocation fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "base/line_list.h"

namespace {
int allocationsBeforeFailure = -1;  // -1: never fail
}  // namespace

void* operator new(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    allocationsBeforeFailure = -1;
    throw std::bad_alloc();
  }
  if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace mirelon {
namespace {

TEST(LineListOutOfMemory, SizeStaysTrueToTheTextWhenANewPieceCannotBeHad) {
  base::LineList list;
  list.Add(std::wstring(base::LineList::kPieceChars - 10, L'a'));  // the first piece, nearly full
  const std::wstring line(100, L'b');                              // needs a second piece
  // The first allocation inside Add is the second piece's buffer.
  allocationsBeforeFailure = 0;
  EXPECT_THROW(list.Add(line), std::bad_alloc);
  allocationsBeforeFailure = -1;
  EXPECT_EQ(list.Size(), list.Text().size());
}

}  // namespace
}  // namespace mirelon
