#pragma once
// Which entries a listing names and which folders its walk enters, by the
// user's patterns, kinds and the hidden attribute. Applied alike to a
// folder's contents and to the loose files; a dropped folder itself is
// always listed.
#include <string_view>

#include "listing/file_system_view.h"
#include "listing/name_case.h"
#include "listing/name_patterns.h"
#include "setting/t_setting.h"

namespace mirelon::listing {

enum class FilterVerdict {
  kLeftOut,      // neither listed nor entered
  kEnteredOnly,  // not listed; a folder among them is still entered
  kListed,       // listed, and a folder entered
};

class EntryFilter {
 public:
  EntryFilter(std::wstring_view include, std::wstring_view exclude, setting::ListingKinds kinds,
              bool skipHidden, const NameCase& nameCase)
      : include_(include, nameCase),
        exclude_(exclude, nameCase),
        kinds_(kinds),
        skipHidden_(skipHidden) {}

  // False when every entry is listed: then nothing need be asked.
  bool Active() const noexcept {
    return !include_.Empty() || !exclude_.Empty() || kinds_ != setting::ListingKinds::kBoth ||
           skipHidden_;
  }
  bool NeedsPath() const noexcept { return include_.NeedsPath() || exclude_.NeedsPath(); }
  // name is the entry's own, relative its path below the dropped folder.
  FilterVerdict Judge(std::wstring_view name, std::wstring_view relative, EntryKind kind,
                      std::uint32_t attributes) const;

 private:
  NamePatterns include_;
  NamePatterns exclude_;
  setting::ListingKinds kinds_;
  bool skipHidden_;
};

}  // namespace mirelon::listing
