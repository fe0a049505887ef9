// listing_phases: the listing's two phases timed inside one process, where
// neither process start-up nor DLL loading blurs them. Per round, in turn
// order: the floor's bare find loop; the ideal's enumerate-and-join, then its
// convert-and-write; the real listing (ListDrop over FindFileSystemView), then
// the real file write (SystemListingDelivery::WriteListingFile).
//
//   listing_phases.exe ROUNDS DIR OUTDIR
//
// One line of medians (ms):
//   phases: floor=<t> ideal_list=<t> ideal_write=<t> real_list=<t> real_write=<t>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "listing/win32/drop_listing.h"
#include "listing/win32/find_file_system_view.h"
#include "listing/win32/listing_delivery.h"
#include "listing/win32/logical_explorer_order.h"
#include "listing/win32/sort_key_collator.h"
#include "median.h"
#include "win32/codepage.h"
#include "win32/unique_handle.h"

namespace {

using namespace mirelon;
using Clock = std::chrono::steady_clock;

// Converting to a double duration keeps the fraction that a whole-millisecond cast would drop: a
// span of 1,500 microseconds comes out as 1.5.
double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// FindFirstFileA has already delivered one entry when it succeeds, so the body counts before
// asking for the next. "." and ".." are counted too; a folder that cannot be opened gives 0.
std::size_t FloorLoop(const std::string& pattern) {
  WIN32_FIND_DATAA entry;
  win32::FindHandle find(::FindFirstFileA(pattern.c_str(), &entry));
  std::size_t n = 0;
  if (find) do
      ++n;
    while (::FindNextFileA(find.get(), &entry));
  return n;
}

// Names stay in the order the system returns them, with no sorting. The result is empty when the
// search cannot start.
std::wstring IdealList(const std::string& pattern) {
  std::wstring text;
  WIN32_FIND_DATAA entry;
  win32::FindHandle find(::FindFirstFileA(pattern.c_str(), &entry));
  if (!find) return text;
  wchar_t name[MAX_PATH];
  do {
    const char* n = entry.cFileName;
    // In a do-while, continue jumps to the condition, so the next entry is still fetched.
    if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0) continue;
    // The length passed leaves out the terminating null, so the converted name has none either and
    // must be appended by count.
    const int len =
        ::MultiByteToWideChar(CP_ACP, 0, n, static_cast<int>(std::strlen(n)), name, MAX_PATH);
    text.append(name, len);
    text.append(L"\r\n", 2);
  } while (::FindNextFileA(find.get(), &entry));
  return text;
}

// The conversion back to the narrow code page happens here, so it counts as write time. A failed
// create or write ends the whole process with status 1, before any medians are printed.
void IdealWrite(const std::wstring& text, const std::wstring& path) {
  const std::string bytes = win32::Narrow(text);
  win32::FileHandle out(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!out ||
      !::WriteFile(out.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: listing_phases.exe ROUNDS DIR OUTDIR\n", stderr);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const std::wstring folder = win32::Widen(argv[2]), outDir = win32::Widen(argv[3]);
  const std::string pattern = std::string(argv[2]) + "\\*";
  // These objects are built once and shared by all rounds, so constructing them is in no timed
  // span.
  listing::win32::FindFileSystemView fs;
  listing::win32::SortKeyCollator collator;
  listing::win32::SystemListingDelivery delivery(nullptr);
  listing::win32::LogicalExplorerOrder explorer;
  const setting::TSetting setting;

  std::vector<double> floorMs, idealList, idealWrite, realList, realWrite;
  auto floor = [&] {
    const auto a = Clock::now();
    FloorLoop(pattern);
    // The closing time is read while the argument is evaluated, before push_back runs, so growth
    // of the vector is not measured.
    floorMs.push_back(Ms(a, Clock::now()));
  };
  auto ideal = [&] {
    const auto a = Clock::now();
    const std::wstring text = IdealList(pattern);
    // One reading ends the list phase and starts the write phase, leaving no gap between them;
    // both results are stored only after the last reading.
    const auto b = Clock::now();
    IdealWrite(text, outDir + L"\\phases-ideal.txt");
    const auto c = Clock::now();
    idealList.push_back(Ms(a, b));
    idealWrite.push_back(Ms(b, c));
  };
  auto real = [&] {
    const auto a = Clock::now();
    const base::LineList listing =
        listing::win32::ListDrop({folder}, setting, {fs, collator, explorer});
    const auto b = Clock::now();
    delivery.WriteListingFile(outDir + L"\\phases-real.txt", listing.Pieces());
    const auto c = Clock::now();
    realList.push_back(Ms(a, b));
    realWrite.push_back(Ms(b, c));
  };
  // The lambdas capture by reference, so the copies held here still append to the vectors above.
  const std::function<void()> turns[] = {floor, ideal, real};
  // The starting turn rotates: round 0 runs floor, ideal, real; round 1 ideal, real, floor; round
  // 2 real, floor, ideal. Over three rounds each takes every position once.
  for (int r = 0; r < rounds; ++r)
    for (int i = 0; i < 3; ++i) turns[(r + i) % 3]();
  std::printf(
      "phases: floor=%.1f ideal_list=%.1f ideal_write=%.1f real_list=%.1f real_write=%.1f\n",
      Median(floorMs), Median(idealList), Median(idealWrite), Median(realList), Median(realWrite));
  return 0;
}
