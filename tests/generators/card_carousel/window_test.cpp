// The card carousel windows: what opens, the item pages the count shows, the polling timers
// on the virtual clock, item picks, saved settings, clearing, gestures, colours, preview and
// tutorial.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

#include "card_test_support.h"
#include "engine/preview.h"

namespace vornel::cardtest {
namespace {

std::vector<bool> HiddenPages(const ui::WindowRef& w) {
    std::vector<bool> out;
    for (int k = 0; k < 10; ++k) out.push_back(w[card::kItemPages].PageHidden(k));
    return out;
}
std::vector<bool> FirstShown(int n) {
    std::vector<bool> out(10, true);
    for (int k = 0; k < n; ++k) out[k] = false;
    return out;
}
std::string Record(int k) {
    return "采集宝贝" + std::to_string(k) + "\r\nhttps://item.taobao.com/item.htm?id=80000000000" + std::to_string(k) +
           "\r\nhttps://img.alicdn.com/imgextra/i2/vornel/picked-" + std::to_string(k) + ".jpg\r\n80000000000" +
           std::to_string(k) + "\r\n" + std::to_string(k) + "9.90\r\n" + std::to_string(k) + "00";
}
// Shows item k's page, so that its controls take input.
void ShowItem(const ui::WindowRef& w, int item) { w[card::kItemPages].SetCurrentPage(item - 1); }
std::vector<Text> ItemTexts(const ui::WindowRef& w, int item) {
    std::vector<Text> out;
    for (int r = 0; r < 6; ++r) out.push_back(w[CardItemField(item, static_cast<CardRole>(r))].Text());
    return out;
}
std::vector<Text> RecordTexts(int k) {
    // Title, picture, link, id, price, sales: pieces 1, 3, 2, 4, 5, 6.
    const std::vector<Text> p = SplitText(T(Record(k)), T("\r\n"));
    return {p[0], p[2], p[1], p[3], p[4], p[5]};
}

class CardWindowsTest : public CardWindowTest {};

TEST_F(CardWindowsTest, EveryEditionOpensWithItsSizeDefaultsAndFivePages) {
    const int heights[] = {404, 410, 410};
    const int tabs[] = {376, 380, 380};
    int i = 0;
    for (const EditionCase& e : kEditions) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】5图卡盘轮播"));
        EXPECT_EQ(w.Self().Width(), 766);
        EXPECT_EQ(w.Self().Height(), heights[i]);
        EXPECT_EQ(w[card::kTab].Height(), tabs[i]);
        // The basic window holds the item group itself, at the place it has on the others' tab page.
        EXPECT_EQ(w[card::kPictureGroup].Top(), e.edition == StoreEdition::Basic ? 204 : 182);
        EXPECT_EQ(HiddenPages(w), FirstShown(5));
        EXPECT_EQ(w[card::kItemPages].CurrentPage(), 0);
        EXPECT_EQ(w[card::kCountCombo].CurrentItem(), 0);
        EXPECT_EQ(w[card::kEasingCombo].Text(), T("先快后慢+"));
        EXPECT_EQ(Periods(w), std::vector<int>(11, 0));
        EXPECT_EQ(d.Field(w["编辑框1"]), T("热卖宝贝"));
        // Four fields disagree with their pickers.
        EXPECT_EQ(d.Field(w["编辑框5"]), T("#666666"));
        EXPECT_EQ(w["颜色选择器4"].Color(), 0x525252u);
        EXPECT_EQ(w["颜色选择器5"].Color(), 0x0000B8u);
        EXPECT_EQ(w["颜色选择器6"].Color(), 0xD6D6D6u);
        EXPECT_EQ(w["颜色选择器8"].Color(), 0xFF6600u);
        EXPECT_EQ(d.Field(w["编辑框70"]), T("88.00"));
        EXPECT_EQ(d.Field(w["编辑框71"]), T("1345"));
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(w[CardPickButton(k)].Text(), T("读取"));
        d.Close(w);
        ++i;
    }
}

TEST_F(CardWindowsTest, TheCountShowsItsPagesAndAHiddenCurrentPageGivesWayToTheFirst) {
    ui::WindowRef w = Open("CardCarouselPro");
    const ui::ControlRef count = w[card::kCountCombo];
    ASSERT_TRUE(d.Choose(count, 5));
    EXPECT_EQ(HiddenPages(w), FirstShown(10));
    w["编辑框66"].SetText(T("第十件"));
    ASSERT_TRUE(d.Choose(count, 0));  // "10张" then "5张": 6..10 hidden, texts kept
    EXPECT_EQ(HiddenPages(w), FirstShown(5));
    EXPECT_EQ(d.Field(w["编辑框66"]), T("第十件"));
    ASSERT_TRUE(d.Choose(count, 5));
    w[card::kItemPages].SetCurrentPage(7);  // "图片8"
    ASSERT_TRUE(d.Choose(count, 1));        // "6张"
    EXPECT_EQ(HiddenPages(w), FirstShown(6));
    EXPECT_EQ(w[card::kItemPages].CurrentPage(), 0);
    ASSERT_TRUE(d.Choose(count, 2));  // "7张" with "图片3" current, then "9张"
    w[card::kItemPages].SetCurrentPage(2);
    ASSERT_TRUE(d.Choose(count, 4));
    EXPECT_EQ(HiddenPages(w), FirstShown(9));
    EXPECT_EQ(w[card::kItemPages].CurrentPage(), 2);
}

TEST_F(CardWindowsTest, AnItemPickFillsSixFieldsAndPollsThroughGenerateAndPreview) {
    for (const EditionCase& e : kEditions) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        const Text file = Edition(e.edition).itemPickFile;
        ASSERT_TRUE(Write(file, Record(9)));
        ShowItem(w, 3);
        ASSERT_TRUE(d.Click(w[CardPickButton(3)]));
        EXPECT_FALSE(FileExists(file));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟3", 300));
        ASSERT_TRUE(Write(file, Record(3)));
        d.Advance(300);
        EXPECT_EQ(ItemTexts(w, 3), RecordTexts(3));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟3", 1000));
        // Generate and Preview stop no timer.
        ASSERT_TRUE(d.Click(w[card::kGenerateButton]));
        ASSERT_TRUE(d.Click(w[card::kPreviewButton]));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟3", 1000));
        w[CardItemField(3, CardRole::Title)].SetText(T("手改"));
        d.Advance(1000);
        EXPECT_EQ(ItemTexts(w, 3), RecordTexts(3));
        // An incomplete record fills nothing; a trailing CRLF is taken.
        ASSERT_TRUE(Write(file, "a\r\nb\r\nc\r\nd\r\ne\r\n"));
        d.Advance(1000);
        EXPECT_EQ(ItemTexts(w, 3), RecordTexts(3));
        EXPECT_EQ(d.Field(w["编辑框888"]), T("5"));
        ASSERT_TRUE(Write(file, Record(4) + "\r\n"));
        d.Advance(1000);
        EXPECT_EQ(ItemTexts(w, 3), RecordTexts(4));
        // Another item's "读取" stops it; "读取数据" stops the item timers; an item's "读取"
        // stops "时钟11".
        ShowItem(w, 5);
        ASSERT_TRUE(d.Click(w[CardPickButton(5)]));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟5", 300));
        ASSERT_TRUE(d.Click(w[card::kLoadButton]));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟11", 300));
        ASSERT_TRUE(d.Choose(w[card::kCountCombo], 5));
        ShowItem(w, 10);
        ASSERT_TRUE(d.Click(w[CardPickButton(10)]));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟10", 300));
        // A double-click on one of item 10's fields stops its timer; on the title, nothing.
        ASSERT_TRUE(d.DoubleClick(w["编辑框1"]));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟10", 300));
        ASSERT_TRUE(d.DoubleClick(w["编辑框71"]));
        EXPECT_EQ(d.Field(w["编辑框71"]), Text());
        EXPECT_EQ(Periods(w), std::vector<int>(11, 0));
        d.Close(w);
    }
}

TEST_F(CardWindowsTest, EveryFieldsDoubleClickStopsItsOwnItemsTimer) {
    ui::WindowRef w = Open("CardCarouselBasic");
    ASSERT_TRUE(d.Choose(w[card::kCountCombo], 5));
    for (int n = 12; n <= 71; ++n) {
        const int item = (n - 12) / 6 + 1;
        ShowItem(w, item);
        ASSERT_TRUE(d.Click(w[CardPickButton(item)]));
        ASSERT_TRUE(d.DoubleClick(w[NumberedField(n)]));
        EXPECT_EQ(w[CardPickTimer(item)].Period(), 0) << n;
        EXPECT_EQ(d.Field(w[NumberedField(n)]), Text()) << n;
    }
}

TEST_F(CardWindowsTest, SaveWritesTheSeventyOneFieldsAndALoadFillsThemBack) {
    SetClockForTests([] { return DateTime{2024, 3, 5, 14, 7, 9}; });
    ui::WindowRef w = Open("CardCarouselPro");
    w["编辑框40"].SetText(T(""));
    ASSERT_TRUE(d.Click(w[card::kSaveButton]));
    const Text saved = SettingsFolder() + T("\\专业五图卡盘轮播软件数据2024年3月5日14时7分9秒.ini");
    ASSERT_TRUE(FileExists(saved));
    for (int k = 1; k <= 71; ++k)
        EXPECT_EQ(ReadIniValue(saved, T("软件数据"), ValueToText(k), T("missing")), w[NumberedField(k)].Text()) << k;
    EXPECT_EQ(ModalCount(kSavedNotice), 1);

    SetClockForTests([] { return DateTime{2024, 3, 5, 14, 0, 0}; });
    ui::WindowRef basic = Open("CardCarouselBasic");
    ASSERT_TRUE(d.Click(basic[card::kSaveButton]));
    EXPECT_TRUE(FileExists(SettingsFolder() + T("\\基础五图卡盘轮播软件数据2024年3月5日14时.ini")));

    // Load: a record of 71 values fills the fields, leaving the count and the pages.
    ASSERT_TRUE(d.Choose(w[card::kCountCombo], 5));
    ASSERT_TRUE(d.Click(w[card::kLoadButton]));
    Text record;
    for (int k = 1; k <= 71; ++k) record += T("值") + ValueToText(k) + T("\r\n");
    ASSERT_TRUE(Write(SettingsCacheFile(), record));
    d.Advance(300);
    for (int k = 1; k <= 71; ++k) EXPECT_EQ(d.Field(w[NumberedField(k)]), T("值") + ValueToText(k)) << k;
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(w[card::kCountCombo].CurrentItem(), 5);
    EXPECT_EQ(HiddenPages(w), FirstShown(10));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟11", 1000));
}

TEST_F(CardWindowsTest, ClearStopsEveryTimerEmptiesTheFieldsAndDeletesNoFile) {
    ui::WindowRef w = Open("CardCarouselTmall");
    ShowItem(w, 3);
    ASSERT_TRUE(d.Click(w[CardPickButton(3)]));
    ASSERT_TRUE(Write(TmallItemPickFile(), Record(3)));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/kept.jpg"));
    ASSERT_TRUE(d.Click(w[card::kClearButton]));
    EXPECT_EQ(Periods(w), std::vector<int>(11, 0));
    for (int k = 1; k <= 71; ++k) EXPECT_EQ(d.Field(w[NumberedField(k)]), Text()) << k;
    EXPECT_TRUE(FileExists(TmallItemPickFile()));
    EXPECT_TRUE(FileExists(ImagePickFile()));
    EXPECT_EQ(w["颜色选择器3"].Color(), 0x666666u);
    EXPECT_EQ(HiddenPages(w), FirstShown(5));
    d.Advance(1300);
    EXPECT_EQ(d.Field(w[CardItemField(3, CardRole::Title)]), Text());
}

TEST_F(CardWindowsTest, PickersWriteTheirFieldsAndCtrlASelectsAllOfEveryField) {
    ui::WindowRef w = Open("CardCarouselPro");
    ASSERT_TRUE(d.PickColor(w["颜色选择器4"], w["颜色选择器4"].Color()));
    EXPECT_EQ(d.Field(w["编辑框5"]), T("#525252"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器10"], 0x0005AB12));
    EXPECT_EQ(d.Field(w["编辑框11"]), T("#12AB05"));
    for (int k = 1; k <= 10; ++k) {
        ASSERT_TRUE(d.PickColor(w[CardColorPicker(k)], 0x000A0000 + static_cast<std::uint32_t>(k)));
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X000A", k);
        EXPECT_EQ(d.Field(w[CardColorField(k)]), T(hex)) << k;
    }
    ASSERT_TRUE(d.Choose(w[card::kCountCombo], 5));
    for (int n = 1; n <= 71; ++n) {
        if (n >= 12) ShowItem(w, (n - 12) / 6 + 1);
        const ui::ControlRef f = w[NumberedField(n)];
        f.SetText(T("全选的字"));
        f.SetSelectionLength(0);
        ASSERT_TRUE(d.PressKey(f, 65, 3));  // Ctrl+Shift+A
        EXPECT_EQ(f.SelectionLength(), 0) << n;
        ASSERT_TRUE(d.PressKey(f, 65, 1));
        EXPECT_EQ(f.SelectionLength(), 8) << n;
    }
}

TEST_F(CardWindowsTest, PreviewShowsTheEditionsLastCodeOnceAndTheTutorialOpensItsPage) {
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ui::WindowRef pro = Open("CardCarouselPro");
    ui::WindowRef basic = Open("CardCarouselBasic");
    ASSERT_TRUE(d.Click(pro[card::kGenerateButton]));
    const Text code = d.Clipboard();
    ASSERT_TRUE(d.Click(basic[card::kPreviewButton]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    ASSERT_TRUE(d.Click(pro[card::kClearButton]));
    ASSERT_TRUE(d.Click(pro[card::kPreviewButton]));
    const Bytes page = d.ReadFile(PreviewFilePath());
    // The page shows the samples in the code from their copies beside it.
    EXPECT_NE(Text::FromBytes(page).ToUtf8().find(LocaliseSamplePictures(code, GetSpecialFolder(kTempFolder)).ToUtf8()),
              std::string::npos);
    d.ProcessEvents();
    ASSERT_TRUE(d.Click(pro[card::kPreviewButton]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 2);
    ASSERT_TRUE(d.Click(basic[card::kTutorialButton]));
    ASSERT_FALSE(d.OpenedUrls().empty());
    EXPECT_EQ(d.OpenedUrls().back(), "https://forum.example.com/thread-33-1-2.html");
}

}  // namespace
}  // namespace vornel::cardtest
