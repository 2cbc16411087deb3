// The buy-now list's window round on the virtual clock (item picks that keep the regular
// price, Save with its 52 keys, Load in another window of the family, Clear, the field
// gestures, a seller's round from the gallery button to the preview page), Load refusing another
// tool's settings, and its key order.
#include <string>
#include <vector>

#include "engine/settings_reader.h"
#include "generators/buynow_wide_lists/buynow_list/buynow_list.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace buynow_list;

// Periods and Only both work from this one list, so the vectors they return line up entry by entry
// and can be compared whole. A timer left out here would go unwatched by those checks.
const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟7", "时钟16"};

class BuyNowListWindowTest : public ItemWindowTest {
protected:
    BuyNowListWindowTest() : ItemWindowTest(RegisterBuyNowListWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    // The expected side of a Periods check. Comparing whole vectors shows that the named timer
    // runs at the given period and also that the other timers of the list stand still.
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
};

// Plain data for the shared window round and generation round, whose steps live in the support
// code. A changed caption, box number or form default of this tool has to be followed here.
ItemWindowRound Round() {
    std::vector<std::pair<std::string, std::string>> colors;
    // Eight pickers go with eight neighbouring fields, shifted by three: picker 1 with
    // NumberedField(4), picker 8 with NumberedField(11).
    for (int n = 1; n <= 8; ++n) colors.push_back({"颜色选择器" + std::to_string(n), NumberedField(n + 3)});
    // Several expected texts follow from inputs beside them. The save time 20:05:09 gives a name
    // ending in "20时5分9秒", without leading zeros. In the gallery part the picked price 99.00
    // replaces "RMB 1420.80" in the golden page, while "RMB 1500</strike>" must still be found
    // once, since a pick leaves the regular price alone. Designated initializers must keep the
    // order in which the struct declares its members.
    return {.registerFamily = RegisterBuyNowListWindows,
            .testFile = __FILE__,
            .timers = kTimers,
            .picks = {{.window = kTmallWindow,
                       .row = 5,
                       .pickFile = TmallItemPickFile,
                       .otherPickFile = ItemPickFile,
                       .record = {"采集宝贝五", "https://detail.tmall.com/item.htm?id=5", "https://img.example.com/5.jpg", "5", "66.00", "31"},
                       .lines = 5,
                       .others = {"编辑框24", "编辑框29", "编辑框1", "编辑框11", "编辑框53"},
                       .selectField = "编辑框52",
                       .colors = colors}},
            .save = {.window = kProWindow,
                     .loadWindow = kBasicWindow,
                     .when = {2026, 12, 27, 20, 5, 9},
                     .savedName = "专业立即购买软件数据2026年12月27日20时5分9秒.ini",
                     .fields = Table(StoreEdition::Pro).fields,
                     .cleared = {},
                     .choices = {{kOverlayCombo, 4}, {kLinkCombo, 1}}},
            .gallery = {.buttons = {{216, kProWindow}, {217, kTmallWindow}, {218, kBasicWindow}},
                        .tutorialPath = "/thread-46-1-1.html",
                        .pickButton = "按钮7",
                        .record = {"采集来的第一件宝贝", "https://item.taobao.com/item.htm?id=812345678901",
                                   "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg", "812345678901", "99.00", "7"},
                        .choices = {{kOverlayCombo, 2}},
                        .golden = "pro_defaults.html",
                        .replacements = {{"法式碎花连衣裙 收腰显瘦长裙 淡紫", "采集来的第一件宝贝"},
                                         {"https://img.alicdn.com/imgextra/i2/vornel/buy-now-form-1_!!0-item_pic.jpg",
                                          "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg"},
                                         {"https://item.taobao.com/item.htm?id=612547931282",
                                          "https://item.taobao.com/item.htm?id=812345678901"},
                                         {"RMB 1420.80", "RMB 99.00"}},
                        .overlay = 2,
                        .counts = {{"RMB 1500</strike>", 1}}},
            .generation = {.title = "【Vornel】立即购买列表",
                            .editions = {{kProWindow, StoreEdition::Pro, "pro_defaults.html"},
                                        {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"},
                                        {kBasicWindow, StoreEdition::Basic, "basic_defaults.html"}},
                            .counts = {{"background:url()\"", 7},
                                       {"<b style=\"font-size: 14px;color: #242424;\">RMB 1420.80</b>", 1},
                                       {"color: #140101;\">RMB 1500</strike>", 1}},
                            // The basic module is the professional one with its own class stem.
                            .basicFromPro = {{"list_xPC5wym", "list_xdzeS0P"}},
                            .overlayCombo = kOverlayCombo,
                            .linkCombo = kLinkCombo,
                            .choiceCounts = {{"_self", 28}, {"href=\"#\" target=\"_self\"", 7}, {OverlayPicture(5).ToUtf8(), 7}}}};
}

INSTANTIATE_ITEM_WINDOW_ROUND(BuyNowList, Round());
INSTANTIATE_ITEM_GENERATION_ROUND(BuyNowList, Round());

// "读取数据" takes the settings this tool saved, in any edition; another tool's settings are
// refused with a message, once, and the form keeps its values.
TEST_F(BuyNowListWindowTest, LoadTakesThisToolsSettingsOfAnyEditionAndRefusesAnotherTools) {
    // The settings files are written straight into this folder, so it has to exist before the
    // first write.
    ASSERT_TRUE(MakeDirectory(SettingsFolder()));
    const std::vector<std::pair<std::string, std::string>> files = {
        {"专业宽屏长图软件数据2026年12月1日", "长图"},  // another tool's
        {"天猫立即购买软件数据2026年12月2日", "天猫"},  // this tool's, another edition
    };
    for (const auto& [name, value] : files) {
        std::vector<std::pair<Text, Text>> keys;
        // Both files get the same section and the same 52 keys, so a refusal cannot come from a
        // missing key; they differ in name and value text alone. Key 1 of the second file holds
        // "天猫1", key 52 holds "天猫52".
        for (int k = 1; k <= 52; ++k) keys.emplace_back(ValueToText(k), T(value + std::to_string(k)));
        ASSERT_TRUE(WriteIniSection(SettingsFolder() + T("\\" + name + ".ini"), T("软件数据"), keys));
    }
    ui::WindowRef w = Open(kBasicWindow);
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    std::vector<Text> before;
    // Taken before the reader opens, so that the refused load can be compared with the values the
    // form really had.
    for (const std::string& f : fields) before.push_back(d.Field(w[f]));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    const ui::ControlRef list = d.Window(kSettingsReader)["超级列表框1"];
    ASSERT_EQ(list.RowCount(), 2);
    // Makes no assumption about the order in which the reader lists the files: if row 0 does not
    // carry the name, row 1 must. That conclusion holds only because the row count was just
    // asserted to be two.
    auto row = [&](const std::string& name) { return list.Cell(0, 1) == T(name) ? 0 : 1; };
    // Bound by reference, so the size checks further down see boxes that appear after this line.
    const auto& boxes = d.backend().messageBoxes();

    // The count before the load is the baseline: answering the box must add exactly one entry,
    // whatever was brought forward earlier.
    const std::size_t forward = d.backend().broughtForward().size();
    ASSERT_TRUE(d.DoubleClickRow(list, row(files[0].first)));
    d.Advance(300);
    // An assertion rather than an expectation, because back() on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.back().request.text, T("这不是本工具保存的数据，请选择本工具保存的数据文件"));
    // The box is the reader's, and once it is answered the reader is in front again.
    EXPECT_EQ(boxes.back().request.owner, kSettingsReader);
    ASSERT_EQ(d.backend().broughtForward().size(), forward + 1);
    EXPECT_EQ(d.backend().broughtForward().back(), kSettingsReader);
    for (std::size_t k = 0; k < fields.size(); ++k) EXPECT_EQ(d.Field(w[fields[k]]), before[k]) << fields[k];
    // A refused record is used up as well: its cache file is gone, just as after an accepted load.
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(Periods(w), Only("时钟16", 1000));
    // Two full periods of the 1000 ms timer, so a refusal repeated on a later tick would show up
    // as a second box.
    d.Advance(2000);
    EXPECT_EQ(boxes.size(), 1u);

    ASSERT_TRUE(d.DoubleClickRow(list, row(files[1].first)));
    // The timer now runs at 1000 ms, so the 300 ms step used for the first file would be too short
    // here.
    d.Advance(1000);
    for (std::size_t k = 0; k < fields.size(); ++k)
        EXPECT_EQ(d.Field(w[fields[k]]), T("天猫" + std::to_string(k + 1))) << fields[k];
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
}

TEST(BuyNowListFields, FiftyTwoKeysInControlOrder) {
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    // Stops the test before index 51 is read from a shorter list.
    ASSERT_EQ(fields.size(), 52u);
    EXPECT_EQ(fields[1], "编辑框2");
    // Index k is saved as key k + 1, so 编辑框4 is key 3 and 编辑框3 is not in that place. From here to
    // the last entry both the index and the box number rise by 49, from 2 to 51 and from 4 to 53.
    // Moving an entry would load existing files into the wrong boxes.
    EXPECT_EQ(fields[2], "编辑框4");
    EXPECT_EQ(fields[51], "编辑框53");
}

}  // namespace
}  // namespace vornel::itemtest
