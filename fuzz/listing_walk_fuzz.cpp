// libFuzzer target: the listing of everything below a dropped folder, over
// random trees with links, unreadable folders and loops the file system does
// not mark, in both orders, with file ids or with a file system's
// placeholders for none. The builder's lines must be the recursive
// reference's exactly; the walk must end (libFuzzer's timeout) and stay in
// its memory (the sanitizers). Run with tools/fuzz.sh walk.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/listing_walk_reference.h"
#include "listing/listing_builder.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::uint8_t* data, std::size_t size) {
  std::fprintf(stderr, "walk: %s; %zu bytes:", what, size);
  for (std::size_t i = 0; i < size && i < 256; ++i) std::fprintf(stderr, " %02X", data[i]);
  std::fprintf(stderr, "\n");
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirelon;
  fuzz::FuzzTree tree = fuzz::MakeTree(data, size);
  const bool explorer = size > 0 && (data[0] & 2);
  tree.fs.idsWithEntries = size > 0 && (data[0] & 4);
  // A file system that keeps no file ids: 0 or all ones for every folder,
  // with the entries, from Identify, or both.
  const std::uint64_t placeholder = size > 0 && (data[0] & 32) ? ~std::uint64_t{0} : 0;
  if (size > 0 && (data[0] & 8)) tree.fs.placeholderWithEntries = placeholder;
  if (size > 0 && (data[0] & 16)) tree.fs.placeholderFromIdentify = placeholder;

  tests::FakeCollator collator;
  tests::FakeExplorerOrder order;
  listing::ListingOptions options;
  options.subfolders = true;
  options.order = explorer ? setting::ListingOrder::kExplorer : setting::ListingOrder::kFileSystem;
  options.explorerOrder = &order;
  listing::ListingBuilder builder(tree.fs, collator, options);
  builder.AddPath(tree.root);
  const std::vector<std::wstring> got = builder.Finish().Lines();

  const std::vector<std::wstring> expected = fuzz::Walk(tree.fs, tree.root, explorer);
  if (got != expected) Fail("the walk differs from the reference", data, size);
  return 0;
}
