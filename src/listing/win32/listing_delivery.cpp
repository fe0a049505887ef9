/*
 * Delivers a finished listing to a file, the clipboard or an editor process. Both file writers
 * create the stream and feed it the text piece by piece, so the pieces are never joined into one
 * large string here; they differ in encoding and in the leading mark. StartEditor first has the
 * command line built, then launches it without reporting the outcome.
 */
#include "listing/win32/listing_delivery.h"

#include "listing/default_editor.h"
#include "setting/t_setting.h"
#include "setting/win32/setting_existence.h"
#include "win32/file_stream.h"
#include "win32/process.h"

namespace mirelon::listing::win32 {

std::wstring SystemEditorCommandLine(std::wstring_view editor, const std::wstring& filePath) {
  if (editor == setting::kDefaultEditor) {
    setting::win32::SystemExistenceChecks files;
    const std::optional<std::wstring> program =
        DefaultEditorPath(editor,
                          {mirelon::win32::SystemFolder(), mirelon::win32::WindowsFolder(),
                           mirelon::win32::EnvironmentVariable(L"PATH")},
                          files);
    // The empty string is the signal StartEditor tests before it launches anything.
    return program ? EditorCommandLine(*program, filePath) : std::wstring();
  }
  return EditorCommandLine(editor, filePath);
}

void SystemListingDelivery::WriteListingFile(const std::wstring& path,
                                             const base::TextPieces& text) {
  mirelon::win32::FileStream stream = mirelon::win32::FileStream::Create(path);
  for (const std::wstring& piece : text) stream.WriteNarrow(piece);
}  // closed here, before anything else happens

void SystemListingDelivery::WriteUtf8ListingFile(const std::wstring& path,
                                                 const base::TextPieces& text) {
  static constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};
  mirelon::win32::FileStream stream = mirelon::win32::FileStream::Create(path);
  // Written as raw bytes ahead of the first piece, so an empty text still leaves a three-byte
  // file.
  stream.Write(kByteOrderMark, sizeof kByteOrderMark);
  for (const std::wstring& piece : text) stream.WriteUtf8(piece);
}

void SystemListingDelivery::CopyToClipboard(const base::TextPieces& text) {
  // The Clipboard object is a temporary, gone at the end of this statement.
  mirelon::win32::Clipboard(clipboardOwner_, clipboardCalls_).SetText(text);
}

void SystemListingDelivery::StartEditor(std::wstring_view editor, const std::wstring& filePath) {
  // An editor that does not start, or is nowhere, is not reported.
  const std::wstring line = SystemEditorCommandLine(editor, filePath);
  if (!line.empty()) mirelon::win32::StartDetached(line);
}

}  // namespace mirelon::listing::win32
