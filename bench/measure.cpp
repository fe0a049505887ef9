// measure: runs one program, waits for it, and prints what the system
// accounts to that process: wall time, CPU times and peak memory.
//
//   measure.exe [--memory] PROGRAM [ARGS...]
//
// The program shares our standard streams. Afterwards one line goes to
// stdout:
//   measure: exit=<code> wall_ms=<t> [peak_ws_kb=<n> peak_pagefile_kb=<n>]
// Wall time runs from just before CreateProcessW to the end of the wait.
//
// Wine answers memory questions about another process only while it runs (it
// reads the live Unix process; once that has gone, the answers are zeros), so
// with --memory the counters are sampled every millisecond while we wait and
// the largest values seen are kept: peaks only grow, so at most the last
// millisecond of the program's life goes unseen. Sampling costs the machine
// time, so timed runs go without it. (Wine's CPU times for another process
// are too coarse to be worth printing.)
#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "support/command_line.h"
#include "win32/unique_handle.h"

namespace {

using mirelon::win32::KernelHandle;

int Run(int argc, wchar_t** argv) {
  int first = 1;
  const bool memory = argc > 1 && std::wstring(argv[1]) == L"--memory";
  if (memory) ++first;
  if (argc <= first) {
    std::fputs("usage: measure.exe [--memory] PROGRAM [ARGS...]\n", stderr);
    return 2;
  }
  std::wstring line;
  for (int i = first; i < argc; ++i) {
    if (i > first) line += L' ';
    line += mirelon::tests::QuoteArgument(argv[i]);
  }

  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
  si.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION pi{};
  LARGE_INTEGER frequency, start, end;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&start);
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                        &pi)) {
    std::fprintf(stderr, "measure: cannot start the program (error %lu)\n", ::GetLastError());
    return 2;
  }
  KernelHandle process(pi.hProcess), thread(pi.hThread);

  SIZE_T peakWorkingSet = 0, peakPagefile = 0;
  if (memory) {
    for (bool running = true; running;) {
      running = ::WaitForSingleObject(process.get(), 1) == WAIT_TIMEOUT;
      PROCESS_MEMORY_COUNTERS counters{};
      if (::GetProcessMemoryInfo(process.get(), &counters, sizeof counters)) {
        peakWorkingSet = std::max(peakWorkingSet, counters.PeakWorkingSetSize);
        peakPagefile = std::max(peakPagefile, counters.PeakPagefileUsage);
      }
    }
  } else {
    ::WaitForSingleObject(process.get(), INFINITE);
  }
  ::QueryPerformanceCounter(&end);

  DWORD code = 0;
  ::GetExitCodeProcess(process.get(), &code);
  const double wallMs = static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
                        static_cast<double>(frequency.QuadPart);
  std::fflush(stdout);
  std::printf("measure: exit=%lu wall_ms=%.1f", code, wallMs);
  if (memory)
    std::printf(" peak_ws_kb=%lu peak_pagefile_kb=%lu",
                static_cast<unsigned long>(peakWorkingSet / 1024),
                static_cast<unsigned long>(peakPagefile / 1024));
  std::printf("\n");
  std::fflush(stdout);
  return memory && peakWorkingSet == 0 ? 3 : 0;
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  if (!argv) return 2;
  const int status = Run(argc, argv);
  ::LocalFree(argv);
  return status;
}
