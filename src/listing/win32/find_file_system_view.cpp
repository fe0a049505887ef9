#include "listing/win32/find_file_system_view.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "listing/directory_block.h"
#include "listing/extended_path.h"
#include "win32/codepage.h"
#include "win32/redirection_off.h"
#include "win32/unique_handle.h"

namespace mirelon::listing::win32 {

// Redirection is off around each query only: a dropped C:\Windows\System32
// is listed as itself, and nothing else the thread does is affected.

namespace {

// A folder that is a reparse point is a link (a junction, a symbolic link),
// listed and never entered, unless its tag is one of the system's own that
// holds the folder itself rather than naming another (cloud placeholders,
// deduplicated data): those are entered as folders. Wine shows a Unix link
// to a folder as a reparse point without a tag of the system's.
EntryKind KindOf(DWORD attributes, DWORD reparseTag) {
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return EntryKind::kFile;
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return EntryKind::kFolder;
  const bool holdsItself =
      IsReparseTagMicrosoft(reparseTag) && !IsReparseTagNameSurrogate(reparseTag);
  return holdsItself ? EntryKind::kFolder : EntryKind::kLinkedFolder;
}

// A time of 0 is one the file system does not keep.
std::optional<std::uint64_t> TicksOf(std::uint64_t ticks) {
  if (!ticks) return std::nullopt;
  return ticks;
}

std::uint64_t Joined(DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; }

template <typename Data>
EntryFacts FactsOf(const Data& data) {
  EntryFacts facts;
  facts.attributes = data.dwFileAttributes;
  facts.size = Joined(data.nFileSizeHigh, data.nFileSizeLow);
  facts.created =
      TicksOf(Joined(data.ftCreationTime.dwHighDateTime, data.ftCreationTime.dwLowDateTime));
  facts.modified =
      TicksOf(Joined(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime));
  return facts;
}

template <typename FindData>
void Feed(const FindData& entry, std::wstring_view name, EntrySink& sink) {
  sink.OnEntry(
      {name, KindOf(entry.dwFileAttributes, entry.dwReserved0), std::nullopt, FactsOf(entry)});
}

// Folders are opened sharing everything, so that no one else's use of them
// is disturbed; a link is followed.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Enough for several hundred names per call.
constexpr DWORD kDirectoryBlock = 64 * 1024;

// The reading of the block knows the record's layout without the system's
// headers; it must be the system's own, in both word sizes.
namespace field = listing::directory_record;
static_assert(offsetof(FILE_ID_BOTH_DIR_INFO, NextEntryOffset) == field::kNextEntryOffset);
static_assert(offsetof(FILE_ID_BOTH_DIR_INFO, CreationTime) == field::kCreationTime);
static_assert(offsetof(FILE_ID_BOTH_DIR_INFO, LastWriteTime) == field::kLastWriteTime);
static_assert(offsetof(FILE_ID_BOTH_DIR_INFO, EndOfFile) == field::kEndOfFile);
static_assert(offsetof(FILE_ID_BOTH_DIR_INFO, FileAttributes) == field::kFileAttributes);
static_assert(offsetof(FILE_ID_BOTH_DIR_INFO, FileNameLength) == field::kFileNameLength);
static_assert(offsetof(FILE_ID_BOTH_DIR_INFO, EaSize) == field::kEaSize);
static_assert(offsetof(FILE_ID_BOTH_DIR_INFO, FileId) == field::kFileId);
static_assert(offsetof(FILE_ID_BOTH_DIR_INFO, FileName) == field::kFileName);

// The wide enumeration of a whole folder, read through one handle in large
// blocks: the same entries, in the same order, as FindFirstFileW's, and
// each with its file id, which spares a walk below it a question per folder
// (asking a folder for its volume is slow under some systems). As for the
// find functions, a reparse point's tag is in the EA size's place. A block
// whose records leave it ends the enumeration there, as a failed
// FindNextFileW does: what came before it is kept.
bool EnumerateFolder(const std::wstring& folder, EntrySink& sink) {
  mirelon::win32::FileHandle directory;
  {
    mirelon::win32::RedirectionOff off;
    directory.reset(::CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY | SYNCHRONIZE, kShareAll,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  }
  if (!directory) return false;
  // 8-byte aligned, as the system lays the records out.
  std::vector<std::uint64_t> block(kDirectoryBlock / sizeof(std::uint64_t));
  bool any = false;
  DirectoryRecord record;
  while (::GetFileInformationByHandleEx(directory.get(), FileIdBothDirectoryInfo, block.data(),
                                        kDirectoryBlock)) {
    DirectoryBlock records(std::as_bytes(std::span(block)));
    while (records.Next(record)) {
      const DWORD tag = (record.attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? record.eaSize : 0;
      const EntryKind kind = KindOf(record.attributes, tag);
      std::optional<std::uint64_t> file;
      if (kind == EntryKind::kFolder) file = record.fileId;
      EntryFacts facts;
      facts.attributes = record.attributes;
      facts.size = record.endOfFile;
      facts.created = TicksOf(static_cast<std::uint64_t>(record.creationTime));
      facts.modified = TicksOf(static_cast<std::uint64_t>(record.lastWriteTime));
      sink.OnEntry({record.name, kind, file, facts});
      any = true;
    }
    if (records.Broken()) break;
  }
  return any;
}

std::optional<FolderId> IdentityOf(HANDLE opened) {
  mirelon::win32::FileHandle file(opened);
  BY_HANDLE_FILE_INFORMATION info;
  if (!file || !::GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
  return FolderId{info.dwVolumeSerialNumber,
                  (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

}  // namespace

std::wstring LongPathForm(std::wstring_view path) {
  static_assert(MAX_PATH == 260, "ExtendedPath's limit");
  return ExtendedPath(path);
}

namespace {

// The narrow functions take the "\\?\" form too, but within MAX_PATH bytes
// all the same: only a path that the plain form would read as another is
// given in it, and every other keeps the bytes it always had.
std::string NarrowForm(std::wstring_view path) {
  if (IsPlainFullPath(path) && HasNameEndingInDotOrSpace(path))
    return mirelon::win32::Narrow(ExtendedPath(path));
  return mirelon::win32::Narrow(path);
}

}  // namespace

bool FindFileSystemView::IsFolder(std::wstring_view path) {
  DWORD attributes;
  if (wide_) {
    const std::wstring full = LongPathForm(path);
    mirelon::win32::RedirectionOff off;
    attributes = ::GetFileAttributesW(full.c_str());
  } else {
    const std::string narrow = NarrowForm(path);
    mirelon::win32::RedirectionOff off;
    attributes = ::GetFileAttributesA(narrow.c_str());
  }
  // A failed query gives INVALID_FILE_ATTRIBUTES, every bit set: a folder.
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FindFileSystemView::Enumerate(std::wstring_view pattern, EntrySink& sink) {
  if (wide_ && pattern.ends_with(L"\\*")) {
    std::wstring folder(pattern.substr(0, pattern.size() - 2));
    // "C:" alone would be the current folder of drive C; its root is meant.
    if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
    folder = LongPathForm(folder);
    if (EnumerateFolder(folder, sink)) return true;
    // Nothing read through the handle: a folder that cannot be listed at
    // all, or one the handle does not reach or whose file system keeps no
    // file ids in its listings (some network shares); the find functions
    // below answer as they always did, and the walk asks for the ids.
  }
  if (wide_) {
    const std::wstring full = LongPathForm(pattern);
    WIN32_FIND_DATAW entry;
    mirelon::win32::FindHandle find;
    {
      mirelon::win32::RedirectionOff off;
      find.reset(::FindFirstFileW(full.c_str(), &entry));
    }
    if (!find) return false;
    for (;;) {
      Feed(entry, std::wstring_view(entry.cFileName, ::wcsnlen(entry.cFileName, MAX_PATH)), sink);
      mirelon::win32::RedirectionOff off;
      if (!::FindNextFileW(find.get(), &entry)) break;
    }
    return true;
  }

  const std::string narrow = NarrowForm(pattern);
  WIN32_FIND_DATAA entry;
  mirelon::win32::FindHandle find;
  {
    mirelon::win32::RedirectionOff off;
    find.reset(::FindFirstFileA(narrow.c_str(), &entry));
  }
  if (!find) return false;
  wchar_t name[MAX_PATH];
  for (;;) {
    const int n = ::MultiByteToWideChar(CP_ACP, 0, entry.cFileName,
                                        static_cast<int>(::strnlen(entry.cFileName, MAX_PATH)),
                                        name, MAX_PATH);
    Feed(entry, std::wstring_view(name, n), sink);
    mirelon::win32::RedirectionOff off;
    if (!::FindNextFileA(find.get(), &entry)) break;
  }
  return true;
}

std::optional<FolderId> FindFileSystemView::Identify(std::wstring_view path) {
  if (wide_) {
    const std::wstring full = LongPathForm(path);
    mirelon::win32::RedirectionOff off;
    return IdentityOf(::CreateFileW(full.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  }
  const std::string narrow = NarrowForm(path);
  mirelon::win32::RedirectionOff off;
  return IdentityOf(::CreateFileA(narrow.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

std::optional<EntryFacts> FindFileSystemView::Describe(std::wstring_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  BOOL described;
  if (wide_) {
    const std::wstring full = LongPathForm(path);
    mirelon::win32::RedirectionOff off;
    described = ::GetFileAttributesExW(full.c_str(), GetFileExInfoStandard, &data);
  } else {
    const std::string narrow = mirelon::win32::Narrow(path);
    mirelon::win32::RedirectionOff off;
    described = ::GetFileAttributesExA(narrow.c_str(), GetFileExInfoStandard, &data);
  }
  if (!described) return std::nullopt;
  return FactsOf(data);
}

}  // namespace mirelon::listing::win32
