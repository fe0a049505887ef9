/*
 * Turns blocks of entries into lines, either as headed text blocks or as one table, with the
 * writer chosen once from the options. The caller opens a folder or loose block, hands over its
 * entries, closes it, and after the last block calls Finish, which gives the lines away and leaves
 * the writer's own list empty. Both writers append the optional columns through the same helper,
 * so the values come in the same order in either form.
 */
#include "listing/listing_writer.h"

#include <string>
#include <utility>

#include "listing/entry_values.h"

namespace mirelon::listing {

void AddBlockStart(base::LineList& output, std::wstring_view folder) {
  // Only a block that follows other lines gets a separator, so the listing never starts with one.
  if (!output.Empty()) {
    output.Add(kSeparatorLine);
    output.AddBlank();
  }
  std::wstring heading;
  heading.reserve(folder.size() + 2);
  heading += L'[';
  heading += folder;
  heading += L']';
  output.Add(heading);
  output.AddBlank();
}

namespace {

// The values of the columns turned on, each after one delimiter; a folder's
// size and a time that cannot be had are empty, their delimiter kept.
class ColumnValues {
 public:
  ColumnValues(const TableColumns& columns, const LocalClock* clock, bool grouped)
      : columns_(columns), clock_(clock), grouped_(grouped) {}

  // The order is size, modified, created, attributes, and the table's column names must keep to
  // it. With size and attributes on, a folder's line gets a delimiter, no size, a second delimiter
  // and then the attributes, so later values stay in their own column.
  void Append(wchar_t delimiter, EntryKind kind, const EntryFacts& facts,
              std::wstring& line) const {
    if (columns_.size) {
      line += delimiter;
      if (kind == EntryKind::kFile) {
        if (grouped_)
          AppendGrouped(facts.size, line);
        else
          AppendDigits(facts.size, line);
      }
    }
    if (columns_.modified) {
      line += delimiter;
      AppendTime(facts.modified, line);
    }
    if (columns_.created) {
      line += delimiter;
      AppendTime(facts.created, line);
    }
    if (columns_.attributes) {
      line += delimiter;
      AppendAttributes(facts.attributes, line);
    }
  }

 private:
  void AppendTime(const std::optional<std::uint64_t>& ticks, std::wstring& line) const {
    // The caller has already written the delimiter, so returning here leaves an empty value rather
    // than a missing column.
    if (!ticks || !clock_) return;
    if (const std::optional<LocalTime> local = clock_->ToLocal(*ticks))
      AppendDateTime(*local, line);
  }

  TableColumns columns_;
  const LocalClock* clock_;
  bool grouped_;
};

// Today's blocks: separator, header, blank, the entries, and a blank after a
// readable folder; the columns after each name, TAB before each value; with
// totals a count line after a readable block's last entry.
class TextWriter final : public ListingWriter {
 public:
  explicit TextWriter(const WriterOptions& options)
      : values_(options.columns, options.clock, true), totals_(options.totals) {}

  void BeginFolder(std::wstring_view folder) override { Begin(folder); }
  void EndFolder(bool readable) override {
    // An unreadable folder's block closes with neither a count line nor the blank line.
    if (!readable) return;
    AddTotals();
    output_.AddBlank();
  }
  void BeginLoose(std::wstring_view folder) override { Begin(folder); }
  void EndLoose() override { AddTotals(); }

  void Entry(std::wstring_view shown, EntryKind kind, const EntryFacts& facts) override {
    line_.assign(shown);
    values_.Append(L'\t', kind, facts, line_);
    output_.Add(line_);
    // Counted whether or not totals or the size column are on; folders add no bytes.
    if (kind == EntryKind::kFile) {
      ++files_;
      bytes_ += facts.size;
    } else {
      ++folders_;
    }
  }

  base::LineList Finish() override { return std::exchange(output_, base::LineList{}); }

 private:
  void Begin(std::wstring_view folder) {
    AddBlockStart(output_, folder);
    // Each block starts from zero, so a count line covers its own block only.
    files_ = folders_ = bytes_ = 0;
  }
  // Two files of 1000 and 500 bytes and one folder give the counts 2 and 1 and a sum of 1500,
  // written grouped.
  void AddTotals() {
    if (!totals_) return;
    line_ = L"ファイル ";
    AppendDigits(files_, line_);
    line_ += L" 個、フォルダ ";
    AppendDigits(folders_, line_);
    line_ += L" 個、合計 ";
    AppendGrouped(bytes_, line_);
    line_ += L" バイト";
    output_.Add(line_);
  }

  ColumnValues values_;
  bool totals_;
  base::LineList output_;
  std::wstring line_;
  std::uint64_t files_ = 0, folders_ = 0, bytes_ = 0;
};

// One table: a line naming the columns, then a line per entry with its
// block's folder, its name and kind, and the values as plain digits.
class TableWriter final : public ListingWriter {
 public:
  // The delimiter and the function that appends a field are settled here, so Entry never has to
  // test the format again.
  explicit TableWriter(const WriterOptions& options)
      : values_(options.columns, options.clock, false),
        delimiter_(options.format == setting::ListingFormat::kCsv ? L',' : L'\t'),
        field_(options.format == setting::ListingFormat::kCsv ? AppendCsvField : AppendTsvField) {
    columnNames_ = L"フォルダ";
    columnNames_ += delimiter_;
    columnNames_ += L"名前";
    columnNames_ += delimiter_;
    columnNames_ += L"種類";
    const TableColumns& c = options.columns;
    // Same order as in ColumnValues::Append; changing one alone would put names over the wrong
    // values.
    const std::pair<bool, const wchar_t*> named[] = {{c.size, L"サイズ"},
                                                     {c.modified, L"更新日時"},
                                                     {c.created, L"作成日時"},
                                                     {c.attributes, L"属性"}};
    for (const auto& [on, name] : named) {
      if (!on) continue;
      columnNames_ += delimiter_;
      columnNames_ += name;
    }
  }

  // Only remembers the folder for the rows to come, so a block without entries leaves no trace in
  // the table.
  void BeginFolder(std::wstring_view folder) override { folder_.assign(folder); }
  void EndFolder(bool) override {}
  void BeginLoose(std::wstring_view folder) override { folder_.assign(folder); }
  void EndLoose() override {}

  void Entry(std::wstring_view shown, EntryKind kind, const EntryFacts& facts) override {
    // The column names go in just before the first row, and an empty output is the sign that they
    // are still due.
    if (output_.Empty()) output_.Add(columnNames_);
    line_.clear();
    // Folder and shown name go through field_ because their text comes from outside; the kind is
    // one of two fixed words and is appended directly.
    field_(folder_, line_);
    line_ += delimiter_;
    field_(shown, line_);
    line_ += delimiter_;
    line_ += kind == EntryKind::kFile ? L"ファイル" : L"フォルダ";
    values_.Append(delimiter_, kind, facts, line_);
    output_.Add(line_);
  }

  base::LineList Finish() override {
    // With no entry at all the table is still given its line of column names.
    if (output_.Empty()) output_.Add(columnNames_);
    return std::exchange(output_, base::LineList{});
  }

 private:
  ColumnValues values_;
  wchar_t delimiter_;
  void (*field_)(std::wstring_view, std::wstring&);
  std::wstring columnNames_;
  std::wstring folder_;
  base::LineList output_;
  std::wstring line_;
};

}  // namespace

std::unique_ptr<ListingWriter> MakeListingWriter(const WriterOptions& options) {
  // Every format other than kText gets the table, and there anything but kCsv is delimited by TAB.
  if (options.format == setting::ListingFormat::kText) return std::make_unique<TextWriter>(options);
  return std::make_unique<TableWriter>(options);
}

}  // namespace mirelon::listing
