#pragma once
// The program on the real system: the settings file beside the program, the
// file system, the user's locale and delivery through the file stream, the
// clipboard and process start. Made once at start-up and kept until the
// main window has gone; the order of names is made with the first Ports
// and shared with the listings, which may outlive this, and each listing
// has a view of the file system of its own.
#include <memory>

#include "listing/win32/logical_explorer_order.h"
#include "listing/win32/sort_key_collator.h"
#include "setting/win32/ini_file.h"
#include "setting/win32/setting_existence.h"
#include "ui/win32/main_form_ports.h"

namespace mirelon::app {

class SystemParts {
 public:
  SystemParts() = default;
  SystemParts(const SystemParts&) = delete;
  SystemParts& operator=(const SystemParts&) = delete;

  // What the main window works with; refers to this object. Throws when
  // the listing's parts cannot be made.
  ui::win32::MainFormPorts Ports();

 private:
  setting::win32::IniFileOpener profiles_;
  setting::win32::SystemExistenceChecks existence_;
  std::shared_ptr<listing::win32::SortKeyCollator> collator_;
  std::shared_ptr<listing::win32::LogicalExplorerOrder> explorerOrder_;
};

}  // namespace mirelon::app
