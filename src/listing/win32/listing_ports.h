#pragma once
// Delivery of a listing to the real system: file stream, clipboard, process.
#include <windows.h>

#include "listing/listing_output.h"
#include "win32/clipboard.h"

namespace mirelon::win32 {

class SystemListingPorts final : public ListingPorts {
 public:
  explicit SystemListingPorts(HWND clipboardOwner) : clipboard_(clipboardOwner) {}
  void WriteListingFile(const std::wstring& path, const TextPieces& text) override;
  void CopyToClipboard(const TextPieces& text) override;
  void StartDetached(const std::wstring& commandLine) override;

 private:
  Clipboard clipboard_;
};

}  // namespace mirelon::win32
