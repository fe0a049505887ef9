// The settings dialog without its window: what OK stores into its copy of
// the settings, and the layout table it is built from.
#include "ui/setting_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "ui/setting_form/layout.h"

namespace mirelon::ui {
namespace {

constexpr auto kSjis = setting::ListingEncoding::kShiftJis, kUtf8 = setting::ListingEncoding::kUtf8;
constexpr auto kFs = setting::ListingOrder::kFileSystem,
               kExplorer = setting::ListingOrder::kExplorer;

TEST(SettingEdits, EachOutputSettingIsStoredAndTheRestStaysAsOpened) {
  struct Case {
    setting::ListingEncoding encoding;
    setting::ListingOrder order;
    bool subfolders;
  } cases[] = {
      {kUtf8, kFs, false}, {kSjis, kExplorer, false}, {kSjis, kFs, true}, {kUtf8, kExplorer, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.encoding) * 4 + static_cast<int>(c.order) * 2 + c.subfolders);
    setting::TSetting opened{L"C:\\out", L"notepad.exe", false};
    opened.Include = L"*.txt";
    SettingEdits edits(opened);
    edits.Store(L"C:\\out", L"notepad.exe", false, c.encoding, c.order, c.subfolders);
    EXPECT_EQ(edits.FSetting.Folder, L"C:\\out");
    EXPECT_EQ(edits.FSetting.Encoding, c.encoding);
    EXPECT_EQ(edits.FSetting.Order, c.order);
    EXPECT_EQ(edits.FSetting.Subfolders, c.subfolders);
    EXPECT_TRUE(TableChoices::Of(edits.FSetting) == TableChoices::Of(opened));
  }
}

TEST(SettingEdits, StoresTheTextsExactlyAsTyped) {
  struct Case {
    const wchar_t* folder;
    const wchar_t* editor;
    bool clip;
  } cases[] = {
      {L"C:\\Out", L"notepad.exe", false},            // case matters
      {L"C:\\out  ", L"", false},                     // blanks kept, editor cleared
      {L"D:\\存在しない\\\\", L"notepad.exe", true},  // unchecked, delimiters kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.folder)));
    SettingEdits edits(setting::TSetting{L"C:\\out", L"notepad.exe", false});
    edits.Store(c.folder, c.editor, c.clip, kSjis, kFs, false);
    EXPECT_EQ(edits.FSetting.Folder, c.folder);
    EXPECT_EQ(edits.FSetting.Editor, c.editor);
    EXPECT_EQ(edits.FSetting.CopyClip, c.clip);
  }
}

// The table's settings of the pages 「項目」 and 「絞り込み」, all off and
// all on (every field differing).
const TableChoices kTableOff{};
const TableChoices kTableOn{
    setting::ListingFormat::kCsv,        true, true,           true,           true, true, true,
    setting::ListingKinds::kFoldersOnly, true, L"*.jpg;*.png", L"*.tmp;.git\\"};

setting::TSetting WithTable(const TableChoices& c) {
  setting::TSetting s{L"C:\\out", L"notepad.exe", false};
  s.Format = c.format, s.Size = c.size, s.Modified = c.modified, s.Created = c.created;
  s.Attributes = c.attributes, s.FullPath = c.fullPath, s.Totals = c.totals;
  s.Kinds = c.kinds, s.SkipHidden = c.skipHidden, s.Include = c.include, s.Exclude = c.exclude;
  return s;
}

TEST(SettingEdits, EachTableSettingChangedAloneIsStored) {
  using setting::ListingFormat, setting::ListingKinds;
  struct Change {
    const char* what;
    void (*apply)(TableChoices&);
  } changes[] = {
      {"format TSV", [](TableChoices& c) { c.format = ListingFormat::kTsv; }},
      {"format CSV", [](TableChoices& c) { c.format = ListingFormat::kCsv; }},
      {"format text", [](TableChoices& c) { c.format = ListingFormat::kText; }},
      {"size", [](TableChoices& c) { c.size = !c.size; }},
      {"modified", [](TableChoices& c) { c.modified = !c.modified; }},
      {"created", [](TableChoices& c) { c.created = !c.created; }},
      {"attributes", [](TableChoices& c) { c.attributes = !c.attributes; }},
      {"full path", [](TableChoices& c) { c.fullPath = !c.fullPath; }},
      {"totals", [](TableChoices& c) { c.totals = !c.totals; }},
      {"files only", [](TableChoices& c) { c.kinds = ListingKinds::kFilesOnly; }},
      {"folders only", [](TableChoices& c) { c.kinds = ListingKinds::kFoldersOnly; }},
      {"both", [](TableChoices& c) { c.kinds = ListingKinds::kBoth; }},
      {"hidden", [](TableChoices& c) { c.skipHidden = !c.skipHidden; }},
      // Texts as typed: blanks, case and an empty text kept.
      {"include", [](TableChoices& c) { c.include = L" *.JPG ; "; }},
      {"exclude", [](TableChoices& c) { c.exclude = c.exclude.empty() ? L"node_modules\\" : L""; }},
  };
  for (const TableChoices& start : {kTableOff, kTableOn}) {
    for (const Change& change : changes) {
      SCOPED_TRACE(std::string(change.what) + (start.size ? " from on" : " from off"));
      SettingEdits edits(WithTable(start));
      TableChoices now = start;
      change.apply(now);
      edits.StoreTable(now);
      EXPECT_TRUE(TableChoices::Of(edits.FSetting) == now);
      EXPECT_EQ(edits.FSetting.Include, now.include);
      EXPECT_EQ(edits.FSetting.Exclude, now.exclude);
      EXPECT_EQ(edits.FSetting.Folder, L"C:\\out");
    }
  }
}

TEST(SettingDialogLayout, RowsParentsAndTabOrderHoldTogether) {
  using namespace setting_form;
  std::set<std::wstring> names;
  for (int row = 0; row < kRows; ++row) {
    const form::ControlSpec& entry = kLayout[static_cast<std::size_t>(row)];
    EXPECT_TRUE(names.insert(entry.name).second) << "two rows named " << entry.name;
    // A parent comes before its children, and only containers are parents.
    if (entry.parent != kNoParent) {
      ASSERT_LT(entry.parent, row) << entry.name;
      const Kind parentKind = kLayout[static_cast<std::size_t>(entry.parent)].kind;
      EXPECT_TRUE(parentKind == Kind::Page || parentKind == Kind::GroupBox ||
                  (parentKind == Kind::PageControl && entry.kind == Kind::Page))
          << entry.name;
      // Inside the parent's area (pages fill the page control's).
      if (entry.kind != Kind::Page && parentKind == Kind::GroupBox) {
        const form::Rect& p = kLayout[static_cast<std::size_t>(entry.parent)].rect;
        EXPECT_LE(entry.rect.Right(), p.width) << entry.name;
        EXPECT_LE(entry.rect.Bottom(), p.height) << entry.name;
      }
    }
  }
  // Everything on the form fits its client area.
  for (const form::ControlSpec& entry : kLayout)
    if (entry.parent == kNoParent) {
      EXPECT_LE(entry.rect.Right(), kClientSize.width) << entry.name;
      EXPECT_LE(entry.rect.Bottom(), kClientSize.height) << entry.name;
    }
  const std::vector<int> order(kTabOrder.begin(), kTabOrder.end());
  EXPECT_EQ(order, (std::vector<int>{
                       PageControl1, Cclip,    Efolder,      BBTNfolder, Eeditor,     BBTNeditor,
                       RBshiftjis,   RButf8,   RBfilesystem, RBexplorer, Csubfolders, RBtext,
                       RBtsv,        RBcsv,    Csize,        Cmodified,  Ccreated,    Cattributes,
                       Cfullpath,    Ctotals,  RBboth,       RBfiles,    RBfolders,   Chidden,
                       Einclude,     Eexclude, BTNok,        BTNcancel}));
  // Every check box, radio button, button and edit is a stop.
  for (int row = 0; row < kRows; ++row) {
    const Kind kind = kLayout[static_cast<std::size_t>(row)].kind;
    if (kind == Kind::CheckBox || kind == Kind::RadioButton || kind == Kind::Button ||
        kind == Kind::PictureButton || kind == Kind::Edit) {
      EXPECT_NE(std::find(order.begin(), order.end(), row), order.end())
          << kLayout[static_cast<std::size_t>(row)].name;
    }
  }
  // Access keys: none twice on a page, and never O or C, which are OK's
  // and Cancel's on every page.
  std::map<int, std::set<wchar_t>> keysOfPage;
  for (int row = 0; row < kRows; ++row) {
    const form::ControlSpec& entry = kLayout[static_cast<std::size_t>(row)];
    const wchar_t key = form::AccessKeyOf(entry.text);
    if (key == 0 || entry.parent == kNoParent) continue;
    int page = entry.parent;
    while (kLayout[static_cast<std::size_t>(page)].kind != Kind::Page)
      page = kLayout[static_cast<std::size_t>(page)].parent;
    EXPECT_TRUE(key != L'O' && key != L'C') << entry.name;
    EXPECT_TRUE(keysOfPage[page].insert(key).second) << entry.name << " repeats its page's key";
  }
  // The pages in the order of their tabs, the output page between the two.
  std::vector<std::wstring> pages;
  for (const form::ControlSpec& entry : kLayout)
    if (entry.kind == Kind::Page) pages.emplace_back(entry.text);
  EXPECT_EQ(pages, (std::vector<std::wstring>{L"環境設定", L"出力", L"項目", L"絞り込み",
                                              L"バージョン情報"}));
  // Each pair of choices is one radio group, and the groups are apart.
  EXPECT_EQ(form::RadioGroupOf(kLayout, RButf8), (form::RowRange{RBshiftjis, RButf8 + 1}));
  EXPECT_EQ(form::RadioGroupOf(kLayout, RBfilesystem),
            (form::RowRange{RBfilesystem, RBexplorer + 1}));
  EXPECT_EQ(form::RadioGroupOf(kLayout, RBtsv), (form::RowRange{RBtext, RBcsv + 1}));
  EXPECT_EQ(form::RadioGroupOf(kLayout, RBboth), (form::RowRange{RBboth, RBfolders + 1}));
}

}  // namespace
}  // namespace mirelon::ui
