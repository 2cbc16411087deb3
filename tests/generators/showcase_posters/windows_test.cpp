// The six windows as a seller meets them: opened with their samples measured, Generate with
// the defaults, Save and Load in key order, and a round from the gallery to the clipboard.
#include <string>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "showcase_test_support.h"

namespace vornel::showtest {
namespace {

struct Window {
    const char* id;
    // Selects the module: the expected code, default height, saved fields and button numbers in
    // the tests all follow from it.
    bool stage;
    StoreEdition edition;
    // The window whose 编辑框1 receives the generated code. A stage carousel and a running-image
    // poster of the same edition share one holder, so its text has to be checked before the next
    // window generates.
    const char* holder;
    // The start of the saved file's name; the date and time follow it directly.
    const char* savePrefix;
    int height;
};
// LoadFillsTheKeysAndTheProbeReplacesTheSizes picks entries 1 and 3 by position, to get one window
// of each module, so reordering the table changes what that test covers.
constexpr Window kWindows[] = {
    {"StageCarouselPro", true, StoreEdition::Pro, "ProPreviewHolder", "专业全屏展台轮播软件数据", 652},
    {"StageCarouselTmall", true, StoreEdition::Tmall, "TmallPreviewHolder", "天猫全屏展台轮播软件数据", 663},
    {"StageCarouselBasic", true, StoreEdition::Basic, "BasicPreviewHolder", "基础全屏展台轮播软件数据", 663},
    {"RunningImagePosterPro", false, StoreEdition::Pro, "ProPreviewHolder", "专业全屏奔跑图软件数据", 592},
    {"RunningImagePosterTmall", false, StoreEdition::Tmall, "TmallPreviewHolder", "天猫全屏奔跑图软件数据", 592},
    {"RunningImagePosterBasic", false, StoreEdition::Basic, "BasicPreviewHolder", "基础全屏奔跑图软件数据", 592},
};

// The saved fields in key order.
std::vector<std::string> Saved(const Window& w) {
    // The position in this list is the key number. For the stage carousel 编辑框7 comes before 5 and
    // 6, so key 3 is its background picture; for the poster key 3 is 编辑框4. 编辑框3 is in neither
    // list, and 编辑框18 is not saved either.
    std::vector<std::string> f = {"编辑框1", "编辑框2"};
    const std::vector<int> rest = w.stage ? std::vector<int>{7, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}
                                          : std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    for (int n : rest) f.push_back("编辑框" + std::to_string(n));
    return f;
}

class ShowcaseWindowsTest : public ShowcaseWindowTest {};

TEST_F(ShowcaseWindowsTest, EveryWindowOpensMeasuredAndGeneratesItsDefaults) {
    for (const Window& e : kWindows) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        EXPECT_EQ(w.Self().Text(), T(e.stage ? "【Vornel】全屏展台轮播" : "【Vornel】全屏海报+奔跑图"));
        EXPECT_EQ(w.Self().Height(), e.height);
        EXPECT_EQ(w["时钟1"].Period(), 1);
        // The opening sample is the program's own picture, of the template's size.
        EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T(e.stage ? "868" : "565"));
        EXPECT_FALSE(w["图片框1"].PictureBytes().empty());
        // Nothing is edited before Generate, so the code must consist of the measured size and the
        // window's own defaults.
        ASSERT_TRUE(d.Click(w["按钮1"]));
        const Text expected = e.stage ? StageCode(StageDefaults(e.edition)) : RunningCode(RunningDefaults(e.edition));
        EXPECT_EQ(d.Clipboard(), expected);
        EXPECT_EQ(ui::FindWindow(e.holder)["编辑框1"].Text(), expected);
        d.Close(w);
    }
    // Counted after the loop: one notice for each of the six windows.
    EXPECT_EQ(ModalCount(kGeneratedNotice), 6);
}

TEST_F(ShowcaseWindowsTest, SaveWritesTheKeysInOrderIntoOneFile) {
    for (const Window& e : kWindows) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        const std::vector<std::string> saved = Saved(e);
        ASSERT_EQ(saved.size(), e.stage ? 15u : 16u);
        // Every field gets a different value that names its key, so two swapped keys cannot go
        // unnoticed.
        for (std::size_t i = 0; i < saved.size(); ++i) w[saved[i]].SetText(T("值" + std::to_string(i + 1)));
        // A fixed clock makes the file name predictable. Month, day, hour, minute and second are
        // written without leading zeros: 2024年3月5日14时5分9秒.
        SetClockForTests([] { return DateTime{2024, 3, 5, 14, 5, 9}; });
        ASSERT_TRUE(d.Click(w[e.stage ? "按钮5" : "按钮13"]));
        std::string expected = "[软件数据]\r\n";
        for (std::size_t i = 1; i <= saved.size(); ++i)
            expected += std::to_string(i) + "=值" + std::to_string(i) + "\r\n";
        EXPECT_EQ(d.ReadFile(SettingsFolder() + T("\\") + T(std::string(e.savePrefix) + "2024年3月5日14时5分9秒.ini")),
                  T(expected).bytes());
        d.Close(w);
    }
    EXPECT_EQ(ModalCount(kSavedNotice), 6);
}

// Load fills the saved fields in key order and nothing else; the background or poster it
// loads is measured and its size replaces the loaded one.
TEST_F(ShowcaseWindowsTest, LoadFillsTheKeysAndTheProbeReplacesTheSizes) {
    for (const Window& e : {kWindows[1], kWindows[3]}) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        const std::vector<std::string> saved = Saved(e);
        // These choices and the 7 in 编辑框3 are set before loading, so that a Load which resets or
        // overwrites controls outside the saved list is noticed.
        ASSERT_TRUE(d.Choose(w["组合框2"], 2));
        ASSERT_TRUE(d.Choose(w["组合框1"], 1));
        w["编辑框3"].SetText(T("7"));
        const Text shadow = w["编辑框18"].Text();
        const Text picture = e.stage ? StageSample().background : RunningSample().poster;
        std::string cache;
        for (int i = 1; i <= 71; ++i) cache += (i == 3 ? picture.ToUtf8() : "v" + std::to_string(i)) + "\r\n";
        ASSERT_TRUE(MakeDirectory(SettingsFolder()));
        // The click comes before the cache file exists. The window takes the file up while time
        // advances and removes it afterwards, which the FileExists check confirms.
        ASSERT_TRUE(d.Click(w[e.stage ? "按钮6" : "按钮14"]));
        ASSERT_TRUE(Write(SettingsCacheFile(), cache));
        d.Advance(300);
        // Keys 1 and 2 were written first; the probe of key 3's picture has already replaced them.
        for (std::size_t i = 3; i <= saved.size(); ++i)
            EXPECT_EQ(d.Field(w[saved[i - 1]]), i == 3 ? picture : T("v" + std::to_string(i))) << saved[i - 1];
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        EXPECT_EQ(w["组合框2"].CurrentItem(), 2);
        EXPECT_EQ(w["组合框1"].CurrentItem(), 1);
        EXPECT_EQ(d.Field(w["编辑框3"]), T("7"));
        if (e.stage) {
            EXPECT_EQ(w["编辑框18"].Text(), shadow);
        }
        // The loaded "v1" and "v2" must not survive: once the picture is measured, the size fields
        // hold its real size, 1920 by 868 or 565.
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T(e.stage ? "868" : "565"));
        d.Close(w);
    }
}

TEST_F(ShowcaseWindowsTest, ClearEmptiesTheDataFieldsButTheShadowAndTheProbeWritesZero) {
    ui::WindowRef w = Open("StageCarouselPro");
    const Text shadow = w["编辑框18"].Text();
    ASSERT_TRUE(d.Click(w["按钮7"]));
    // Fields 1 and 2 are left out because they do not stay empty: measuring the emptied background
    // writes "0" into both, as checked after Settle.
    for (int n : {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
        EXPECT_EQ(d.Field(w["编辑框" + std::to_string(n)]), Text()) << n;
    EXPECT_EQ(w["编辑框18"].Text(), shadow);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_TRUE(w["图片框1"].PictureBytes().empty());
}

// --- From the gallery to the clipboard and the holder ------------------------------------------

class ShowcaseEndToEndTest : public ShowcaseWindowTest {
protected:
    void SetUp() override {
        const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
        // The placeholder registration returns the ids it covered. None of the six may be among
        // them, or the gallery would be tested against a placeholder instead of the real window.
        for (const Window& e : kWindows) EXPECT_EQ(std::count(standIns.begin(), standIns.end(), e.id), 0) << e.id;
    }
    ui::WindowRef FromGallery(int button, const char* id) {
        const gallery::CatalogueButton* b = gallery::FindButton(button);
        EXPECT_NE(b, nullptr);
        // googletest's ASSERT macros need a function returning void, so this one uses EXPECT and
        // guards the pointer itself.
        if (b) {
            EXPECT_EQ(b->target, id);
        }
        ui::WindowRef w = gallery::OpenTool(button);
        EXPECT_EQ(w.id(), id);
        Settle();
        return w;
    }
    // A pick record is six lines separated by CRLF, with the link on the second. The tests expect
    // that line alone to reach the link field.
    static std::string Record(const std::string& link) {
        return "展台宝贝\r\n" + link + "\r\nhttps://img.alicdn.com/imgextra/i1/vornel/item.jpg\r\n6021\r\n99.00\r\n15";
    }
};

TEST_F(ShowcaseEndToEndTest, StageCarouselFromTheProfessionalGallery) {
    ui::WindowRef w = FromGallery(121, "StageCarouselPro");
    // Slide 3 from the image library, link 3 from the collector's pick file.
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    // One library entry: four parts divided by "|", of which the third, the address, must arrive
    // in the slide field. The file has to be in place before the picker opens, as the test
    // double-clicks row 0 straight away.
    ASSERT_TRUE(Write(ImageLibraryFile(), T("[图片数据]\r\n1=270|500|https://img.example.com/three.jpg|三\r\n")));
    ASSERT_TRUE(d.Click(w["按钮14"]));
    ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 0));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框12"]), T("https://img.example.com/three.jpg"));
    ASSERT_TRUE(d.Click(w["按钮15"]));
    // The window polls for the pick file with this timer, so the file can be written after the
    // click. Once Generate has run, the period must be back at 0.
    EXPECT_EQ(w["时钟10"].Period(), 300);
    ASSERT_TRUE(Write(ItemPickFile(), T(Record("https://item.taobao.com/item.htm?id=3"))));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框13"]), T("https://item.taobao.com/item.htm?id=3"));
    ASSERT_TRUE(d.Choose(w["组合框2"], 1));
    ASSERT_TRUE(d.Choose(w["组合框8"], 1));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(w["时钟10"].Period(), 0);
    StageExpected e = StageDefaults(StoreEdition::Pro);
    e.slides[2] = "https://img.example.com/three.jpg";
    e.links[2] = "https://item.taobao.com/item.htm?id=3";
    // The two choices change three values. Moving the poster up by 20 px also shortens the outer
    // box, 868 - 20 = 848, while the inner height stays 868.
    e.outer = "848";
    e.top = "top:-20px";
    e.duration = "1.3";
    EXPECT_EQ(d.Clipboard(), StageCode(e));
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), StageCode(e));
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
}

TEST_F(ShowcaseEndToEndTest, RunningPosterFromTheProfessionalGalleryAndTmallPicks) {
    ui::WindowRef w = FromGallery(157, "RunningImagePosterPro");
    ASSERT_TRUE(d.Click(w["按钮9"]));  // band 2's link
    EXPECT_EQ(w["时钟7"].Period(), 300);
    ASSERT_TRUE(Write(ItemPickFile(), T(Record("https://item.taobao.com/item.htm?id=2"))));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框11"]), T("https://item.taobao.com/item.htm?id=2"));
    ASSERT_TRUE(d.Choose(w["组合框3"], 1));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    RunningExpected e = RunningDefaults(StoreEdition::Pro);
    e.bands[1].link = "https://item.taobao.com/item.htm?id=2";
    // The choice in 组合框3 switches the fireworks off by emptying both addresses; the two embed
    // elements stay in the code.
    e.fireworks = {"", ""};
    EXPECT_EQ(d.Clipboard(), RunningCode(e));
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), RunningCode(e));

    // The Tmall window reads the Tmall pick file only.
    ui::WindowRef t = FromGallery(159, "RunningImagePosterTmall");
    const Text before = d.Field(t["编辑框5"]);
    ASSERT_TRUE(d.Click(t["按钮5"]));
    // This record must be ignored, so the field is compared with the text it had before the click.
    ASSERT_TRUE(Write(ItemPickFile(), T(Record("https://item.taobao.com/item.htm?id=9"))));
    d.Advance(300);
    EXPECT_EQ(d.Field(t["编辑框5"]), before);
    // There is no second click: the wait begun by 按钮5 must outlast the ignored file and still
    // accept the Tmall one.
    ASSERT_TRUE(Write(TmallItemPickFile(), T(Record("https://detail.tmall.com/item.htm?id=9"))));
    d.Advance(1000);
    EXPECT_EQ(d.Field(t["编辑框5"]), T("https://detail.tmall.com/item.htm?id=9"));
}

}  // namespace
}  // namespace vornel::showtest
