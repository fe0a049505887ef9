// output_bench: the output options' costs inside one process, each against
// its baseline in the same run, rounds alternating; medians in ms.
//
//   output_bench.exe utf8 DIR OUTFILE ROUNDS
//       a bare FindFirstFileW/FindNextFileW loop that only counts, against
//       the real UTF-8 listing of DIR (listing::ListingBuilder over the wide
//       FindFileSystemView) written by SystemListingDelivery::WriteUtf8ListingFile
//   output_bench.exe explorer DIR ROUNDS
//       DIR's names (read once) sorted by a plain std::sort calling
//       StrCmpLogicalW on std::wstring, against the real Explorer-order block
//       of the same names fed from memory (folders first, one in a hundred a
//       folder); the two orders must agree
//   output_bench.exe walk DIR ROUNDS
//       a bare recursive FindFirstFileW walk that only counts, against the
//       real subfolder listing of DIR in UTF-8
//   output_bench.exe table DIR OUTFILE ROUNDS
//       the bare loop again, against the real listing of DIR by the one road
//       of a drop (ListDrop) as a UTF-8 TSV with every column and an Exclude
//       of five patterns, written by WriteUtf8ListingFile
//
// Prints "<mode>: base=<ms> real=<ms> ratio=<real/base> entries=<n>".
#include <windows.h>
#include <shlwapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "listing/listing_builder.h"
#include "listing/win32/drop_listing.h"
#include "listing/win32/find_file_system_view.h"
#include "listing/win32/listing_delivery.h"
#include "listing/win32/logical_explorer_order.h"
#include "listing/win32/sort_key_collator.h"
#include "median.h"
#include "win32/unique_handle.h"

namespace {

using namespace mirelon;
using Clock = std::chrono::steady_clock;

double Time(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Alternating rounds of base and real; one untimed round of each first.
void Compare(const char* mode, int rounds, std::size_t entries, const std::function<void()>& base,
             const std::function<void()>& real) {
  base();
  real();
  std::vector<double> b, r;
  for (int i = 0; i < rounds; ++i) {
    b.push_back(Time(base));
    r.push_back(Time(real));
  }
  std::printf("%s: base=%.1f real=%.1f ratio=%.3f entries=%zu\n", mode, Median(b), Median(r),
              Median(r) / Median(b), entries);
  std::fflush(stdout);
}

std::size_t BareLoop(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  win32::FindHandle find(::FindFirstFileW((folder + L"\\*").c_str(), &entry));
  std::size_t n = 0;
  if (find) do
      ++n;
    while (::FindNextFileW(find.get(), &entry));
  return n;
}

std::size_t BareWalk(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  win32::FindHandle find(::FindFirstFileW((folder + L"\\*").c_str(), &entry));
  std::size_t n = 0;
  if (!find) return n;
  do {
    const wchar_t* name = entry.cFileName;
    if ((name[0] == L'.' && (!name[1] || (name[1] == L'.' && !name[2])))) continue;
    ++n;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) n += BareWalk(folder + L"\\" + name);
  } while (::FindNextFileW(find.get(), &entry));
  return n;
}

base::LineList RealListing(const std::wstring& folder, bool subfolders) {
  listing::win32::FindFileSystemView fs(setting::ListingEncoding::kUtf8);
  listing::win32::SortKeyCollator collator;
  listing::win32::LogicalExplorerOrder explorer;
  setting::TSetting setting;
  setting.Encoding = setting::ListingEncoding::kUtf8;
  setting.Subfolders = subfolders;
  listing::ListingBuilder builder(fs, collator, listing::OptionsFor(setting, explorer));
  builder.AddPath(folder);
  return builder.Finish();
}

// The names of a folder fed from memory, every hundredth as a folder.
class MemoryFolder final : public listing::FileSystemView {
 public:
  explicit MemoryFolder(const std::vector<std::wstring>& names) : names_(names) {}
  bool IsFolder(std::wstring_view) override { return true; }
  bool Enumerate(std::wstring_view, listing::EntrySink& sink) override {
    for (std::size_t i = 0; i < names_.size(); ++i)
      sink.OnEntry({names_[i],
                    i % 100 == 0 ? listing::EntryKind::kFolder : listing::EntryKind::kFile,
                    std::nullopt});
    return true;
  }
  std::optional<listing::FolderId> Identify(std::wstring_view) override { return std::nullopt; }

 private:
  const std::vector<std::wstring>& names_;
};

// The table as a user who wants every column of a large folder sets it:
// five patterns that name what such a folder rarely holds, so every entry
// is matched against all of them.
setting::TSetting TableSetting() {
  setting::TSetting setting;
  setting.Encoding = setting::ListingEncoding::kUtf8;
  setting.Format = setting::ListingFormat::kTsv;
  setting.Size = setting.Modified = setting.Created = setting.Attributes = true;
  setting.Exclude = L"*.tmp; ~$*; Thumbs.db; desktop.ini; node_modules\\";
  return setting;
}

int Usage() {
  std::fputs(
      "usage: output_bench.exe utf8 DIR OUTFILE ROUNDS | explorer DIR ROUNDS | "
      "walk DIR ROUNDS | table DIR OUTFILE ROUNDS\n",
      stderr);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) return Usage();
  const std::wstring mode = argv[1], dir = argv[2];
  if (mode == L"utf8" && argc == 5) {
    const std::wstring out = argv[3];
    const int rounds = _wtoi(argv[4]);
    std::size_t entries = 0;
    listing::win32::SystemListingDelivery delivery(nullptr);
    Compare(
        "utf8", rounds, BareLoop(dir) - 2, [&] { entries = BareLoop(dir); },
        [&] { delivery.WriteUtf8ListingFile(out, RealListing(dir, false).Pieces()); });
    return 0;
  }
  if (mode == L"table" && argc == 5) {
    const std::wstring out = argv[3];
    const int rounds = _wtoi(argv[4]);
    listing::win32::SystemListingDelivery delivery(nullptr);
    listing::win32::FindFileSystemView fs(setting::ListingEncoding::kUtf8);
    listing::win32::SortKeyCollator collator;
    listing::win32::LogicalExplorerOrder explorer;
    const setting::TSetting setting = TableSetting();
    auto table = [&] { return listing::win32::ListDrop({dir}, setting, {fs, collator, explorer}); };
    const std::size_t entries = BareLoop(dir) - 2;
    // The line of the column names and one line per entry: none excluded.
    if (table().Count() != entries + 1) {
      std::fputs("table: the TSV does not hold every entry once\n", stderr);
      return 1;
    }
    Compare(
        "table", rounds, entries, [&] { BareLoop(dir); },
        [&] { delivery.WriteUtf8ListingFile(out, table().Pieces()); });
    return 0;
  }
  if (mode == L"explorer") {
    const int rounds = _wtoi(argv[3]);
    std::vector<std::wstring> names;
    {
      WIN32_FIND_DATAW entry;
      win32::FindHandle find(::FindFirstFileW((dir + L"\\*").c_str(), &entry));
      if (find) do {
          const std::wstring name = entry.cFileName;
          if (name != L"." && name != L"..") names.push_back(name);
        } while (::FindNextFileW(find.get(), &entry));
    }
    // The real block must be the plain sort's, folders first.
    std::vector<std::size_t> plain(names.size());
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = i;
    std::sort(plain.begin(), plain.end(), [&](std::size_t a, std::size_t b) {
      return ::StrCmpLogicalW(names[a].c_str(), names[b].c_str()) < 0;
    });
    std::vector<std::wstring> expected;
    for (int folders = 1; folders >= 0; --folders)
      for (std::size_t i : plain)
        if ((i % 100 == 0) == (folders == 1)) expected.push_back(names[i]);
    MemoryFolder fs(names);
    listing::win32::SortKeyCollator collator;
    listing::win32::LogicalExplorerOrder explorer;
    setting::TSetting setting;
    setting.Order = setting::ListingOrder::kExplorer;
    auto block = [&] {
      listing::ListingBuilder builder(fs, collator, listing::OptionsFor(setting, explorer));
      builder.AddPath(L"C:\\x");
      return builder.Finish();
    };
    std::vector<std::wstring> got = block().Lines();
    got.erase(got.begin(), got.begin() + 2);
    got.pop_back();
    if (got != expected) {
      std::fputs("explorer: the real order differs from the plain sort's\n", stderr);
      return 1;
    }
    Compare(
        "explorer", rounds, names.size(),
        [&] {
          std::vector<std::wstring> copy = names;
          std::sort(copy.begin(), copy.end(), [](const std::wstring& a, const std::wstring& b) {
            return ::StrCmpLogicalW(a.c_str(), b.c_str()) < 0;
          });
        },
        [&] { block(); });
    return 0;
  }
  if (mode == L"walk") {
    const int rounds = _wtoi(argv[3]);
    const std::size_t entries = BareWalk(dir);
    if (RealListing(dir, true).Count() != entries + 3) {
      std::fputs("walk: the real listing does not hold every entry once\n", stderr);
      return 1;
    }
    Compare(
        "walk", rounds, entries, [&] { BareWalk(dir); }, [&] { RealListing(dir, true); });
    return 0;
  }
  return Usage();
}
