#pragma once
// What the main window works with, handed to it when it is made: the
// program puts together the system's own (app/), tests their fakes. The
// window owns none of it; all of it outlives the window.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "listing/explorer_order.h"
#include "listing/file_system_view.h"
#include "listing/listing_output.h"
#include "listing/name_collator.h"
#include "setting/existence_checks.h"
#include "setting/profile_store.h"

namespace mirelon::ui::win32 {

struct MainFormPorts {
  std::wstring exeName;        // the running program's full path: the settings file lies beside it
  std::wstring defaultFolder;  // where listings go unless the settings name a folder
  setting::ProfileOpener& profiles;             // the settings file
  setting::ExistenceChecks& existence;          // the settings' checks
  listing::FileSystemView& fileSystem;          // what a drop's listing asks of the file system
  listing::FileSystemView& wideFileSystem;      // the same for a listing in UTF-8
  const listing::NameCollator& collator;        // the order of the loose files
  const listing::ExplorerOrder& explorerOrder;  // Explorer's order, when the settings ask for it
  // Delivery of one listing on behalf of window, whose clipboard it fills.
  std::function<std::unique_ptr<listing::ListingPorts>(HWND window)> delivery;
};

}  // namespace mirelon::ui::win32
