#include "app/system_parts.h"

#include <memory>

#include "listing/win32/find_file_system_view.h"
#include "listing/win32/listing_delivery.h"
#include "setting/win32/setting_program.h"
#include "setting/win32/temp_folder.h"

namespace mirelon::app {

ui::win32::MainFormPorts SystemParts::Ports() {
  if (!explorerOrder_) {  // made last: all are there once it is
    collator_ = std::make_shared<listing::win32::SortKeyCollator>();
    explorerOrder_ = std::make_shared<listing::win32::LogicalExplorerOrder>();
  }
  return {setting::win32::CurrentProgramPath(), setting::win32::DefaultOutputFolder(), profiles_,
          existence_,
          // A view holds nothing but which of the find functions it
          // calls, narrow or wide: each listing has one for its encoding.
          [](setting::ListingEncoding encoding) -> std::shared_ptr<listing::FileSystemView> {
            return std::make_shared<listing::win32::FindFileSystemView>(encoding);
          },
          collator_, explorerOrder_,
          [](HWND window) -> std::unique_ptr<listing::ListingDelivery> {
            return std::make_unique<listing::win32::SystemListingDelivery>(window);
          }};
}

}  // namespace mirelon::app
