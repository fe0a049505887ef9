#pragma once
// What a process holds, as the soaks compare it before and after many
// listings: its handles, GDI and USER objects, private bytes and threads.
//
// Wine 8 does not answer the system's own counters (measured): it leaves
// GetProcessHandleCount at 0, GetGuiResources unimplemented (0, error 120)
// and PROCESS_MEMORY_COUNTERS_EX::PrivateUsage at 0, for the process itself
// and for others alike. Where a counter says nothing, the same count is
// read another way that Wine does answer: the system's handle table, the
// process's GDI handle table, its windows, and its commit charge. Of the
// USER objects other than windows (menus, icons, cursors) Wine tells only a
// process's own: they are counted for this process, not for another.
#include <windows.h>

#include <cstddef>
#include <string>

namespace mirelon::tests {

struct ProcessUsage {
  unsigned long handles = 0, gdi = 0, user = 0, threads = 0;
  std::size_t privateBytes = 0;
};

// process needs PROCESS_QUERY_INFORMATION and PROCESS_VM_READ (the current
// process's pseudo handle has them).
ProcessUsage UsageOf(HANDLE process, DWORD pid);
ProcessUsage UsageOfThisProcess();
// The threads alone, cheaply: a process's listing runs on a thread of its own.
unsigned long ThreadsOf(DWORD pid);

// "handles=N gdi=N user=N private=N threads=N"
std::wstring Described(const ProcessUsage& usage);

}  // namespace mirelon::tests
