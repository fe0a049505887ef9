/*
 * Builds one listing from dropped paths: the settings become options, the builder takes the paths
 * in drop order, and Finish yields the lines.
 */
#include "support/real_listing.h"

#include "listing/listing_builder.h"
#include "listing/win32/logical_explorer_order.h"
#include "listing/win32/sort_key_collator.h"
#include "listing/win32/system_name_case.h"

namespace mirelon::tests {

std::vector<std::wstring> BuildListing(listing::FileSystemView& fs,
                                       const std::vector<std::wstring>& drop,
                                       const setting::TSetting& setting) {
  // The collator and explorer are declared before the builder, so they outlive it.
  listing::win32::SortKeyCollator collator;
  listing::win32::LogicalExplorerOrder explorer;
  listing::ListingOptions options = listing::OptionsFor(setting, explorer);
  options.nameCase = &listing::win32::SystemNameCase();
  listing::ListingBuilder builder(fs, collator, options);
  for (const auto& path : drop) builder.AddPath(path);
  return builder.Finish().Lines();
}

}  // namespace mirelon::tests
