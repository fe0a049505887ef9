#pragma once
// What a drop's road runs on its worker for each drop: the listing of the
// drop's paths. The program's lister is ListDrop over the system's parts
// (listing/win32/drop_listing.h); the road's tests give their own.
#include <string>
#include <vector>

#include "base/line_list.h"
#include "listing/listing_control.h"
#include "setting/t_setting.h"

namespace mirelon::listing {

class DropLister {
 public:
  using Paths = std::vector<std::wstring>;
  virtual ~DropLister() = default;
  // The listing of paths with the settings it began with; it stops where
  // control is cancelled (ListingCancelled) and counts its names on it.
  // Runs on the worker's thread, and may outlive the road inside a call
  // that does not return: whatever it uses it owns or shares.
  virtual base::LineList List(const Paths& paths, const setting::TSetting& setting,
                              ListingControl& control) = 0;
};

}  // namespace mirelon::listing
