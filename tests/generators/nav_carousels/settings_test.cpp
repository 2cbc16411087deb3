// Saving the fourteen fields of a window and loading them back through SettingsReader.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/settings_reader.h"
#include "nav_window_test_support.h"
#include "support/loopback_server.h"

namespace vornel::navtest {
namespace {

using test::LoopbackServer;

// The fourteen saved fields in key order.
const char* const kSaved[] = {"编辑框1",  "编辑框2",  "编辑框8",  "编辑框9",  "编辑框10", "编辑框11", "编辑框12",
                              "编辑框13", "编辑框14", "编辑框15", "编辑框16", "编辑框17", "编辑框18", "编辑框19"};

class NavSettingsTest : public NavWindowTest {
protected:
    ~NavSettingsTest() override { SetClockForTests({}); }
    static void At(const DateTime& when) {
        SetClockForTests([when] { return when; });
    }
    static Text SavedFile(const char* name) { return SettingsFolder() + T("\\") + T(name); }
};

TEST_F(NavSettingsTest, SaveWritesTheFourteenFieldsInKeyOrder) {
    At(DateTime{2024, 3, 5, 14, 5, 9});
    ui::WindowRef w = Open("DotCarouselPro");
    w["编辑框1"].SetText(T("1920"));
    w["编辑框2"].SetText(T("500"));
    const char* const values[] = {
        "https://img.example.com/一.jpg", "https://item.example.com/1",
        "https://img.example.com/2.jpg",  "",
        "https://img.example.com/3.jpg",  "https://item.example.com/3",
        "",                               "https://item.example.com/4",
        "https://img.example.com/5.jpg",  "https://item.example.com/5",
        "https://img.example.com/6.jpg",  "",
    };
    for (int i = 0; i < 12; ++i) w[kSaved[i + 2]].SetText(T(values[i]));
    // Neither the options nor the custom gap value nor the colours are saved.
    w["编辑框3"].SetText(T("15"));
    ASSERT_TRUE(d.Choose(w["组合框7"], 1));  // rows 4..6 hidden: saved all the same
    bool notice = false;
    d.WhenModal(kSavedNotice, [&](const ui::WindowRef& n) {
        notice = true;
        EXPECT_EQ(n["透明标签2"].Text(), T("Tessmark已为小主成功保存软件数据"));
    });
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_TRUE(notice);
    EXPECT_EQ(d.ReadFile(SavedFile("专业圆点轮播软件数据2024年3月5日14时5分9秒.ini")),
              T("[软件数据]\r\n"
                "1=1920\r\n"
                "2=500\r\n"
                "3=https://img.example.com/一.jpg\r\n"
                "4=https://item.example.com/1\r\n"
                "5=https://img.example.com/2.jpg\r\n"
                "6=\r\n"
                "7=https://img.example.com/3.jpg\r\n"
                "8=https://item.example.com/3\r\n"
                "9=\r\n"
                "10=https://item.example.com/4\r\n"
                "11=https://img.example.com/5.jpg\r\n"
                "12=https://item.example.com/5\r\n"
                "13=https://img.example.com/6.jpg\r\n"
                "14=\r\n")
                  .bytes());
    EXPECT_EQ(ListFolder(SettingsFolder() + T("\\*.*")).size(), 1u);
    // The save touches no timer and no field.
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
}

TEST_F(NavSettingsTest, EachWindowNamesItsFileWithItsEditionAndFamily) {
    struct Row {
        const char* id;
        const char* prefix;
    };
    // Written down from the prefix table.
    const Row rows[] = {
        {"DotCarouselPro", "专业圆点轮播"},       {"DotCarouselBasic", "基础圆点轮播"},
        {"DotCarouselTmall", "天猫圆点轮播"},     {"BarCarouselPro", "专业长方形轮播"},
        {"BarCarouselBasic", "基础长方形轮播"},   {"BarCarouselTmall", "天猫长方形轮播"},
        {"NumberCarouselPro", "专业数字轮播"},    {"NumberCarouselBasic", "基础数字轮播"},
        {"NumberCarouselTmall", "天猫数字轮播"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ui::WindowRef w = Open(r.id);
        At(DateTime{2024, 3, 5, 14, 0, 0});
        ASSERT_TRUE(d.Click(w["按钮5"]));
        EXPECT_TRUE(FileExists(SavedFile((std::string(r.prefix) + "软件数据2024年3月5日14时.ini").c_str())));
        // At midnight the name holds the date alone.
        At(DateTime{2024, 3, 6, 0, 0, 0});
        ASSERT_TRUE(d.Click(w["按钮5"]));
        EXPECT_TRUE(FileExists(SavedFile((std::string(r.prefix) + "软件数据2024年3月6日.ini").c_str())));
        d.Close(w);
    }
    EXPECT_EQ(ListFolder(SettingsFolder() + T("\\*.*")).size(), 18u);
    EXPECT_EQ(ModalCount(kSavedNotice), 18);
}

TEST_F(NavSettingsTest, TwoSavesInOneSecondShareTheirFile) {
    At(DateTime{2024, 12, 31, 23, 59, 59});
    ui::WindowRef w = Open("BarCarouselTmall");
    w["编辑框1"].SetText(T("990"));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    w["编辑框1"].SetText(T("1920"));
    w[NavLinkField(6)].SetText(Text());
    ASSERT_TRUE(d.Click(w["按钮5"]));
    const std::vector<Text> files = ListFolder(SettingsFolder() + T("\\*.*"));
    ASSERT_EQ(files, std::vector<Text>{T("天猫长方形轮播软件数据2024年12月31日23时59分59秒.ini")});
    const Text path = SavedFile("天猫长方形轮播软件数据2024年12月31日23时59分59秒.ini");
    EXPECT_EQ(ReadIniValue(path, T("软件数据"), T("1"), T("missing")), T("1920"));
    EXPECT_EQ(ReadIniValue(path, T("软件数据"), T("14"), T("missing")), Text());
    EXPECT_EQ(ReadIniValue(path, T("软件数据"), T("15"), T("missing")), T("missing"));
}

// The load through the reader: a file saved by one window fills another window's fields.
class NavLoadTest : public NavSettingsTest {
protected:
    void SetUp() override {
        // Picture 1 of the saved file answers only once the test lets it, so the loaded width
        // and height can be seen before its probe replaces them.
        server.server().Get("/held.bmp", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(heldMutex);
            heldCv.wait_for(lock, std::chrono::seconds(30), [this] { return released; });
            res.set_content(BmpHeader(750, 260), "image/bmp");
        });
        ASSERT_TRUE(server.Start());
    }
    // The held reply reads this fixture's members: it ends, and the server with it, before
    // they go.
    void TearDown() override {
        Release();
        server.Stop();
    }
    void Release() {
        {
            std::lock_guard<std::mutex> lock(heldMutex);
            released = true;
        }
        heldCv.notify_all();
    }
    // A saved file of another generator, written by hand: its keys 1..14 and a 15th.
    void WriteSavedFile(const char* name, const std::string& picture1, const char* link6) {
        ASSERT_TRUE(MakeDirectory(SettingsFolder()));
        ASSERT_TRUE(Write(SavedFile(name), T("[软件数据]\r\n1=1234\r\n2=432\r\n3=" + picture1 +
                                             "\r\n4=链接一\r\n5=图二\r\n6=链接二\r\n7=图三\r\n8=\r\n9=图四\r\n"
                                             "10=链接四\r\n11=图五\r\n12=链接五\r\n13=图六\r\n14=" +
                                             link6 + "\r\n15=not a field\r\n")));
    }
    std::mutex heldMutex;
    std::condition_variable heldCv;
    bool released = false;
    LoopbackServer server;
};

TEST_F(NavLoadTest, TheReaderFillsTheFieldsAndTheProbeThenMeasuresPictureOne) {
    WriteSavedFile("天猫数字轮播软件数据2024年3月5日.ini", server.Url("/held.bmp"), "链接六");
    ui::WindowRef w = Open("NumberCarouselTmall");
    ASSERT_TRUE(d.Choose(w["组合框7"], 0));  // rows 3..6 hidden: filled all the same
    ASSERT_TRUE(Write(SettingsCacheFile(), "stale"));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
    ui::WindowRef reader = d.Window(kSettingsReader);
    ASSERT_TRUE(reader.IsCreated());
    ASSERT_EQ(reader["超级列表框1"].RowCount(), 1);
    // No file chosen yet: the first tick finds nothing and fills nothing.
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框200"]), Text());
    EXPECT_EQ(d.Field(w["编辑框300"]), T("0"));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 1000));
    EXPECT_EQ(d.Field(w[NavLinkField(1)]), FormSamples(NavFamily::Number).shopAddress);

    ASSERT_TRUE(d.DoubleClickRow(reader["超级列表框1"], 0));
    ASSERT_TRUE(FileExists(SettingsCacheFile()));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框300"]), T("71"));
    const char* const expected[] = {"1234", "432", nullptr, "链接一", "图二", "链接二", "图三",
                                    "",     "图四", "链接四", "图五",  "链接五", "图六", "链接六"};
    for (int i = 0; i < 14; ++i) {
        const Text want = expected[i] ? T(expected[i]) : T(server.Url("/held.bmp"));
        EXPECT_EQ(d.Field(w[kSaved[i]]), want) << kSaved[i];
    }
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(w["组合框7"].CurrentItem(), 0);
    EXPECT_FALSE(w[NavLinkField(6)].Visible());
    // The load keeps polling.
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 1000));

    // The probe of the loaded picture 1 replaces the loaded size.
    Release();
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("750"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("260"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(750, 260));
}

TEST_F(NavLoadTest, ASecondChoiceFillsTheFieldsAgainAndAStoppedLoadLeavesTheCache) {
    WriteSavedFile("基础圆点轮播软件数据2024年1月1日.ini", "", "第一个");
    WriteSavedFile("基础圆点轮播软件数据2024年1月2日.ini", "", "第二个");
    ui::WindowRef w = Open("DotCarouselBasic");
    ASSERT_TRUE(d.Click(w["按钮6"]));
    ui::WindowRef reader = d.Window(kSettingsReader);
    ASSERT_EQ(reader["超级列表框1"].RowCount(), 2);
    const int first = reader["超级列表框1"].Cell(0, 1) == T("基础圆点轮播软件数据2024年1月1日") ? 0 : 1;
    ASSERT_TRUE(d.DoubleClickRow(reader["超级列表框1"], first));
    d.Advance(300);
    EXPECT_EQ(d.Field(w[NavLinkField(6)]), T("第一个"));
    ASSERT_TRUE(d.DoubleClickRow(reader["超级列表框1"], 1 - first));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w[NavLinkField(6)]), T("第二个"));
    // A damaged cache fills nothing and is deleted all the same.
    w[NavLinkField(6)].SetText(T("kept"));
    ASSERT_TRUE(Write(SettingsCacheFile(), "a\r\nb\r\n"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框300"]), T("2"));
    EXPECT_EQ(d.Field(w[NavLinkField(6)]), T("kept"));
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    // Generate before a choice stops the load: a file chosen afterwards stays in the cache.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    ASSERT_TRUE(d.DoubleClickRow(reader["超级列表框1"], first));
    d.Advance(3000);
    EXPECT_TRUE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(d.Field(w[NavLinkField(6)]), T("kept"));
    Settle();
}

TEST_F(NavLoadTest, APickButtonStopsAWaitingLoad) {
    WriteSavedFile("专业数字轮播软件数据2024年1月1日.ini", "", "六");
    ui::WindowRef w = Open("NumberCarouselPro");
    ASSERT_TRUE(d.Click(w["按钮6"]));
    ASSERT_TRUE(d.Click(w[NavPictureButton(2)]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟4", 300));
    ASSERT_TRUE(d.DoubleClickRow(d.Window(kSettingsReader)["超级列表框1"], 0));
    d.Advance(2000);
    EXPECT_EQ(d.Field(w[NavLinkField(6)]), FormSamples(NavFamily::Number).shopAddress);
    EXPECT_TRUE(FileExists(SettingsCacheFile()));
    Settle();
}

}  // namespace
}  // namespace vornel::navtest
