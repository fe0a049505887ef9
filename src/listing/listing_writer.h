#pragma once
// How a listing's entries are written, apart from which entries they are:
// the builder says where each block begins and ends and hands over every
// listed entry; a writer lays them out as the text of blocks or as one
// table, TSV or CSV.
#include <memory>
#include <string_view>

#include "base/line_list.h"
#include "listing/file_system_view.h"
#include "listing/local_clock.h"
#include "setting/t_setting.h"

namespace mirelon::listing {

inline constexpr std::wstring_view kSeparatorLine =
    L"--------------------------------------------------";

// Opens a block of the text layout: after an earlier block the separator and
// a blank line, then the heading "[folder]" and a blank line.
void AddBlockStart(base::LineList& output, std::wstring_view folder);

// The columns after each entry's name, in this order.
struct TableColumns {
  bool size = false;
  bool modified = false;
  bool created = false;
  bool attributes = false;
  bool Any() const noexcept { return size || modified || created || attributes; }
};

struct WriterOptions {
  setting::ListingFormat format = setting::ListingFormat::kText;
  TableColumns columns;
  bool totals = false;  // a count line after each readable block (text only)
  // Turns the times into local ones; without one every time is empty.
  const LocalClock* clock = nullptr;
};

class ListingWriter {
 public:
  virtual ~ListingWriter() = default;
  // A dropped folder's block; its header always stands.
  virtual void BeginFolder(std::wstring_view folder) = 0;
  // readable: its entries could be read, though there may be none.
  virtual void EndFolder(bool readable) = 0;
  // The block of loose files under folder; begun only when it lists any.
  virtual void BeginLoose(std::wstring_view folder) = 0;
  virtual void EndLoose() = 0;
  // shown is the name as the listing writes it: relative or full path.
  virtual void Entry(std::wstring_view shown, EntryKind kind, const EntryFacts& facts) = 0;
  // The lines written so far; the writer starts afresh.
  virtual base::LineList Finish() = 0;
};

std::unique_ptr<ListingWriter> MakeListingWriter(const WriterOptions& options);

}  // namespace mirelon::listing
