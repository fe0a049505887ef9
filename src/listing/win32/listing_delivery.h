#pragma once
// Delivery of a listing to the real system: file stream, clipboard, process.
#include <windows.h>

#include "listing/listing_output.h"
#include "win32/clipboard.h"

namespace mirelon::listing::win32 {

// The command line that starts editor on filePath. The default editor, a
// bare name, is started by its full path, found as DefaultEditorPath says
// (listing/default_editor.h), so that a notepad.exe planted beside the
// program or in the current folder never runs in its place; empty when no
// such copy exists, and then nothing is started. An editor the user named
// keeps the system's search.
std::wstring SystemEditorCommandLine(std::wstring_view editor, const std::wstring& filePath);

class SystemListingDelivery final : public ListingDelivery {
 public:
  // The clipboard is opened on behalf of clipboardOwner; a program that
  // never copies may pass none. Tests hand in clipboard calls that fail.
  explicit SystemListingDelivery(HWND clipboardOwner,
                                 mirelon::win32::ClipboardCalls clipboardCalls = {})
      : clipboardOwner_(clipboardOwner), clipboardCalls_(clipboardCalls) {}
  void WriteListingFile(const std::wstring& path, const base::TextPieces& text) override;
  void WriteUtf8ListingFile(const std::wstring& path, const base::TextPieces& text) override;
  void CopyToClipboard(const base::TextPieces& text) override;
  void StartEditor(std::wstring_view editor, const std::wstring& filePath) override;

 private:
  HWND clipboardOwner_;
  mirelon::win32::ClipboardCalls clipboardCalls_;
};

}  // namespace mirelon::listing::win32
