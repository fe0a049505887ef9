#include "support/real_listing.h"

#include "listing/listing_builder.h"
#include "listing/win32/logical_explorer_order.h"
#include "listing/win32/sort_key_collator.h"

namespace mirelon::testing {

std::vector<std::wstring> BuildListing(listing::FileSystemView& fs,
                                       const std::vector<std::wstring>& drop,
                                       const setting::TSetting& setting) {
  listing::win32::SortKeyCollator collator;
  listing::win32::LogicalExplorerOrder explorer;
  listing::ListingBuilder builder(fs, collator, listing::OptionsFor(setting, explorer));
  for (const auto& path : drop) builder.AddPath(path);
  return builder.Finish().Lines();
}

}  // namespace mirelon::testing
