#pragma once
// Delivering one listing: the numbered file, the clipboard, the editor.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/line_list.h"
#include "setting/t_setting.h"

namespace mirelon::listing {

// What delivery needs from the system. The program delivers through the Win32
// file stream, clipboard and process start; errors are AppErrors.
class ListingDelivery {
 public:
  virtual ~ListingDelivery() = default;
  // Creates or replaces the file and writes text in the narrow code page.
  virtual void WriteListingFile(const std::wstring& path, const base::TextPieces& text) = 0;
  // The same as UTF-8 after a byte-order mark, which every editor of the
  // system reads as UTF-8.
  virtual void WriteUtf8ListingFile(const std::wstring& path, const base::TextPieces& text) = 0;
  virtual void CopyToClipboard(const base::TextPieces& text) = 0;
  // Starts editor on the saved file as a detached process (EditorCommandLine);
  // a failure to start goes unnoticed.
  virtual void StartEditor(std::wstring_view editor, const std::wstring& filePath) = 0;
};

// The listing as text: every line followed by CR LF, the last one too.
inline const base::TextPieces& ListingText(const base::LineList& listing) {
  return listing.Pieces();
}

// "<folder>\ミレロンfiles<n>.txt", or .tsv or .csv for those formats.
std::wstring OutputFilePath(std::wstring_view folder, std::int32_t fileNo,
                            setting::ListingFormat format = setting::ListingFormat::kText);

// The program part quoted unless it already is, then the file path quoted, so
// that neither a space in the program's path nor one in the file's can change
// which program runs or what it is handed.
std::wstring EditorCommandLine(std::wstring_view editor, std::wstring_view filePath);

// Saves the listing as file number fileNo in setting.Folder (in the
// encoding setting.Encoding names, with the extension of setting.Format),
// then advances
// fileNo, copies the text to the clipboard when asked and starts the editor
// when runEditor is set. A failed save leaves fileNo, clipboard and editor
// alone; a failed clipboard leaves the editor unstarted.
void DeliverListing(const base::LineList& listing, const setting::TSetting& setting, bool runEditor,
                    std::int32_t& fileNo, ListingDelivery& delivery);

}  // namespace mirelon::listing
