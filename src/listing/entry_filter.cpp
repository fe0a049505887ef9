#include "listing/entry_filter.h"

namespace mirelon::listing {

FilterVerdict EntryFilter::Judge(std::wstring_view name, std::wstring_view relative, EntryKind kind,
                                 std::uint32_t attributes) const {
  // Hidden as Explorer's default view hides it, and excluded: neither shown
  // nor looked into. Exclude wins over Include.
  if (skipHidden_ && (attributes & kAttributeHidden)) return FilterVerdict::kLeftOut;
  const bool folder = kind != EntryKind::kFile;
  if (exclude_.AnyMatches(name, relative, folder)) return FilterVerdict::kLeftOut;
  const bool kindShown = folder ? kinds_ != setting::ListingKinds::kFilesOnly
                                : kinds_ != setting::ListingKinds::kFoldersOnly;
  if (kindShown && (include_.Empty() || include_.AnyMatches(name, relative, folder)))
    return FilterVerdict::kListed;
  return folder ? FilterVerdict::kEnteredOnly : FilterVerdict::kLeftOut;
}

}  // namespace mirelon::listing
