// droplist: runs the real listing and delivery on paths given on the command
// line, as if they had been dropped on the window. For tests and benchmarks;
// not shipped.
//
//   droplist.exe [--folder DIR] [--editor CMD] [--clip] [--number N]
//                [--utf8] [--explorer] [--subfolders] [TABLE...] PATH... [--drop PATH...]...
//
// --utf8, --explorer and --subfolders are the output settings (UTF-8, Explorer's
// order, everything below each folder); in UTF-8 the drop is one of UTF-16.
// TABLE are the table's settings: --tsv, --csv, --size, --modified,
// --created, --attributes, --fullpath, --totals, --files-only,
// --folders-only, --skip-hidden, --include PATTERNS, --exclude PATTERNS.
// Each --drop starts a further drop in the same run, so the file number goes
// on from the previous drop just as it does in the window. Prints the full
// path of each file written, and "editor: <command line>" whenever it starts
// the editor, so tests know exactly whether it did; on an error, prints the
// message the program would show, goes on with the next drop, and exits 1
// at the end.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/app_error.h"
#include "listing/listing_output.h"
#include "listing/win32/drop_listing.h"
#include "listing/win32/find_file_system_view.h"
#include "listing/win32/listing_delivery.h"
#include "listing/win32/logical_explorer_order.h"
#include "listing/win32/sort_key_collator.h"
#include "setting/win32/temp_folder.h"
#include "win32/codepage.h"
#include "win32/message_window.h"

namespace {

using namespace mirelon;

void PrintLine(const std::wstring& text) {
  std::string bytes = win32::Narrow(text);
  bytes += '\n';  // stdout is in text mode: this already becomes CR LF
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

// The program's own delivery, announcing each editor start before it happens.
class AnnouncingDelivery final : public listing::ListingDelivery {
 public:
  explicit AnnouncingDelivery(HWND clipboardOwner) : system_(clipboardOwner) {}
  void WriteListingFile(const std::wstring& path, const base::TextPieces& text) override {
    system_.WriteListingFile(path, text);
  }
  void WriteUtf8ListingFile(const std::wstring& path, const base::TextPieces& text) override {
    system_.WriteUtf8ListingFile(path, text);
  }
  void CopyToClipboard(const base::TextPieces& text) override { system_.CopyToClipboard(text); }
  void StartEditor(std::wstring_view editor, const std::wstring& filePath) override {
    PrintLine(L"editor: " + listing::win32::SystemEditorCommandLine(editor, filePath));
    system_.StartEditor(editor, filePath);
  }

 private:
  listing::win32::SystemListingDelivery system_;
};

int Usage() {
  std::fputs(
      "usage: droplist.exe [--folder DIR] [--editor CMD] [--clip] [--number N] "
      "[--utf8] [--explorer] [--subfolders] [--tsv|--csv] [--size] [--modified] [--created] "
      "[--attributes] [--fullpath] [--totals] [--files-only|--folders-only] [--skip-hidden] "
      "[--include PATTERNS] [--exclude PATTERNS] PATH... [--drop PATH...]...\n",
      stderr);
  return 2;
}

int Run(int argc, wchar_t** argv) {
  setting::TSetting setting;
  setting.Folder = setting::win32::DefaultOutputFolder();
  std::int32_t fileNo = 1;
  std::vector<std::vector<std::wstring>> drops(1);

  for (int i = 1; i < argc; ++i) {
    const std::wstring arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == L"--folder" && hasValue) {
      setting.Folder = argv[++i];
    } else if (arg == L"--editor" && hasValue) {
      setting.Editor = argv[++i];
    } else if (arg == L"--number" && hasValue) {
      fileNo = static_cast<std::int32_t>(std::wcstol(argv[++i], nullptr, 10));
    } else if (arg == L"--clip") {
      setting.CopyClip = true;
    } else if (arg == L"--utf8") {
      setting.Encoding = setting::ListingEncoding::kUtf8;
    } else if (arg == L"--explorer") {
      setting.Order = setting::ListingOrder::kExplorer;
    } else if (arg == L"--subfolders") {
      setting.Subfolders = true;
    } else if (arg == L"--tsv") {
      setting.Format = setting::ListingFormat::kTsv;
    } else if (arg == L"--csv") {
      setting.Format = setting::ListingFormat::kCsv;
    } else if (arg == L"--size") {
      setting.Size = true;
    } else if (arg == L"--modified") {
      setting.Modified = true;
    } else if (arg == L"--created") {
      setting.Created = true;
    } else if (arg == L"--attributes") {
      setting.Attributes = true;
    } else if (arg == L"--fullpath") {
      setting.FullPath = true;
    } else if (arg == L"--totals") {
      setting.Totals = true;
    } else if (arg == L"--files-only") {
      setting.Kinds = setting::ListingKinds::kFilesOnly;
    } else if (arg == L"--folders-only") {
      setting.Kinds = setting::ListingKinds::kFoldersOnly;
    } else if (arg == L"--skip-hidden") {
      setting.SkipHidden = true;
    } else if (arg == L"--include" && hasValue) {
      setting.Include = argv[++i];
    } else if (arg == L"--exclude" && hasValue) {
      setting.Exclude = argv[++i];
    } else if (arg == L"--drop") {
      drops.emplace_back();
    } else if (arg.starts_with(L"--")) {
      return Usage();
    } else {
      drops.back().push_back(arg);
    }
  }
  for (const auto& drop : drops)
    if (drop.empty()) return Usage();

  // The window exists only to own the clipboard; without --clip the run
  // stays windowless, and Wine then starts no desktop process for it.
  win32::OwnedWindow window;
  if (setting.CopyClip) window = win32::CreateMessageWindow();
  AnnouncingDelivery delivery(window.get());
  listing::win32::FindFileSystemView fs(setting.Encoding);
  listing::win32::SortKeyCollator collator;
  listing::win32::LogicalExplorerOrder explorer;
  const bool runEditor = !setting.Editor.empty();

  int status = 0;
  for (const auto& drop : drops) {
    try {
      // The window's own road, with no one watching to cancel.
      const base::LineList listing =
          listing::win32::ListDrop(drop, setting, {fs, collator, explorer});
      const std::wstring file = listing::OutputFilePath(setting.Folder, fileNo, setting.Format);
      listing::DeliverListing(listing, setting, runEditor, fileNo, delivery);
      PrintLine(file);  // after the editor's line, once delivery is complete
    } catch (const base::AppError& e) {
      PrintLine(base::DisplayText(e.Message()));
      status = 1;
    }
  }
  return status;
}

}  // namespace

// Wide arguments, so --folder and --editor keep characters the narrow code
// page lacks; the paths are read as the window reads a drop's.
int wmain(int argc, wchar_t** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "droplist: %s\n", e.what());
    return 2;
  }
}
