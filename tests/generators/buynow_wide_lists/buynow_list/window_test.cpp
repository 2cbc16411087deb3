// The buy-now list's data side on the virtual clock (item picks that keep the regular price,
// Save with its 52 keys, Load in another window of the family, Clear, the field gestures) and
// a seller's round from the gallery button to the preview page.
#include <string>
#include <vector>

#include "engine/option_maps.h"
#include "engine/settings_reader.h"
#include "generators/buynow_wide_lists/buynow_list/buynow_list.h"
#include "generators/qr_hover_items/item_module_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace buynow_list;

const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟7", "时钟16"};

class BuyNowListWindowTest : public ItemWindowTest {
protected:
    BuyNowListWindowTest() : ItemWindowTest(RegisterBuyNowListWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
};

TEST_F(BuyNowListWindowTest, APickFillsFiveFieldsKeepsTheRegularPriceAndOnlyItsRowsGesturesStopIt) {
    ui::WindowRef w = Open(kTmallWindow);
    EXPECT_EQ(Periods(w), std::vector<int>(8, 0));
    ASSERT_TRUE(d.Click(w["按钮11"]));
    EXPECT_EQ(Periods(w), Only("时钟5", 300));
    const std::vector<std::string> record = {"采集宝贝五", "https://detail.tmall.com/item.htm?id=5", "https://img.example.com/5.jpg",
                                             "5", "66.00", "31"};
    ASSERT_TRUE(Write(TmallItemPickFile(), Record(record)));
    ASSERT_TRUE(Write(ItemPickFile(), Record({"淘宝的", "l", "p", "i", "1", "2"})));  // not this edition's
    d.Advance(300);
    EXPECT_EQ(Periods(w), Only("时钟5", 1000));
    // Title, link, picture, ID, price into title, picture, link, ID, sale price; the regular
    // price keeps its text and the sales go nowhere.
    const int order[] = {0, 2, 1, 3, 4};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(36 + j)]), T(record[order[j]])) << j;
    EXPECT_EQ(d.Field(w["编辑框41"]), T("400"));
    // The next tick writes the record again over a hand edit, the regular price stays typed.
    w["编辑框40"].SetText(T("1.00"));
    w["编辑框41"].SetText(T("200"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框40"]), T("66.00"));
    EXPECT_EQ(d.Field(w["编辑框41"]), T("200"));
    // Fields of other rows and the module's fields leave item 5's timer running.
    for (const char* other : {"编辑框24", "编辑框29", "编辑框1", "编辑框11", "编辑框53"}) {
        ASSERT_TRUE(d.DoubleClick(w[other]));
        EXPECT_EQ(d.Field(w[other]), Text());
        EXPECT_EQ(Periods(w), Only("时钟5", 1000)) << other;
    }
    // The regular price is never picked, yet its double-click ends the row's pick.
    ASSERT_TRUE(d.DoubleClick(w["编辑框41"]));
    EXPECT_EQ(Periods(w), std::vector<int>(8, 0));
    // Ctrl alone with A selects all; Ctrl+Shift does not.
    for (const auto& [state, selects] : {std::pair<int, bool>{1, true}, {3, false}}) {
        w["编辑框52"].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w["编辑框52"], 65, state));
        EXPECT_EQ(w["编辑框52"].SelectionLength() != 0, selects) << state;
    }
    // Each colour picker fills the field three numbers above it.
    for (int n = 1; n <= 8; ++n) {
        ASSERT_TRUE(d.PickColor(w["颜色选择器" + std::to_string(n)], 0x563412));
        EXPECT_EQ(d.Field(w["编辑框" + std::to_string(n + 3)]), T("#123456")) << n;
    }
    // Generate stops a running pick.
    ASSERT_TRUE(d.Click(w["按钮13"]));
    Generate(w);
    EXPECT_EQ(Periods(w), std::vector<int>(8, 0));
}

TEST_F(BuyNowListWindowTest, SaveWritesFiftyTwoKeysThatLoadInAnotherWindowBringsBackLeavingTheCombos) {
    SetClockForTests([] { return DateTime{2026, 12, 27, 20, 5, 9}; });
    ui::WindowRef w = Open(kProWindow);
    const std::vector<std::string> fields = DataFields();
    ASSERT_EQ(fields.size(), 52u);
    EXPECT_EQ(fields[1], "编辑框2");
    EXPECT_EQ(fields[2], "编辑框4");
    EXPECT_EQ(fields[51], "编辑框53");
    for (std::size_t k = 0; k < fields.size(); ++k) w[fields[k]].SetText(T("值" + std::to_string(k + 1)));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(SavedFiles(), std::vector<Text>{T("专业立即购买软件数据2026年12月27日20时5分9秒.ini")});
    for (int key = 1; key <= 52; ++key) EXPECT_EQ(SavedValue(key), T("值" + std::to_string(key))) << key;
    EXPECT_EQ(SavedValue(53), T("<none>"));
    EXPECT_EQ(ModalCount(kSavedNotice), 1);
    const std::vector<Text> saved = SavedFiles();

    // The basic window takes the professional window's file through the settings reader.
    ui::WindowRef other = Open(kBasicWindow);
    ASSERT_TRUE(d.Choose(other[kOverlayCombo], 4));
    ASSERT_TRUE(d.Choose(other[kLinkCombo], 1));
    ASSERT_TRUE(d.Click(other["按钮6"]));
    EXPECT_EQ(Periods(other), Only("时钟16", 300));
    std::vector<std::string> values;
    for (int key = 1; key <= 71; ++key)
        values.push_back(ReadIniValue(SettingsFolder() + T("\\") + saved.front(), T("软件数据"), ValueToText(key), Text()).ToUtf8());
    ASSERT_TRUE(Write(SettingsCacheFile(), Cache(values)));
    d.Advance(300);
    for (std::size_t k = 0; k < fields.size(); ++k) EXPECT_EQ(d.Field(other[fields[k]]), T("值" + std::to_string(k + 1))) << fields[k];
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(other[kOverlayCombo].CurrentItem(), 4);
    EXPECT_EQ(other[kLinkCombo].CurrentItem(), 1);
    EXPECT_EQ(Periods(other), Only("时钟16", 1000));

    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
    ASSERT_TRUE(d.Click(other["按钮2"]));
    EXPECT_EQ(Periods(other), std::vector<int>(8, 0));
    for (const std::string& f : fields) EXPECT_EQ(d.Field(other[f]), Text()) << f;
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_EQ(other[kOverlayCombo].CurrentItem(), 4);
}

// "读取数据" takes the settings this tool saved, in any edition; another tool's settings are
// refused with a message, once, and the form keeps its values.
TEST_F(BuyNowListWindowTest, LoadTakesThisToolsSettingsOfAnyEditionAndRefusesAnotherTools) {
    ASSERT_TRUE(MakeDirectory(SettingsFolder()));
    const std::vector<std::pair<std::string, std::string>> files = {
        {"专业宽屏长图软件数据2026年12月1日", "长图"},  // another tool's
        {"天猫立即购买软件数据2026年12月2日", "天猫"},  // this tool's, another edition
    };
    for (const auto& [name, value] : files) {
        std::vector<std::pair<Text, Text>> keys;
        for (int k = 1; k <= 52; ++k) keys.emplace_back(ValueToText(k), T(value + std::to_string(k)));
        ASSERT_TRUE(WriteIniSection(SettingsFolder() + T("\\" + name + ".ini"), T("软件数据"), keys));
    }
    ui::WindowRef w = Open(kBasicWindow);
    const std::vector<std::string> fields = DataFields();
    std::vector<Text> before;
    for (const std::string& f : fields) before.push_back(d.Field(w[f]));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    const ui::ControlRef list = d.Window(kSettingsReader)["超级列表框1"];
    ASSERT_EQ(list.RowCount(), 2);
    auto row = [&](const std::string& name) { return list.Cell(0, 1) == T(name) ? 0 : 1; };
    const auto& boxes = d.backend().messageBoxes();

    ASSERT_TRUE(d.DoubleClickRow(list, row(files[0].first)));
    d.Advance(300);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().request.text, T("这不是本工具保存的数据，请选择本工具保存的数据文件"));
    for (std::size_t k = 0; k < fields.size(); ++k) EXPECT_EQ(d.Field(w[fields[k]]), before[k]) << fields[k];
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(Periods(w), Only("时钟16", 1000));
    d.Advance(2000);
    EXPECT_EQ(boxes.size(), 1u);

    ASSERT_TRUE(d.DoubleClickRow(list, row(files[1].first)));
    d.Advance(1000);
    for (std::size_t k = 0; k < fields.size(); ++k)
        EXPECT_EQ(d.Field(w[fields[k]]), T("天猫" + std::to_string(k + 1))) << fields[k];
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
}

TEST_F(BuyNowListWindowTest, FromTheGalleryButtonToThePreviewPage) {
    ui::WindowRef w = OpenFromGallery({{216, kProWindow}, {217, kTmallWindow}, {218, kBasicWindow}}, "/thread-46-1-1.html");
    ASSERT_TRUE(w.IsCreated());
    ASSERT_TRUE(d.Click(w["按钮7"]));
    const std::string link = "https://item.taobao.com/item.htm?id=812345678901";
    const std::string picture = "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg";
    ASSERT_TRUE(Write(ItemPickFile(), Record({"采集来的第一件宝贝", link, picture, "812345678901", "99.00", "7"})));
    d.Advance(300);
    ASSERT_TRUE(d.Choose(w[kOverlayCombo], 2));

    const Text code = Generate(w);
    Text expected = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {"法式碎花连衣裙 收腰显瘦长裙 淡紫", "采集来的第一件宝贝"},
             {"https://img.alicdn.com/imgextra/i2/vornel/buy-now-form-1_!!0-item_pic.jpg", picture},
             {"https://item.taobao.com/item.htm?id=612547931282", link},
             {"RMB 1420.80", "RMB 99.00"}})
        expected = ReplaceText(expected, T(from), T(to));
    expected = ReplaceText(expected, T("background:url()\""), T("background:url(") + OverlayPicture(2) + T(")\""));
    EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(Count(code, "RMB 1500</strike>"), 1);

    ExpectPreviewShows(w, code, StoreEdition::Pro);
}

}  // namespace
}  // namespace vornel::itemtest
