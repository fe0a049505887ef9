#include "listing/win32/listing_ports.h"

#include "win32/file_stream.h"
#include "win32/process.h"

namespace mirelon::win32 {

void SystemListingPorts::WriteListingFile(const std::wstring& path, const TextPieces& text) {
  FileStream stream = FileStream::Create(path);
  for (const std::wstring& piece : text) stream.WriteNarrow(piece);
}  // closed here, before anything else happens

void SystemListingPorts::CopyToClipboard(const TextPieces& text) { clipboard_.SetText(text); }

void SystemListingPorts::StartDetached(const std::wstring& commandLine) {
  win32::StartDetached(commandLine);  // an editor that does not start is not reported
}

}  // namespace mirelon::win32
