#pragma once
// Listings built from a file-system view with the system's own name order
// and Explorer's order, as the program builds them, and a sink that keeps
// what a view reports: for tests of the views against real folders.
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "listing/file_system_view.h"
#include "setting/t_setting.h"

namespace mirelon::tests {

// Every name a view reports with its kind, "." and ".." left out.
class Kinds final : public listing::EntrySink {
 public:
  void OnEntry(const listing::FoundEntry& entry) override {
    if (entry.name != L"." && entry.name != L"..") entries.emplace(entry.name, entry.kind);
  }
  std::set<std::pair<std::wstring, listing::EntryKind>> entries;
};

// The listing's lines for the paths of one drop, read through fs.
std::vector<std::wstring> BuildListing(listing::FileSystemView& fs,
                                       const std::vector<std::wstring>& drop,
                                       const setting::TSetting& setting);

}  // namespace mirelon::tests
