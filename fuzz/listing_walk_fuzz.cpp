// libFuzzer target: the listing of everything below a dropped folder, over
// random trees with links, unreadable folders and loops the file system does
// not mark, in both orders. The builder's lines must be the recursive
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
  reference::FuzzTree tree = reference::MakeTree(data, size);
  const bool explorer = size > 0 && (data[0] & 2);
  tree.fs.idsWithEntries = size > 0 && (data[0] & 4);

  testing::FakeCollator collator;
  testing::FakeExplorerOrder order;
  listing::ListingOptions options;
  options.subfolders = true;
  options.order = explorer ? setting::ListingOrder::kExplorer : setting::ListingOrder::kFileSystem;
  options.explorerOrder = &order;
  listing::ListingBuilder builder(tree.fs, collator, options);
  builder.AddPath(tree.root);
  const std::vector<std::wstring> got = builder.Finish().Lines();

  std::vector<std::wstring> expected{L"[" + tree.root + L"]", L""};
  std::vector<listing::FolderId> way;
  if (auto id = tree.fs.Identify(tree.root)) way.push_back(*id);
  reference::ListBelow(tree.fs, tree.root, L"", explorer, way, expected);
  expected.emplace_back();
  if (got != expected) Fail("the walk differs from the reference", data, size);
  return 0;
}
