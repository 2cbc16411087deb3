// The masked promotion's data side on the virtual clock (item picks of six lines, sales
// included, through the edition's exchange file; Save with its 45 keys, Load in another window
// of the family, Clear with and without the picture-pick file, the field gestures) and a
// seller's round from the gallery button to the preview page.
#include <string>
#include <vector>

#include "engine/option_maps.h"
#include "generators/masked_promotion/masked_promotion.h"
#include "generators/qr_hover_items/item_module_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace masked_promotion;

const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟16"};

class MaskedPromotionWindowTest : public ItemWindowTest {
protected:
    MaskedPromotionWindowTest() : ItemWindowTest(RegisterMaskedPromotionWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
};

TEST_F(MaskedPromotionWindowTest, APickFillsTheRowsSixFieldsUntilAGestureOfItsRowStopsIt) {
    ui::WindowRef w = Open(kTmallWindow);
    EXPECT_EQ(Periods(w), std::vector<int>(7, 0));
    EXPECT_EQ(d.Field(w["编辑框24"]), T("儿童上下床 实木高低床 松木色"));
    EXPECT_EQ(d.Field(w["编辑框26"]), T("https://item.taobao.com/item.htm?id=603495162738"));
    EXPECT_EQ(d.Field(w["编辑框29"]), T("8"));
    ASSERT_TRUE(d.Click(w["按钮1"]));  // a pick started earlier is stopped by Generate
    ASSERT_TRUE(d.Click(w["按钮9"]));
    EXPECT_EQ(Periods(w), Only("时钟3", 300));
    const std::vector<std::string> record = {"采集宝贝三", "https://detail.tmall.com/item.htm?id=3", "https://img.example.com/3.jpg",
                                             "3", "66.00", "31"};
    ASSERT_TRUE(Write(TmallItemPickFile(), Record(record)));
    ASSERT_TRUE(Write(ItemPickFile(), Record({"淘宝的", "l", "p", "i", "1", "2"})));  // not this edition's
    d.Advance(300);
    EXPECT_EQ(Periods(w), Only("时钟3", 1000));
    // Title, link, picture, ID, price, sales into title, picture, link, ID, price, sales.
    const int order[] = {0, 2, 1, 3, 4, 5};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(24 + j)]), T(record[order[j]])) << j;
    // The next tick writes the record again over a hand edit.
    w["编辑框29"].SetText(T("1"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框29"]), T("31"));
    // Picking item 1 stops item 3's pick; item 3 keeps what it last received.
    ASSERT_TRUE(d.Click(w["按钮7"]));
    EXPECT_EQ(Periods(w), Only("时钟1", 300));
    EXPECT_FALSE(FileExists(TmallItemPickFile()));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框24"]), T("采集宝贝三"));
    EXPECT_EQ(d.Field(w["编辑框12"]), T("现代简约真皮沙发 头层牛皮 深灰"));  // nothing to read
    // Fields of other rows and the module's fields leave item 1's timer running.
    for (const char* other : {"编辑框24", "编辑框1", "编辑框10", "编辑框47"}) {
        ASSERT_TRUE(d.DoubleClick(w[other]));
        EXPECT_EQ(d.Field(w[other]), Text());
        EXPECT_EQ(Periods(w), Only("时钟1", 1000)) << other;
    }
    ASSERT_TRUE(d.DoubleClick(w["编辑框17"]));  // the sales field of item 1
    EXPECT_EQ(Periods(w), std::vector<int>(7, 0));
    // Ctrl alone with A selects all; Ctrl+Shift does not.
    for (const auto& [state, selects] : {std::pair<int, bool>{1, true}, {3, false}}) {
        w["编辑框2"].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w["编辑框2"], 65, state));
        EXPECT_EQ(w["编辑框2"].SelectionLength() != 0, selects) << state;
    }
    // Each colour picker fills its field: "颜色选择器k" writes "编辑框<k + 3>".
    for (int n = 1; n <= 7; ++n) {
        ASSERT_TRUE(d.PickColor(w["颜色选择器" + std::to_string(n)], 0x563412));
        EXPECT_EQ(d.Field(w["编辑框" + std::to_string(n + 3)]), T("#123456")) << n;
    }
}

TEST_F(MaskedPromotionWindowTest, SaveWritesFortyFiveKeysThatLoadInAnotherWindowBringsBack) {
    SetClockForTests([] { return DateTime{2024, 3, 5, 14, 7, 9}; });
    ui::WindowRef w = Open(kProWindow);
    const std::vector<std::string> fields = DataFields();
    ASSERT_EQ(fields.size(), 45u);
    EXPECT_EQ(fields[1], "编辑框2");
    EXPECT_EQ(fields[2], "编辑框4");
    EXPECT_EQ(fields[8], "编辑框10");
    EXPECT_EQ(fields[9], "编辑框12");
    EXPECT_EQ(fields[44], "编辑框47");
    for (std::size_t k = 0; k < fields.size(); ++k) w[fields[k]].SetText(T("值" + std::to_string(k + 1)));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(SavedFiles(), std::vector<Text>{T("专业带遮罩宝贝软件数据2024年3月5日14时7分9秒.ini")});
    for (int key = 1; key <= 45; ++key) EXPECT_EQ(SavedValue(key), T("值" + std::to_string(key))) << key;
    EXPECT_EQ(SavedValue(46), T("<none>"));
    EXPECT_EQ(ModalCount(kSavedNotice), 1);
    const std::vector<Text> saved = SavedFiles();

    // The basic window takes the professional window's file through the settings reader.
    ui::WindowRef other = Open(kBasicWindow);
    ASSERT_TRUE(d.Choose(other[kOverlayCombo], 4));
    ASSERT_TRUE(d.Click(other["按钮6"]));
    EXPECT_EQ(Periods(other), Only("时钟16", 300));
    std::vector<std::string> values;
    for (int key = 1; key <= 71; ++key)
        values.push_back(ReadIniValue(SettingsFolder() + T("\\") + saved.front(), T("软件数据"), ValueToText(key), Text()).ToUtf8());
    values[45] = "第46行";  // lines after the 45th are ignored
    ASSERT_TRUE(Write(SettingsCacheFile(), Cache(values)));
    d.Advance(300);
    for (std::size_t k = 0; k < fields.size(); ++k) EXPECT_EQ(d.Field(other[fields[k]]), T("值" + std::to_string(k + 1))) << fields[k];
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(other[kOverlayCombo].CurrentItem(), 4);
    EXPECT_EQ(Periods(other), Only("时钟16", 1000));
}

TEST_F(MaskedPromotionWindowTest, ClearEmptiesTheFieldsAndOnlyTheProAndTmallWindowsDeleteThePicturePick) {
    const std::pair<const char*, bool> cases[] = {{kProWindow, true}, {kTmallWindow, true}, {kBasicWindow, false}};
    for (const auto& [id, deletes] : cases) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        ASSERT_TRUE(d.Choose(w[kLinkCombo], 1));
        ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
        ASSERT_TRUE(d.Click(w["按钮8"]));
        ASSERT_TRUE(d.Click(w["按钮2"]));
        EXPECT_EQ(Periods(w), std::vector<int>(7, 0));
        for (const std::string& f : DataFields()) EXPECT_EQ(d.Field(w[f]), Text()) << f;
        EXPECT_EQ(FileExists(ImagePickFile()), !deletes);
        EXPECT_EQ(w[kLinkCombo].CurrentItem(), 1);
        d.Close(w);
    }
}

TEST_F(MaskedPromotionWindowTest, FromTheGalleryButtonToThePreviewPage) {
    ui::WindowRef w = OpenFromGallery({{237, kProWindow}, {238, kTmallWindow}, {239, kBasicWindow}}, "/thread-53-1-1.html");
    ASSERT_TRUE(w.IsCreated());
    ASSERT_TRUE(d.Click(w["按钮12"]));
    const std::string link = "https://item.taobao.com/item.htm?id=812345678906";
    const std::string picture = "https://img.alicdn.com/imgextra/i1/vornel/picked-six.jpg";
    ASSERT_TRUE(Write(ItemPickFile(), Record({"采集来的第六件宝贝", link, picture, "812345678906", "99.00", "7"})));
    d.Advance(300);
    ASSERT_TRUE(d.Choose(w[kOverlayCombo], 3));

    const Text code = Generate(w);
    Text expected = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {"玄关鞋柜 超薄翻斗式 暖白", "采集来的第六件宝贝"},
             {"https://img.alicdn.com/imgextra/i1/vornel/masked-form-6_!!0-item_pic.jpg", picture},
             {"https://item.taobao.com/item.htm?id=636728495061", link},
             {"￥ 599.00", "￥ 99.00"}})
        expected = ReplaceText(expected, T(from), T(to));
    expected = ReplaceText(expected, T("background:url()\""), T("background:url(") + OverlayPicture(3) + T(")\""));
    EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());

    ExpectPreviewShows(w, code, StoreEdition::Pro);
}

}  // namespace
}  // namespace vornel::itemtest
