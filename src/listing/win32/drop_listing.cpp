#include "listing/win32/drop_listing.h"

#include <optional>
#include <utility>

#include "listing/day_cached_clock.h"
#include "listing/listing_builder.h"
#include "listing/win32/system_local_clock.h"
#include "listing/win32/system_name_case.h"
#include "win32/codepage.h"

namespace mirelon::listing::win32 {

base::LineList ListDrop(const std::vector<std::wstring>& paths, const setting::TSetting& setting,
                        const DropListingPorts& ports) {
  const bool wide = setting.Encoding == setting::ListingEncoding::kUtf8;
  std::optional<WatchedFileSystemView> watched;
  if (ports.control) watched.emplace(ports.fileSystem, *ports.control);
  // The zone is read once per listing, and only for one that shows times,
  // whose conversion is then asked for twice per day met; the system's case
  // table is made only for a listing that compares names: one with patterns,
  // or a walk below the dropped folders.
  std::optional<SystemLocalClock> zone;
  std::optional<DayCachedClock> clock;
  if (setting.Modified || setting.Created) clock.emplace(zone.emplace());
  const bool names = setting.Subfolders || !setting.Include.empty() || !setting.Exclude.empty();
  ListingBuilder builder(
      watched ? *watched : ports.fileSystem, ports.collator,
      OptionsFor(setting, ports.explorerOrder, names ? &SystemNameCase() : nullptr,
                 clock ? &*clock : nullptr));
  for (const std::wstring& path : paths)
    builder.AddPath(wide ? path : mirelon::win32::Widen(mirelon::win32::Narrow(path)));
  if (ports.control) ports.control->StopIfCancelled();  // before the loose files are sorted
  return builder.Finish();
}

SharedDropLister::SharedDropLister(FileSystemFor fileSystem,
                                   std::shared_ptr<const NameCollator> collator,
                                   std::shared_ptr<const ExplorerOrder> explorerOrder)
    : fileSystem_(std::move(fileSystem)),
      collator_(std::move(collator)),
      explorerOrder_(std::move(explorerOrder)) {}

base::LineList SharedDropLister::List(const Paths& paths, const setting::TSetting& setting,
                                      ListingControl& control) {
  const std::shared_ptr<FileSystemView> fileSystem = fileSystem_(setting.Encoding);
  return ListDrop(paths, setting, {*fileSystem, *collator_, *explorerOrder_, &control});
}

}  // namespace mirelon::listing::win32
