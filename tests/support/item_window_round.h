// The window round every item module goes through, written once: a row's pick with the
// gestures around it, Save in one window and Load in another (or the same), Clear, and a
// seller's round from the gallery button to the preview page. An item family's window test
// gives its own table (ItemWindowRound) and instantiates the three tests with it:
//
//     INSTANTIATE_ITEM_WINDOW_ROUND(HotSaleList, Round());
//
// (or only some of them: ItemPickRoundTest, ItemSaveRoundTest, ItemGalleryRoundTest). Include
// this header in one file of a test program only: it defines the tests.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/item_module_test_support.h"

namespace vornel::itemtest {

using Choices = std::vector<std::pair<const char*, int>>;     // a combo and its item
using Counts = std::vector<std::pair<std::string, int>>;       // a text and how often the code holds it
using Replacements = std::vector<std::pair<std::string, std::string>>;

// A row's pick: its "读取" starts the row's timer at 300 ms, the first record of the edition's
// pick file (a record in another edition's file is never read) fills the row and sets it
// polling at 1000 ms; a record of five pieces fills nothing, and each tick writes the record
// again over a hand edit of the price. The
// fields of `others` are emptied by a double-click with the pick running on, one on the row's
// last field ends it; Ctrl alone with A selects `selectField` whole, Ctrl+Shift and Ctrl+Alt do
// not; each colour picker fills its field; Generate stops a running pick.
struct ItemPickRound {
    const char* window;
    int row;
    Text (*pickFile)();
    Text (*otherPickFile)();               // another edition's pick file
    std::vector<std::string> record;       // six values: title, link, picture, ID, price, sales
    int lines;                             // the record lines taken: 5 leaves the row's last field
    std::vector<std::string> others;
    const char* selectField;
    std::vector<std::pair<std::string, std::string>> colors;  // picker and field
    const char* gapTimer = nullptr;        // a gap timer that runs throughout (period 1)
};

// Save in `window` writes the fields ("值k" in field k) as keys 1..N of `savedName` (one more
// key reads as missing) and shows the saved notice; Load in `loadWindow`, after `choices`, runs
// the settings-load timer and brings back the file's values (each "值" read as "载入", so a Load
// into the saving window is seen too) from the settings reader's cache, which it deletes,
// leaving each combo on its last choice; Clear stops every timer, empties `cleared` in order, leaves `kept` and
// the combos, and deletes the picture pick file or not. Then, after `clearedChoices`, the
// generated code holds `clearedCounts`.
struct ItemSaveRound {
    const char* window;
    const char* loadWindow;
    DateTime when;
    const char* savedName;
    std::vector<std::string> fields;
    std::vector<std::string> cleared;      // empty: `fields`
    Choices choices;
    std::vector<std::pair<std::string, std::string>> kept = {};
    bool clearDeletesImagePick = true;
    const char* gapTimer = nullptr;
    Choices clearedChoices = {};
    Counts clearedCounts = {};
};

// The gallery's stand-ins leave the family's windows to it, each button opens its window and
// the first one's opens; Tutorial opens the forum page. A pick by `pickButton` from the item
// pick file, then `choices`, give the golden module with `replacements` (and, with `overlay`,
// that hover overlay's picture in every pop-up layer), holding `counts`; the preview page shows
// it.
struct ItemGalleryRound {
    std::vector<std::pair<int, const char*>> buttons;
    const char* tutorialPath;
    const char* pickButton;                // null: no pick
    std::vector<std::string> record;
    Choices choices;
    const char* golden;                    // the golden module's file beside the test
    Replacements replacements;
    int overlay = -1;
    Counts counts = {};
    StoreEdition edition = StoreEdition::Pro;
};

// Every edition's window, titled `title`, generates its golden module with the form's defaults
// (holding `counts`), which also goes into the edition's hidden preview holder; the basic
// golden is the professional one with `basicFromPro` (when given). Over the professional
// defaults every hover overlay item with each link target (or, without an overlay combo, the
// link target alone) writes its picture into the pop-up layers and "本窗口" turns every
// "_blank" into "_self"; the last choice's code holds `choiceCounts`.
struct ItemGoldenEdition {
    const char* window;
    StoreEdition edition;
    const char* golden;
};
struct ItemGenerationRound {
    const char* title;
    std::vector<ItemGoldenEdition> editions;
    Counts counts;
    Replacements basicFromPro;
    const char* overlayCombo;              // null: no hover overlay
    const char* linkCombo;
    Counts choiceCounts;
    const char* gapTimer = nullptr;        // a gap timer that runs in every edition (period 1)
};

struct ItemWindowRound {
    void (*registerFamily)();
    const char* testFile;                  // __FILE__ of the family's test: its goldens beside it
    std::vector<std::string> timers;       // every polling timer of the window
    std::vector<ItemPickRound> picks;      // each in a window of its own
    ItemSaveRound save;
    ItemGalleryRound gallery;
    // What the seller does in the gallery's window after the pick, before the choices.
    std::function<void(headless::Driver&, const ui::WindowRef&)> beforeGallery = {};
    ItemGenerationRound generation = {};
};

// A round is named by its test suite's family; its table prints as its first window.
inline void PrintTo(const ItemWindowRound& round, std::ostream* os) {
    *os << (round.save.window ? round.save.window : "round");
}

class ItemWindowRoundTest : public ItemWindowTest, public ::testing::WithParamInterface<ItemWindowRound> {
protected:
    ItemWindowRoundTest() : ItemWindowTest(GetParam().registerFamily), r_(GetParam()) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, r_.timers); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(r_.timers, timer, period); }
    std::vector<int> None() { return std::vector<int>(r_.timers.size(), 0); }
    void ExpectGapTimer(const ui::WindowRef& w, const char* timer) {
        if (timer) {
            EXPECT_EQ(w[timer].Period(), 1);
        }
    }

    void ExpectPick(const ItemPickRound& p) {
        SCOPED_TRACE(p.window);
        ui::WindowRef w = Open(p.window);
        EXPECT_EQ(Periods(w), None());
        ExpectGapTimer(w, p.gapTimer);
        const std::string timer = "时钟" + std::to_string(p.row);
        ASSERT_TRUE(d.Click(w["按钮" + std::to_string(6 + p.row)]));
        EXPECT_EQ(Periods(w), Only(timer, 300));
        ASSERT_TRUE(Write(p.pickFile(), Record(p.record)));
        ASSERT_TRUE(Write(p.otherPickFile(), Record({"别的版本的", "l", "p", "i", "1", "2"})));
        const Text last = d.Field(w[StandardItemField(p.row, ItemRole::Last)]);
        d.Advance(300);
        EXPECT_EQ(Periods(w), Only(timer, 1000));
        // Title, link, picture, ID, price, sales into title, picture, link, ID, price, sales.
        const ItemRole roles[] = {ItemRole::Title, ItemRole::Link, ItemRole::Picture, ItemRole::Id, ItemRole::Price, ItemRole::Last};
        for (int line = 0; line < p.lines; ++line)
            EXPECT_EQ(d.Field(w[StandardItemField(p.row, roles[line])]), T(p.record[line])) << line;
        if (p.lines < kItemRecordLines) {
            EXPECT_EQ(d.Field(w[StandardItemField(p.row, ItemRole::Last)]), last);
        }
        // A record with an empty sales value is five pieces ("编辑框888"): the row stays.
        ASSERT_TRUE(Write(p.pickFile(), Record({"新标题", "l", "p", "i", "1", ""})));
        d.Advance(1000);
        EXPECT_EQ(d.Field(w["编辑框888"]), T("5"));
        EXPECT_EQ(d.Field(w[StandardItemField(p.row, ItemRole::Title)]), T(p.record[0]));
        // The next tick writes the record again over a hand edit; an untaken field keeps its own.
        ASSERT_TRUE(Write(p.pickFile(), Record(p.record)));
        w[StandardItemField(p.row, ItemRole::Price)].SetText(T("1.00"));
        w[StandardItemField(p.row, ItemRole::Last)].SetText(T("200"));
        d.Advance(1000);
        EXPECT_EQ(d.Field(w[StandardItemField(p.row, ItemRole::Price)]), T(p.record[4]));
        EXPECT_EQ(d.Field(w[StandardItemField(p.row, ItemRole::Last)]), T(p.lines < kItemRecordLines ? "200" : p.record[5]));
        for (const std::string& other : p.others) {
            ASSERT_TRUE(d.DoubleClick(w[other]));
            EXPECT_EQ(d.Field(w[other]), Text());
            EXPECT_EQ(Periods(w), Only(timer, 1000)) << other;
        }
        ASSERT_TRUE(d.DoubleClick(w[StandardItemField(p.row, ItemRole::Last)]));
        EXPECT_EQ(Periods(w), None());
        for (const auto& [state, selects] : {std::pair<int, bool>{1, true}, {3, false}, {5, false}}) {
            w[p.selectField].SetSelectionLength(0);
            EXPECT_TRUE(d.PressKey(w[p.selectField], 65, state));
            EXPECT_EQ(w[p.selectField].SelectionLength() != 0, selects) << state;
        }
        for (const auto& [picker, field] : p.colors) {
            ASSERT_TRUE(d.PickColor(w[picker], 0x563412));
            EXPECT_EQ(d.Field(w[field]), T("#123456")) << picker;
        }
        ASSERT_TRUE(d.Click(w["按钮" + std::to_string(6 + p.row)]));
        Generate(w);
        EXPECT_EQ(Periods(w), None());
        ExpectGapTimer(w, p.gapTimer);
        d.Close(w);
    }

    const ItemWindowRound r_;
};
class ItemPickRoundTest : public ItemWindowRoundTest {};
class ItemSaveRoundTest : public ItemWindowRoundTest {};
class ItemGalleryRoundTest : public ItemWindowRoundTest {};
class ItemGenerationRoundTest : public ItemWindowRoundTest {};
// A family may take only some parts of the round.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ItemPickRoundTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ItemSaveRoundTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ItemGalleryRoundTest);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ItemGenerationRoundTest);

#define INSTANTIATE_ITEM_WINDOW_ROUND(family, round)                                                  \
    INSTANTIATE_TEST_SUITE_P(family, ItemPickRoundTest, ::testing::Values(round));                    \
    INSTANTIATE_TEST_SUITE_P(family, ItemSaveRoundTest, ::testing::Values(round));                    \
    INSTANTIATE_TEST_SUITE_P(family, ItemGalleryRoundTest, ::testing::Values(round))
// The generation tests of the round, with its `generation` table.
#define INSTANTIATE_ITEM_GENERATION_ROUND(family, round) \
    INSTANTIATE_TEST_SUITE_P(family, ItemGenerationRoundTest, ::testing::Values(round))

TEST_P(ItemPickRoundTest, APickFillsItsRowUntilAGestureOfItsRowStopsIt) {
    for (const ItemPickRound& p : r_.picks) ExpectPick(p);
}

TEST_P(ItemSaveRoundTest, SaveWritesEveryFieldThatLoadBringsBackAndClearEmpties) {
    const ItemSaveRound& s = r_.save;
    const DateTime when = s.when;
    SetClockForTests([when] { return when; });
    ui::WindowRef w = Open(s.window);
    for (std::size_t k = 0; k < s.fields.size(); ++k) w[s.fields[k]].SetText(T("值" + std::to_string(k + 1)));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(SavedFiles(), std::vector<Text>{T(s.savedName)});
    const int keys = static_cast<int>(s.fields.size());
    for (int key = 1; key <= keys; ++key) EXPECT_EQ(SavedValue(key), T("值" + std::to_string(key))) << key;
    EXPECT_EQ(SavedValue(keys + 1), T("<none>"));
    EXPECT_EQ(ModalCount(kSavedNotice), 1);

    ui::WindowRef other = std::string(s.loadWindow) == s.window ? w : Open(s.loadWindow);
    for (const auto& [combo, item] : s.choices) ASSERT_TRUE(d.Choose(other[combo], item));
    ASSERT_TRUE(d.Click(other["按钮6"]));
    EXPECT_EQ(Periods(other), Only("时钟16", 300));
    std::vector<std::string> values;
    for (int key = 1; key <= kSettingsRecordValues; ++key)
        values.push_back(ReplaceText(ReadIniValue(SettingsFolder() + T("\\") + T(s.savedName), T("软件数据"), ValueToText(key), Text()),
                                     T("值"), T("载入"))
                             .ToUtf8());
    values[keys] = "多余的行";  // lines after the last key are ignored
    ASSERT_TRUE(Write(SettingsCacheFile(), Cache(values)));
    d.Advance(300);
    for (std::size_t k = 0; k < s.fields.size(); ++k)
        EXPECT_EQ(d.Field(other[s.fields[k]]), T("载入" + std::to_string(k + 1))) << s.fields[k];
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    // Each combo keeps its last choice.
    std::map<std::string, int> chosen;
    for (const auto& [combo, item] : s.choices) chosen[combo] = item;
    for (const auto& [combo, item] : chosen) EXPECT_EQ(other[combo].CurrentItem(), item) << combo;
    EXPECT_EQ(Periods(other), Only("时钟16", 1000));

    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
    ASSERT_TRUE(d.Click(other["按钮2"]));
    EXPECT_EQ(Periods(other), None());
    ExpectGapTimer(other, s.gapTimer);
    for (const std::string& field : s.cleared.empty() ? s.fields : s.cleared) EXPECT_EQ(d.Field(other[field]), Text()) << field;
    for (const auto& [field, text] : s.kept) EXPECT_EQ(d.Field(other[field]), T(text)) << field;
    EXPECT_EQ(FileExists(ImagePickFile()), !s.clearDeletesImagePick);
    for (const auto& [combo, item] : chosen) EXPECT_EQ(other[combo].CurrentItem(), item) << combo;
    if (s.clearedCounts.empty()) return;
    for (const auto& [combo, item] : s.clearedChoices) ASSERT_TRUE(d.Choose(other[combo], item));
    const Text code = Generate(other);
    for (const auto& [text, times] : s.clearedCounts) EXPECT_EQ(Count(code, text.c_str()), times) << text;
}

TEST_P(ItemGalleryRoundTest, FromTheGalleryButtonToThePreviewPage) {
    const ItemGalleryRound& g = r_.gallery;
    ui::WindowRef w = OpenFromGallery(g.buttons, g.tutorialPath);
    ASSERT_TRUE(w.IsCreated());
    if (g.pickButton) {
        ASSERT_TRUE(d.Click(w[g.pickButton]));
        ASSERT_TRUE(Write(ItemPickFile(), Record(g.record)));
        d.Advance(300);
    }
    if (r_.beforeGallery) r_.beforeGallery(d, w);
    for (const auto& [combo, item] : g.choices) ASSERT_TRUE(d.Choose(w[combo], item));

    const Text code = Generate(w);
    Text expected = test::GoldenNextTo(r_.testFile, g.golden);
    for (const auto& [from, to] : g.replacements) expected = ReplaceText(expected, T(from), T(to));
    if (g.overlay >= 0)
        expected = ReplaceText(expected, T("background:url()\""), T("background:url(") + OverlayPicture(g.overlay) + T(")\""));
    EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());
    for (const auto& [text, times] : g.counts) EXPECT_EQ(Count(code, text.c_str()), times) << text;
    EXPECT_EQ(ui::FindWindow(Edition(g.edition).holder)["编辑框1"].Text(), code);
    EXPECT_EQ(Periods(w), None());
    // The preview page shows the table's pictures from copies beside it; the clipboard keeps
    // the addresses.
    EXPECT_NE(ShownInPreview(code), code);
    ExpectPreviewShows(w, code, g.edition);
    EXPECT_FALSE(d.OpenedUrls().empty());
}

TEST_P(ItemGenerationRoundTest, EveryEditionsDefaultsGiveTheModuleWrittenOutByHand) {
    const ItemGenerationRound& g = r_.generation;
    ASSERT_FALSE(g.editions.empty());
    for (const ItemGoldenEdition& e : g.editions) {
        SCOPED_TRACE(e.window);
        ui::WindowRef w = Open(e.window);
        EXPECT_EQ(w.Self().Text(), T(g.title));
        const Text code = Generate(w);
        EXPECT_EQ(code.ToUtf8(), test::GoldenNextTo(r_.testFile, e.golden).ToUtf8());
        EXPECT_EQ(ui::FindWindow(Edition(e.edition).holder)["编辑框1"].Text(), code);
        for (const auto& [text, times] : g.counts) EXPECT_EQ(Count(code, text.c_str()), times) << text;
        ExpectGapTimer(w, g.gapTimer);
        d.Close(w);
    }
    if (g.basicFromPro.empty()) return;
    Text pro = test::GoldenNextTo(r_.testFile, "pro_defaults.html");
    for (const auto& [from, to] : g.basicFromPro) pro = ReplaceText(pro, T(from), T(to));
    EXPECT_EQ(pro.ToUtf8(), test::GoldenNextTo(r_.testFile, "basic_defaults.html").ToUtf8());
}

TEST_P(ItemGenerationRoundTest, OverlayItemsAndLinkTargetsOverTheDefaults) {
    const ItemGenerationRound& g = r_.generation;
    ASSERT_FALSE(g.editions.empty());
    ui::WindowRef w = Open(g.editions.front().window);
    const Text golden = test::GoldenNextTo(r_.testFile, g.editions.front().golden);
    if (g.overlayCombo) {
        ExpectOverlayAndLinkChoices(w, golden, g.overlayCombo, g.linkCombo);
    } else {
        ASSERT_TRUE(d.Choose(w[g.linkCombo], 1));
        EXPECT_EQ(Generate(w).ToUtf8(), ReplaceText(golden, T("_blank"), T("_self")).ToUtf8());
    }
    EXPECT_EQ(Count(d.Clipboard(), "_blank"), 0);
    for (const auto& [text, times] : g.choiceCounts) EXPECT_EQ(Count(d.Clipboard(), text.c_str()), times) << text;
}

}  // namespace vornel::itemtest
