#pragma once
// The one road from a drop's paths to its listing. Every way in takes it,
// whichever way the paths came: a drag onto the window, a paste, the
// command line, a second start's handover, and the console drivers and the
// benchmark, so each lists exactly what the others list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/line_list.h"
#include "listing/drop_lister.h"
#include "listing/explorer_order.h"
#include "listing/file_system_view.h"
#include "listing/listing_control.h"
#include "listing/name_collator.h"
#include "setting/t_setting.h"

namespace mirelon::listing::win32 {

// What a listing works with besides its paths.
struct DropListingPorts {
  // What the listing asks of the file system: the view for the listing's
  // encoding, which the caller that holds the settings chooses (for the
  // program, the narrow find functions for Shift_JIS, the wide for UTF-8).
  FileSystemView& fileSystem;
  const NameCollator& collator;        // the order of the loose files
  const ExplorerOrder& explorerOrder;  // Explorer's order, when the settings ask for it
  // Stops the listing and counts its names; none for a listing that no one
  // watches (a console driver).
  ListingControl* control = nullptr;
};

// The listing of one drop. paths are the dropped paths as Unicode text, in
// drop order, however long. setting is the user's settings as they were
// when the listing began: its output settings choose how the listing is
// made, and ports.fileSystem must be the view for its encoding. In UTF-8
// the paths are taken as they are; otherwise each is first taken through
// the system's narrow code page, as the shell's narrow drop functions hand
// a path over (characters the code page lacks become its replacement; a
// path of 1,024 bytes or more is taken whole), so that a drop lists the
// same bytes whichever way in it came. Throws ListingCancelled when
// ports.control is cancelled before the listing is done.
base::LineList ListDrop(const std::vector<std::wstring>& paths, const setting::TSetting& setting,
                        const DropListingPorts& ports);

// The view of the file system for a listing's encoding, made as each
// listing starts: what the window is handed and its lister asks.
using FileSystemFor = std::function<std::shared_ptr<FileSystemView>(setting::ListingEncoding)>;

// The window's lister: ListDrop over parts it shares with every listing,
// so that one stuck in the file system as the window goes still has them
// when it returns. fileSystem gives the view for an encoding, asked on the
// worker as each listing starts.
class SharedDropLister final : public DropLister {
 public:
  SharedDropLister(FileSystemFor fileSystem, std::shared_ptr<const NameCollator> collator,
                   std::shared_ptr<const ExplorerOrder> explorerOrder);
  base::LineList List(const Paths& paths, const setting::TSetting& setting,
                      ListingControl& control) override;

 private:
  FileSystemFor fileSystem_;
  std::shared_ptr<const NameCollator> collator_;
  std::shared_ptr<const ExplorerOrder> explorerOrder_;
};

}  // namespace mirelon::listing::win32
