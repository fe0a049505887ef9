#pragma once
// What the main window works with, handed to it when it is made: the
// program puts together the system's own (app/), tests their fakes. The
// window owns none of it, and all of it but what a listing asks outlives
// the window: that part is shared with the listing's worker, which may
// still be inside one of its calls when the window and the program go.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "listing/explorer_order.h"
#include "listing/listing_output.h"
#include "listing/name_collator.h"
#include "listing/win32/drop_listing.h"
#include "setting/existence_checks.h"
#include "setting/profile_store.h"

namespace mirelon::ui::win32 {

struct MainFormPorts {
  std::wstring exeName;        // the running program's full path: the settings file lies beside it
  std::wstring defaultFolder;  // where listings go unless the settings name a folder
  setting::ProfileOpener& profiles;     // the settings file
  setting::ExistenceChecks& existence;  // the settings' checks
  // What a drop's listing asks of the file system: the view for the
  // encoding its settings name, asked on the listing's worker as each
  // listing starts and shared with that listing. A copy of this is kept by
  // the listings, so it must own or share whatever it refers to.
  listing::win32::FileSystemFor fileSystem;
  std::shared_ptr<const listing::NameCollator> collator;  // the order of the loose files
  // Explorer's order, when the settings ask for it.
  std::shared_ptr<const listing::ExplorerOrder> explorerOrder;
  // Delivery of one listing on behalf of window, whose clipboard it fills.
  std::function<std::unique_ptr<listing::ListingDelivery>(HWND window)> delivery;
};

}  // namespace mirelon::ui::win32
