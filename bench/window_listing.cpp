// window_listing: a drop through the real main window, from WM_DROPFILES to
// the listing file closed (the listing on its worker, the delivery on the
// window's thread), against droplist's road to the same file on one thread
// (ListDrop, then DeliverListing), alternating inside one process so that
// neither process start-up nor DLL loading blurs them. Needs a display.
//
//   window_listing.exe ROUNDS DIR OUTDIR
//
// One line of medians (ms), wall time and the process's CPU time (both
// threads; the X server's drawing is not in it):
//   window: window=<t> droplist=<t> window_cpu=<t> droplist_cpu=<t>
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/system_parts.h"
#include "listing/listing_output.h"
#include "listing/win32/drop_listing.h"
#include "listing/win32/listing_delivery.h"
#include "median.h"
#include "support/made_drops.h"
#include "ui/win32/main_form.h"
#include "win32/codepage.h"

namespace {

using namespace mirelon;
using Clock = std::chrono::steady_clock;

// User and kernel time of the whole process so far, in ms.
double ProcessCpuMs() {
  FILETIME created, exited, kernel, user;
  if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  auto ms = [](const FILETIME& t) {
    return ((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
  };
  return ms(kernel) + ms(user);
}

class BenchForm final : public ui::win32::TMainForm {
 public:
  using TMainForm::ApplySetting;
  using TMainForm::TMainForm;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: window_listing.exe ROUNDS DIR OUTDIR\n", stderr);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const std::wstring folder = win32::Widen(argv[2]), outDir = win32::Widen(argv[3]);
  app::SystemParts parts;
  const ui::win32::MainFormPorts ports = parts.Ports();
  BenchForm form(ports);
  form.ApplySetting({outDir, L"", false});  // no editor, no clipboard
  listing::win32::SystemListingDelivery delivery(nullptr);

  std::vector<double> windowMs, droplistMs, windowCpu, droplistCpu;
  auto window = [&] {
    const HDROP drop = tests::MakeNarrowDrop({folder}).release();
    const auto a = Clock::now();
    const double cpu = ProcessCpuMs();
    ::SendMessageW(form.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    MSG msg;
    while (!form.Idle() && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    windowMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    windowCpu.push_back(ProcessCpuMs() - cpu);
  };
  auto droplist = [&] {
    std::int32_t fileNo = 1;
    const setting::TSetting setting{outDir, L"", false};
    const auto a = Clock::now();
    const double cpu = ProcessCpuMs();
    const std::shared_ptr<listing::FileSystemView> fs = ports.fileSystem(setting.Encoding);
    const base::LineList listing =
        listing::win32::ListDrop({folder}, setting, {*fs, *ports.collator, *ports.explorerOrder});
    listing::DeliverListing(listing, setting, false, fileNo, delivery);
    droplistMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    droplistCpu.push_back(ProcessCpuMs() - cpu);
  };
  for (int r = 0; r < rounds; ++r) {
    if (r % 2) {
      window();
      droplist();
    } else {
      droplist();
      window();
    }
  }
  std::printf("window: window=%.1f droplist=%.1f window_cpu=%.1f droplist_cpu=%.1f\n",
              Median(windowMs), Median(droplistMs), Median(windowCpu), Median(droplistCpu));
  return 0;
}
