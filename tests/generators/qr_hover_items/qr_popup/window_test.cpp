// The QR pop-up item list's window round on the virtual clock (a row's pick and the gestures
// around it, Save, Load in another window, Clear, a seller's round from the gallery button
// "图形按钮225" to the preview page with "阳光泡泡" and "本窗口" chosen) and its own cases:
// item picks row by row, records of other lengths, the Tmall pick file, Save with its file
// names and key order.
#include <string>
#include <vector>

#include "generators/qr_hover_items/qr_popup/qr_popup.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace qr_popup;

// Timers 1 to 3 poll for rows 1 to 3 and timer 16 for Load. Periods and Only both answer in this
// order, so a new timer has to be added here to be watched at all.
const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟16"};

// Describes this family as data for the shared rounds: which window and row to pick into, what to
// save and where to load it, which buttons open the editions and what code to expect. Both
// instantiations below call it, so a change here reaches both.
ItemWindowRound Round() {
    std::vector<std::pair<std::string, std::string>> colors;
    // Picker 1 writes to field 4 and picker 8 to field 11, the eight fields between the QR
    // picture's field 3 and row 1's first field 12.
    for (int n = 1; n <= 8; ++n) colors.push_back({"颜色选择器" + std::to_string(n), NumberedField(n + 3)});
    // Designated initialisers must keep the order in which the struct declares its members. The
    // pick uses row 2 with fields of row 1, row 3 and the module as the others. Saving happens in
    // Pro and loading in Basic, which shows that the editions share one field numbering. The
    // gallery block lists the same swaps on the defaults' module as its pick and choices cause;
    // "_self" counts 9 because each of the three items has three link targets.
    return {.registerFamily = RegisterQrPopupItemsWindows,
            .testFile = __FILE__,
            .timers = kTimers,
            .picks = {{.window = kProWindow,
                      .row = 2,
                      .pickFile = ItemPickFile,
                      .otherPickFile = TmallItemPickFile,
                      .record = {"采集宝贝二", "https://item.taobao.com/item.htm?id=2", "https://img.example.com/2.jpg", "2", "88.00", "31"},
                      .lines = 6,
                      .others = {"编辑框13", "编辑框1", "编辑框29"},
                      .selectField = "编辑框2",
                      .colors = colors}},
            .save = {.window = kProWindow,
                     .loadWindow = kBasicWindow,
                     .when = {2026, 12, 15, 5, 7, 3},
                     .savedName = "专业弹出二维码软件数据2026年12月15日5时7分3秒.ini",
                     .fields = NumberedFields(1, kDataFields),
                     .cleared = {},
                     .choices = {{kOverlayCombo, 4}, {kLinkCombo, 1}}},
            .gallery = {.buttons = {{225, kProWindow}, {226, kTmallWindow}, {227, kBasicWindow}},
                        .tutorialPath = "/thread-49-1-1.html",
                        .pickButton = "按钮9",
                        .record = {"采集来的第三件宝贝", "https://item.taobao.com/item.htm?id=812345678903",
                                   "https://img.alicdn.com/imgextra/i1/vornel/picked-three.jpg_360x360.jpg", "812345678903",
                                   "128.00", "321"},
                        .choices = {{kOverlayCombo, 5}, {kLinkCombo, 1}},
                        .golden = "pro_defaults.html",
                        .replacements = {{"日式原木书架落地置物架 多层简易儿童绘本架 橡木色", "采集来的第三件宝贝"},
                                         {"https://img.alicdn.com/imgextra/i2/vornel/qr-popup-form-item-3_!!0-item_pic.jpg_360x360.jpg",
                                          "https://img.alicdn.com/imgextra/i1/vornel/picked-three.jpg_360x360.jpg"},
                                         {"https://item.taobao.com/item.htm?id=635051697243",
                                          "https://item.taobao.com/item.htm?id=812345678903"},
                                         {"1120.00", "128.00"},
                                         {">4</em>", ">321</em>"},
                                         {"_blank", "_self"}},
                        .overlay = 5},
            .generation = {.title = "【Vornel】弹出二维码",
                            .editions = {{kProWindow, StoreEdition::Pro, "pro_defaults.html"},
                                        {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"},
                                        {kBasicWindow, StoreEdition::Basic, "basic_defaults.html"}},
                            // Overlay item 0: every pop-up keeps an empty background.
                            .counts = {{"background:url()\"", 3}},
                            .basicFromPro = {},
                            .overlayCombo = kOverlayCombo,
                            .linkCombo = kLinkCombo,
                            .choiceCounts = {{"_self", 9}, {OverlayPicture(5).ToUtf8(), 3}}}};
}

INSTANTIATE_ITEM_WINDOW_ROUND(QrPopupItems, Round());
INSTANTIATE_ITEM_GENERATION_ROUND(QrPopupItems, Round());

// Covers what the shared round does not: picks in several rows, records of other lengths, Tmall's
// own file and the names of saved files.
class QrPopupWindowTest : public ItemWindowTest {
protected:
    QrPopupWindowTest() : ItemWindowTest(RegisterQrPopupItemsWindows) {}
    // One period per timer in the order of kTimers, with 0 for a stopped one.
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    // The vector expected when just this timer runs. Comparing it with Periods also proves that
    // the other three stand still.
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
    // Reads the six fields of one row. Rows start at 12, 18 and 24, so row 3 ends at 29, the last
    // field that is saved.
    std::vector<Text> Row(const ui::WindowRef& w, int first) {
        std::vector<Text> row;
        for (int n = first; n < first + 6; ++n) row.push_back(d.Field(w["编辑框" + std::to_string(n)]));
        return row;
    }
};

// One window goes through the whole sequence, and the checks depend on its order: row 1 takes a
// record, row 2 takes over the polling, refuses two records, accepts a third and is stopped by a
// double-click on itself.
TEST_F(QrPopupWindowTest, RowPicksFollowTheRecordAndOnlyTheirOwnRowsGesturesStopThem) {
    ui::WindowRef w = Open(kProWindow);
    EXPECT_EQ(Periods(w), std::vector<int>(4, 0));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    // A pick polls first after 300 and then every 1000, which is why later steps advance by 1000.
    EXPECT_EQ(Periods(w), Only("时钟1", 300));
    ASSERT_TRUE(Write(ItemPickFile(), Record({"采集宝贝一", "https://item.taobao.com/item.htm?id=1", "https://img.example.com/1.jpg",
                                              "1", "99.00", "7"})));
    d.Advance(300);
    EXPECT_EQ(Periods(w), Only("时钟1", 1000));
    // The form puts the picture before the link while the record has the link first, so the second
    // and third values change places on the way in.
    EXPECT_EQ(Row(w, 12), (std::vector<Text>{T("采集宝贝一"), T("https://img.example.com/1.jpg"),
                                             T("https://item.taobao.com/item.htm?id=1"), T("1"), T("99.00"), T("7")}));
    // This field shows how many pieces the last record was split into.
    EXPECT_EQ(d.Field(w["编辑框888"]), T("6"));
    // Row 2's "读取" while row 1 polls: the file goes, row 1 keeps what it took.
    ASSERT_TRUE(d.Click(w["按钮8"]));
    EXPECT_FALSE(FileExists(ItemPickFile()));
    EXPECT_EQ(Periods(w), Only("时钟2", 300));
    // Kept to compare with: with the file gone, the next tick must leave row 2 as it was.
    const std::vector<Text> row2 = Row(w, 18);
    d.Advance(300);
    EXPECT_EQ(Row(w, 18), row2);
    EXPECT_EQ(d.Field(w["编辑框12"]), T("采集宝贝一"));
    // Records of 5 and 7 pieces (an empty sales value; a title with a line break) fill nothing;
    // a record with an empty price fills it empty.
    const struct {
        std::vector<std::string> values;
        const char* pieces;
        bool taken;
    } records[] = {
        {{"无销量", "https://item.taobao.com/item.htm?id=5", "https://img.example.com/5.jpg", "5", "5.00", ""}, "5", false},
        {{"两行", "标题", "https://item.taobao.com/item.htm?id=7", "https://img.example.com/7.jpg", "7", "7.00", "7"}, "7", false},
        {{"无价格", "https://item.taobao.com/item.htm?id=6", "https://img.example.com/6.jpg", "6", "", "6"}, "6", true},
    };
    // The order of the cases matters. The two refused records come first, while field 18 still
    // holds its old title; after the accepted one that comparison would no longer hold. An empty
    // last value is not counted as a piece, an empty one in the middle is, so the missing price
    // still gives 6.
    for (const auto& r : records) {
        SCOPED_TRACE(r.pieces);
        ASSERT_TRUE(Write(ItemPickFile(), Record(r.values)));
        d.Advance(1000);
        EXPECT_EQ(d.Field(w["编辑框888"]), T(r.pieces));
        EXPECT_EQ(d.Field(w["编辑框18"]), r.taken ? T(r.values[0]) : row2[0]);
    }
    // Field 22 is 18 + 4, the price of row 2.
    EXPECT_EQ(d.Field(w["编辑框22"]), Text());
    // A double-click on row 1 (or a module field) leaves row 2's pick running; on row 2 it ends it.
    for (const char* other : {"编辑框13", "编辑框1", "编辑框29"}) {
        ASSERT_TRUE(d.DoubleClick(w[other]));
        // The double-click empties the field it hits, whether or not it stops a timer.
        EXPECT_EQ(d.Field(w[other]), Text());
        EXPECT_EQ(Periods(w), Only("时钟2", 1000)) << other;
    }
    // Field 23 is the last one of row 2, so the whole row counts as its own and not just the
    // title.
    ASSERT_TRUE(d.DoubleClick(w["编辑框23"]));
    EXPECT_EQ(Periods(w), std::vector<int>(4, 0));
}

// Both pick files get a record in turn while row 3 polls; only the second may arrive.
TEST_F(QrPopupWindowTest, TheTmallWindowReadsOnlyItsOwnPickFile) {
    ui::WindowRef w = Open(kTmallWindow);
    const Text before = d.Field(w["编辑框24"]);
    ASSERT_TRUE(d.Click(w["按钮9"]));
    ASSERT_TRUE(Write(ItemPickFile(), Record({"淘宝的", "https://item.taobao.com/item.htm?id=2", "p", "2", "2", "2"})));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框24"]), before);
    // The first tick is spent on the wrong file, so this record waits for the next one, 1000
    // later.
    ASSERT_TRUE(Write(TmallItemPickFile(), Record({"天猫的", "https://detail.tmall.com/item.htm?id=3", "p", "3", "3", "3"})));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框24"]), T("天猫的"));
    // Row 3 starts at 24, which puts its link at 26.
    EXPECT_EQ(d.Field(w["编辑框26"]), T("https://detail.tmall.com/item.htm?id=3"));
}

TEST_F(QrPopupWindowTest, SavesAreNamedByTheirTimeAndHoldTwentyNineKeysThatLoadBringsBack) {
    ui::WindowRef w = Open(kProWindow);
    // Zero parts at the end of the time are left out of the name and nothing is padded: 5:07:03
    // gives 5时7分3秒, 5:07:00 stops at 分, 5:00:00 at 时, and midnight leaves the date alone.
    const struct {
        DateTime when;
        const char* name;
    } saves[] = {
        {{2026, 12, 15, 5, 7, 3}, "专业弹出二维码软件数据2026年12月15日5时7分3秒.ini"},
        {{2026, 12, 15, 5, 7, 0}, "专业弹出二维码软件数据2026年12月15日5时7分.ini"},
        {{2026, 12, 15, 5, 0, 0}, "专业弹出二维码软件数据2026年12月15日5时.ini"},
        {{2026, 12, 15, 0, 0, 0}, "专业弹出二维码软件数据2026年12月15日.ini"},
    };
    // A different text in each field shows up any key that takes its value from the wrong one.
    for (int n = 1; n <= kDataFields; ++n) w["编辑框" + std::to_string(n)].SetText(T("值" + std::to_string(n)));
    w["编辑框7"].SetText(Text());  // an empty field gives an empty value
    w["编辑框1"].SetText(T("第一行\r\n第二行"));  // what a load gives back: the first line
    for (const auto& s : saves) {
        // Copied so that the clock's lambda owns its time and does not refer to the loop's
        // variable.
        const DateTime when = s.when;
        SetClockForTests([when] { return when; });
        ASSERT_TRUE(d.Click(w["按钮5"]));
        const Text path = SettingsFolder() + T("\\") + T(s.name);
        ASSERT_TRUE(FileExists(path)) << s.name;
        EXPECT_EQ(ReadIniValue(path, T("软件数据"), T("1"), T("<none>")), T("第一行"));
        EXPECT_EQ(ReadIniValue(path, T("软件数据"), T("7"), T("<none>")), Text());
        EXPECT_EQ(ReadIniValue(path, T("软件数据"), T("29"), T("<none>")), T("值29"));
        EXPECT_EQ(ReadIniValue(path, T("软件数据"), T("30"), T("<none>")), T("<none>"));
    }
    // Four files from four saves: no name was used twice.
    EXPECT_EQ(SavedFiles().size(), 4u);
    EXPECT_EQ(ModalCount(kSavedNotice), 4);
    // Load: the cache's lines 1..29 into "编辑框1".."编辑框29", deleted on every tick.
    ASSERT_TRUE(d.Click(w["按钮7"]));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_EQ(Periods(w), Only("时钟16", 300));
    std::vector<std::string> values;
    // One value more than there are fields, so the cache may be longer than the form.
    for (int k = 1; k <= 30; ++k) values.push_back("载入" + std::to_string(k));
    ASSERT_TRUE(Write(SettingsCacheFile(), Cache(values)));
    d.Advance(300);
    // Load keeps polling after it has filled the fields, so the timer is still there for Clear to
    // stop.
    EXPECT_EQ(Periods(w), Only("时钟16", 1000));
    for (int k = 1; k <= kDataFields; ++k) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(k)]), T(values[k - 1])) << k;
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(d.Field(w["编辑框300"]), T("71"));
    // Clear: every timer stopped, the 29 fields empty, the picture pick file gone.
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(Periods(w), std::vector<int>(4, 0));
    for (int k = 1; k <= kDataFields; ++k) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(k)]), Text()) << k;
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_EQ(w[kLinkCombo].CurrentItem(), 0);
}

}  // namespace
}  // namespace vornel::itemtest
