/*
 * Names the numbered file and delivers a listing in a fixed order: file, counter, clipboard,
 * editor. A step that throws keeps the later ones from running.
 */
#include "listing/listing_output.h"

#include "base/decimal.h"

namespace mirelon::listing {

// Folder C:\out, number 7 and kCsv give C:\out\ミレロンfiles7.csv.
std::wstring OutputFilePath(std::wstring_view folder, std::int32_t fileNo,
                            setting::ListingFormat format) {
  std::wstring path(folder);
  path += L"\\ミレロンfiles";
  path += base::Decimal(fileNo);
  path += format == setting::ListingFormat::kTsv   ? L".tsv"
          : format == setting::ListingFormat::kCsv ? L".csv"
                                                   : L".txt";
  return path;
}

// C:\My Tools\ed.exe becomes "C:\My Tools\ed.exe" in quotes; an editor that already starts with a
// quote is taken as it stands, so arguments after its closing quote survive.
std::wstring EditorCommandLine(std::wstring_view editor, std::wstring_view filePath) {
  std::wstring line;
  if (!editor.empty() && editor.front() == L'"') {
    line.assign(editor);
  } else {
    line = L'"';
    line += editor;
    line += L'"';
  }
  line += L" \"";
  line += filePath;
  line += L'"';
  return line;
}

void DeliverListing(const base::LineList& listing, const setting::TSetting& setting, bool runEditor,
                    std::int32_t& fileNo, ListingDelivery& delivery) {
  const base::TextPieces& text = ListingText(listing);
  // Built before fileNo advances, so the editor is given the file just written.
  const std::wstring path = OutputFilePath(setting.Folder, fileNo, setting.Format);
  if (setting.Encoding == setting::ListingEncoding::kUtf8)
    delivery.WriteUtf8ListingFile(path, text);
  else
    delivery.WriteListingFile(path, text);
  // The counter wraps like the 32-bit integer it is rather than overflowing.
  fileNo = static_cast<std::int32_t>(static_cast<std::uint32_t>(fileNo) + 1u);
  if (setting.CopyClip) delivery.CopyToClipboard(text);
  if (runEditor) delivery.StartEditor(setting.Editor, path);
}

}  // namespace mirelon::listing
