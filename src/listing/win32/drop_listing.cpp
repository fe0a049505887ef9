#include "listing/win32/drop_listing.h"

#include <optional>

#include "listing/listing_builder.h"
#include "listing/win32/system_name_case.h"
#include "win32/codepage.h"

namespace mirelon::listing::win32 {

base::LineList ListDrop(const std::vector<std::wstring>& paths, const setting::TSetting& setting,
                        const DropListingPorts& ports) {
  const bool wide = setting.Encoding == setting::ListingEncoding::kUtf8;
  FileSystemView& fs = wide ? ports.wideFileSystem : ports.fileSystem;
  std::optional<WatchedFileSystemView> watched;
  if (ports.control) watched.emplace(fs, *ports.control);
  ListingOptions options = OptionsFor(setting, ports.explorerOrder);
  // Only the walk below the dropped folders compares names.
  if (options.subfolders) options.nameCase = &SystemNameCase();
  ListingBuilder builder(watched ? *watched : fs, ports.collator, options);
  for (const std::wstring& path : paths)
    builder.AddPath(wide ? path : mirelon::win32::Widen(mirelon::win32::Narrow(path)));
  if (ports.control) ports.control->StopIfCancelled();  // before the loose files are sorted
  return builder.Finish();
}

}  // namespace mirelon::listing::win32
