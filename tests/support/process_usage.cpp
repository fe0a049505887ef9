#include "support/process_usage.h"

#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "win32/unique_handle.h"

namespace mirelon::tests {

namespace {

// The system's handle table (SystemHandleInformation), as winternl.h does
// not declare it.
constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
struct HandleEntry {
  ULONG pid;
  UCHAR type, flags;
  USHORT handle;
  void* object;
  ACCESS_MASK access;
};
struct HandleTable {
  ULONG count;
  HandleEntry entries[1];
};

unsigned long HandlesInTable(DWORD pid) {
  std::vector<unsigned char> buffer(1 << 20);
  ULONG needed = 0;
  NTSTATUS status;
  while ((status = ::NtQuerySystemInformation(kSystemHandleInformation, buffer.data(),
                                              static_cast<ULONG>(buffer.size()), &needed)) ==
         static_cast<NTSTATUS>(0xC0000004L))  // STATUS_INFO_LENGTH_MISMATCH
    buffer.resize(buffer.size() * 2);
  if (status != 0) return 0;
  const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
  unsigned long n = 0;
  for (ULONG i = 0; i < table->count; ++i) n += table->entries[i].pid == pid;
  return n;
}

// A cell of the GDI handle table that the process block points to
// (GdiSharedHandleTable), as Wine lays it out: 24 bytes, the type at byte 14.
// Freeing an object clears that byte alone (the object's pointer becomes the
// free list's and byte 12 keeps the type's high bits), so nothing else tells
// a cell in use. Windows' cells are alike, but its table serves the whole
// session, so there a cell counts only when its owner is the process.
struct GdiCell {
  std::uint64_t object;
  USHORT owner, count;
  UCHAR extType, generation, type, flags;
  std::uint64_t user;
};
static_assert(sizeof(GdiCell) == 24 && offsetof(GdiCell, type) == 14);
constexpr std::size_t kGdiCells = 0x10000;  // Wine's whole table

unsigned long GdiCellsInUse(HANDLE process, DWORD pid) {
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (::NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                  &length) != 0)
    return 0;
  const std::size_t tableAt = sizeof(void*) == 8 ? 0xF8 : 0x94;  // in the process block
  void* table = nullptr;
  SIZE_T read = 0;
  if (!::ReadProcessMemory(process, reinterpret_cast<char*>(basic.PebBaseAddress) + tableAt, &table,
                           sizeof table, &read) ||
      !table)
    return 0;
  std::vector<GdiCell> cells(kGdiCells);
  if (!::ReadProcessMemory(process, table, cells.data(), cells.size() * sizeof(GdiCell), &read))
    return 0;
  unsigned long n = 0;
  for (std::size_t i = 0; i < read / sizeof(GdiCell); ++i)
    n += cells[i].type != 0 && (cells[i].owner == 0 || cells[i].owner == (pid & 0xFFFF));
  return n;
}

struct WindowCount {
  DWORD pid;
  unsigned long n;
};

BOOL CALLBACK CountChild(HWND window, LPARAM param) {
  auto* count = reinterpret_cast<WindowCount*>(param);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  count->n += owner == count->pid;
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM param) {
  CountChild(window, param);
  ::EnumChildWindows(window, &CountChild, param);
  return TRUE;
}

// The USER objects Wine cannot count: the process's windows, top-level,
// message-only and child.
unsigned long WindowsOf(DWORD pid) {
  WindowCount count{pid, 0};
  ::EnumWindows(&CountTopLevel, reinterpret_cast<LPARAM>(&count));
  for (HWND w = nullptr; (w = ::FindWindowExW(HWND_MESSAGE, w, nullptr, nullptr)) != nullptr;)
    CountTopLevel(w, reinterpret_cast<LPARAM>(&count));
  return count.n;
}

// This process's menus, icons and cursors, found by asking of every USER
// handle value whether it names one. Wine's USER handles are an index into
// one table, 0x20 + 2 × index, and a handle whose upper word is 0 names that
// cell whatever its generation; a cell of another process or none answers
// nothing. Another process's are out of reach: the table that tells them
// lives in that process.
unsigned long MenusAndIconsOfThisProcess() {
  unsigned long n = 0;
  for (UINT_PTR value = 0x20; value < 0xFFF0; value += 2) {
    if (::IsMenu(reinterpret_cast<HMENU>(value))) {
      ++n;
      continue;
    }
    ICONINFO icon{};
    if (::GetIconInfo(reinterpret_cast<HICON>(value), &icon)) {
      ++n;
      // The answer's bitmaps are copies, made for the caller.
      const win32::OwnedBitmap mask(icon.hbmMask), colour(icon.hbmColor);
    }
  }
  return n;
}

}  // namespace

unsigned long ThreadsOf(DWORD pid) {
  unsigned long n = 0;
  const win32::FileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 thread{};
  thread.dwSize = sizeof thread;
  if (snapshot && ::Thread32First(snapshot.get(), &thread)) {
    do n += thread.th32OwnerProcessID == pid;
    while (::Thread32Next(snapshot.get(), &thread));
  }
  return n;
}

ProcessUsage UsageOf(HANDLE process, DWORD pid) {
  ProcessUsage usage;
  DWORD handles = 0;
  if (!::GetProcessHandleCount(process, &handles) || handles == 0) handles = HandlesInTable(pid);
  usage.handles = handles;
  usage.gdi = ::GetGuiResources(process, GR_GDIOBJECTS);
  if (usage.gdi == 0) usage.gdi = GdiCellsInUse(process, pid);
  usage.user = ::GetGuiResources(process, GR_USEROBJECTS);
  if (usage.user == 0)
    usage.user =
        WindowsOf(pid) + (pid == ::GetCurrentProcessId() ? MenusAndIconsOfThisProcess() : 0);
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  if (::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                             sizeof memory))
    // The commit charge is the private bytes; Wine fills in only the first.
    usage.privateBytes = memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage;
  usage.threads = ThreadsOf(pid);
  return usage;
}

ProcessUsage UsageOfThisProcess() {
  return UsageOf(::GetCurrentProcess(), ::GetCurrentProcessId());
}

std::wstring Described(const ProcessUsage& usage) {
  return L"handles=" + std::to_wstring(usage.handles) + L" gdi=" + std::to_wstring(usage.gdi) +
         L" user=" + std::to_wstring(usage.user) + L" private=" +
         std::to_wstring(usage.privateBytes) + L" threads=" + std::to_wstring(usage.threads);
}

}  // namespace mirelon::tests
