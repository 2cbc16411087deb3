// The six windows as they open, the poster count, the gestures, picks, Clear by edition,
// Save / Load, the tutorial, and Generate from the window's own template boxes.
#include "engine/preview.h"
#include "engine/settings_reader.h"
#include "platform/ui/resources.h"
#include "titled_snow_test_support.h"

namespace vornel::tstest {
namespace {

struct Edition {
    const char* id;
    PosterCarousel family;
    StoreEdition edition;
    const char* holder;
    const char* savePrefix;
    bool clearStopsTimers;
};

// Written down from the editions tables.
const Edition kEditions[] = {
    {"TitledCarouselPro", PosterCarousel::Titled, StoreEdition::Pro, "ProPreviewHolder", "专业带标题全屏轮播软件数据", true},
    {"TitledCarouselTmall", PosterCarousel::Titled, StoreEdition::Tmall, "TmallPreviewHolder", "天猫带标题全屏轮播软件数据", false},
    {"TitledCarouselBasic", PosterCarousel::Titled, StoreEdition::Basic, "BasicPreviewHolder", "基础带标题全屏轮播软件数据", true},
    {"SnowCarouselPro", PosterCarousel::Snow, StoreEdition::Pro, "ProPreviewHolder", "专业全屏下雪轮播软件数据", true},
    {"SnowCarouselTmall", PosterCarousel::Snow, StoreEdition::Tmall, "TmallPreviewHolder", "天猫全屏下雪轮播软件数据", true},
    {"SnowCarouselBasic", PosterCarousel::Snow, StoreEdition::Basic, "BasicPreviewHolder", "基础全屏下雪轮播软件数据", true},
};

bool Titled(const Edition& e) { return e.family == PosterCarousel::Titled; }

// The saved fields in key order.
std::vector<std::string> SavedFields(PosterCarousel family) {
    std::vector<std::string> f;
    if (family == PosterCarousel::Titled) {
        f = {"编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框6", "编辑框9", "编辑框10", "编辑框7", "编辑框8"};
        for (int n = 11; n <= 28; ++n) f.push_back("编辑框" + N(n));
    } else {
        f = {"编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框20", "编辑框6", "编辑框7"};
        for (int n = 8; n <= 19; ++n) f.push_back("编辑框" + N(n));
    }
    return f;
}

Text Resource(const std::string& name) {
    const Bytes* b = ui::FindResource(name);
    return b ? Text::FromBytes(*b) : Text();
}

Text ItemFileOf(const Edition& e) { return e.edition == StoreEdition::Tmall ? TmallItemPickFile() : ItemPickFile(); }

std::string Record(const std::string& link) { return "宝贝\r\n" + link + "\r\npic\r\n1\r\n2.00\r\n3"; }

class PosterWindowsTest : public PosterWindowTest {
protected:
    static Text SavedFile(const std::string& name) { return SettingsFolder() + T("\\") + T(name); }
};

TEST_F(PosterWindowsTest, ThePackagesHaveNoProblem) {
    EXPECT_EQ(CheckFamily(TitledCarouselFamily()), std::vector<std::string>{});
    EXPECT_EQ(CheckFamily(SnowCarouselFamily()), std::vector<std::string>{});
    EXPECT_EQ(PosterCarouselWindows().size(), 6u);
}

TEST_F(PosterWindowsTest, EachWindowOpensWithItsFormTemplatesAndRows) {
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(w.Self().Text(), T(Titled(e) ? "【Vornel】带标题全屏轮播" : "【Vornel】全屏下雪花轮播"));
        EXPECT_EQ(w.Self().Width(), 579);
        EXPECT_EQ(w.Self().Height(), Titled(e) ? 690 : 670);
        EXPECT_EQ(w["选择夹1"].Height(), 1104);
        for (int n = 2; n <= 6; ++n) {
            const std::string box = PosterTemplateBox(e.family, n);
            EXPECT_EQ(d.Field(w[box]), Resource(PosterTemplateResource(e.family, e.edition, n))) << n;
            EXPECT_FALSE(d.Field(w[box]).empty());
            EXPECT_FALSE(w[box].Visible());
        }
        const int shown = Titled(e) ? 4 : 3;
        for (int k = 1; k <= 6; ++k)
            for (const std::string& c : PosterRow(e.family, k)) EXPECT_EQ(w[c].Visible(), k <= shown) << c;
        EXPECT_EQ(w["组合框5"].CurrentItem(), shown - 2);
        EXPECT_EQ(w["组合框4"].CurrentItem(), 3);
        EXPECT_EQ(w["组合框6"].CurrentItem(), 1);
        EXPECT_EQ(w["组合框7"].CurrentItem(), 3);
        if (Titled(e)) {
            EXPECT_FALSE(w["编辑框8"].Enabled());
            EXPECT_EQ(d.Field(w["编辑框8"]), T("50%"));
            EXPECT_EQ(w["按钮19"].Left(), e.edition == StoreEdition::Tmall ? 71 : 70);
            EXPECT_EQ(w["按钮20"].Left(), e.edition == StoreEdition::Tmall ? 148 : 147);
        } else {
            EXPECT_EQ(w["组合框3"].CurrentItem(), 0);
        }
        EXPECT_EQ(w["时钟1"].Period(), 1);
        EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
        // Opening rewrote poster 1 (here the fixture's empty stand-in), whose probe wrote zeros.
        EXPECT_EQ(d.Field(w[PosterAddressField(e.family, 1)]), Text());
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
        d.Advance(1);
        EXPECT_FALSE(w["编辑框3"].Visible());
        d.Close(w);
    }
}

TEST_F(PosterWindowsTest, TheCountShowsRowsAndKeepsTheirTexts) {
    ui::WindowRef w = Open("TitledCarouselBasic");
    w[PosterTitleField(6)].SetText(T("第六"));
    ASSERT_TRUE(d.Choose(w["组合框5"], 4));
    for (int k = 1; k <= 6; ++k)
        for (const std::string& c : PosterRow(PosterCarousel::Titled, k)) EXPECT_TRUE(w[c].Visible()) << c;
    ASSERT_TRUE(d.Choose(w["组合框5"], 0));
    for (int k = 1; k <= 6; ++k)
        for (const std::string& c : PosterRow(PosterCarousel::Titled, k)) EXPECT_EQ(w[c].Visible(), k <= 2) << c;
    ASSERT_TRUE(d.Choose(w["组合框5"], 4));
    EXPECT_EQ(d.Field(w[PosterTitleField(6)]), T("第六"));
}

TEST_F(PosterWindowsTest, ClearDuringALinkPickStopsItButInTheTmallTitledWindow) {
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        const std::string link = PosterLinkField(e.family, 2);
        ASSERT_TRUE(d.Click(w[PosterLinkButton(2)]));
        ASSERT_TRUE(Write(ItemFileOf(e), Record("https://item.example.com/picked")));
        d.Advance(300);
        EXPECT_EQ(d.Field(w[link]), T("https://item.example.com/picked"));
        ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
        ASSERT_TRUE(d.Click(w["按钮7"]));
        EXPECT_FALSE(FileExists(ImagePickFile()));
        EXPECT_EQ(d.Field(w[link]), Text());
        if (e.clearStopsTimers) {
            EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
        } else {
            EXPECT_EQ(Periods(w), OnlyRunning(PosterLinkTimer(2), 1000));
        }
        d.Advance(1000);
        EXPECT_EQ(d.Field(w[link]), e.clearStopsTimers ? Text() : T("https://item.example.com/picked"));
        // Clear empties the window's boxes; the titled arrow top keeps its text.
        Settle();
        const int last = Titled(e) ? 28 : 20;
        for (int n = 3; n <= last; ++n) {
            if (n == 8 && Titled(e)) continue;
            if (!e.clearStopsTimers && "编辑框" + N(n) == link) continue;
            EXPECT_EQ(d.Field(w["编辑框" + N(n)]), Text()) << n;
        }
        if (Titled(e)) {
            EXPECT_EQ(d.Field(w["编辑框8"]), T("50%"));
        }
        // Generate stops every polling timer, in every edition.
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
        EXPECT_EQ(w["时钟1"].Period(), 1);
        d.Close(w);
    }
}

TEST_F(PosterWindowsTest, SaveWritesTheKeysInTheirOrderUnderTheEditionsName) {
    for (const Edition& e : kEditions) {
        ui::WindowRef w = Open(e.id);
        const std::vector<std::string> fields = SavedFields(e.family);
        for (std::size_t i = 0; i < fields.size(); ++i) w[fields[i]].SetText(T("值" + N(static_cast<int>(i) + 1)));
        SetClockForTests([] { return DateTime{2027, 1, 3, 9, 5, 0}; });
        ASSERT_TRUE(d.Click(w["按钮20"]));
        std::string expected = "[软件数据]\r\n";
        for (std::size_t i = 1; i <= fields.size(); ++i) expected += N(static_cast<int>(i)) + "=值" + N(static_cast<int>(i)) + "\r\n";
        EXPECT_EQ(U(Text::FromBytes(d.ReadFile(SavedFile(std::string(e.savePrefix) + "2027年1月3日9时5分.ini")))), expected)
            << e.id;
        d.Close(w);
    }
    EXPECT_EQ(SavedFields(PosterCarousel::Titled).size(), 27u);
    EXPECT_EQ(SavedFields(PosterCarousel::Snow).size(), 19u);
    EXPECT_EQ(ModalCount(kSavedNotice), 6);
}

TEST_F(PosterWindowsTest, LoadFillsTheSavedFieldsFromASeventyOnePieceCache) {
    for (const char* id : {"TitledCarouselTmall", "SnowCarouselPro"}) {
        const Edition& e = *std::find_if(std::begin(kEditions), std::end(kEditions),
                                         [&](const Edition& x) { return std::string(x.id) == id; });
        ui::WindowRef w = Open(id);
        ASSERT_TRUE(MakeDirectory(SettingsFolder()));
        ASSERT_TRUE(d.Click(w["按钮19"]));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
        EXPECT_TRUE(d.Window(kSettingsReader).IsCreated());
        std::string cache;
        for (int i = 1; i <= 71; ++i) cache += "v" + N(i) + "\r\n";
        ASSERT_TRUE(Write(SettingsCacheFile(), cache + "extra\r\n"));
        d.Advance(300);
        EXPECT_EQ(d.Field(w["编辑框300"]), T("72"));
        EXPECT_EQ(d.Field(w["编辑框4"]), SampleLeftArrow(e.family));
        ASSERT_TRUE(Write(SettingsCacheFile(), cache));
        d.Advance(1000);
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        const std::vector<std::string> fields = SavedFields(e.family);
        for (std::size_t i = 2; i < fields.size(); ++i)
            EXPECT_EQ(d.Field(w[fields[i]]), T("v" + N(static_cast<int>(i) + 1))) << fields[i];
        EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 1000));
        Settle();
        d.Close(w);
    }
}

TEST_F(PosterWindowsTest, GesturesColoursAndPicks) {
    ui::WindowRef w = Open("TitledCarouselPro");
    // The disabled arrow top has no gesture.
    d.DoubleClick(w["编辑框8"]);
    EXPECT_EQ(d.Field(w["编辑框8"]), T("50%"));
    // A title only empties; a link field also stops its pick.
    ASSERT_TRUE(d.Click(w[PosterAddressButton(3)]));
    ASSERT_TRUE(d.DoubleClick(w[PosterTitleField(1)]));
    EXPECT_EQ(d.Field(w[PosterTitleField(1)]), Text());
    EXPECT_EQ(Periods(w), OnlyRunning("时钟8", 300));
    ASSERT_TRUE(d.Click(w[PosterLinkButton(4)]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟11", 300));
    ASSERT_TRUE(d.DoubleClick(w[PosterLinkField(PosterCarousel::Titled, 4)]));
    EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
    // Ctrl+A selects all, Ctrl+Shift+A does not.
    const std::string title = PosterTitleField(2);
    w[title].SetSelectionLength(0);
    d.PressKey(w[title], 65, 3);
    EXPECT_EQ(w[title].SelectionLength(), 0);
    d.PressKey(w[title], 65, 1);
    EXPECT_NE(w[title].SelectionLength(), 0);
    // The pickers write upper-case colours.
    ASSERT_TRUE(d.PickColor(w["颜色选择器2"], 0xFFFFFF));
    EXPECT_EQ(d.Field(w["编辑框10"]), T("#FFFFFF"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x0000FF));
    EXPECT_EQ(d.Field(w["编辑框9"]), T("#FF0000"));
    ui::WindowRef snow = Open("SnowCarouselTmall");
    ASSERT_TRUE(d.PickColor(snow["颜色选择器1"], 0x0000FF));
    EXPECT_EQ(d.Field(snow["编辑框20"]), T("#FF0000"));
    // A picture pick of the snowfall's poster 6 follows the image pick file.
    ASSERT_TRUE(d.Choose(snow["组合框5"], 4));
    ASSERT_TRUE(d.Click(snow[PosterAddressButton(6)]));
    EXPECT_EQ(Periods(snow), OnlyRunning("时钟14", 300));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/six.jpg"));
    d.Advance(300);
    EXPECT_EQ(d.Field(snow["编辑框18"]), T("https://img.example.com/six.jpg"));
    Settle();
}

TEST_F(PosterWindowsTest, TutorialsAndGenerateFromTheWindowsBoxes) {
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        ASSERT_TRUE(d.Click(w["按钮3"]));
        EXPECT_EQ(d.OpenedUrls().back(),
                  std::string("https://forum.example.com") + (Titled(e) ? "/thread-56-1-1.html" : "/thread-57-1-1.html"));
        w[PosterAddressField(e.family, 1)].SetText(T(Poster(1)));
        w["编辑框1"].SetText(T("1920"));
        w["编辑框2"].SetText(T("600"));
        for (int n = 2; n <= 6; ++n) {
            ASSERT_TRUE(d.Choose(w["组合框5"], n - 2));
            ASSERT_TRUE(d.Click(w["按钮1"]));
            if (Titled(e)) {
                TitledForm form;
                form.fields[PosterAddressField(e.family, 1)] = Poster(1);
                form.combos["组合框5"] = n - 2;
                EXPECT_EQ(d.Clipboard(), GeneratePosterCarousel(e.family, e.edition, form.Values())) << n;
            } else {
                SnowForm form;
                form.fields[PosterAddressField(e.family, 1)] = Poster(1);
                form.combos["组合框5"] = n - 2;
                EXPECT_EQ(d.Clipboard(), GeneratePosterCarousel(e.family, e.edition, form.Values())) << n;
            }
            EXPECT_EQ(Count(d.Clipboard(), Poster(1)), Titled(e) ? 1 : 2);
            EXPECT_EQ(ui::FindWindow(e.holder)["编辑框1"].Text(), d.Clipboard());
        }
        Settle();
        d.Close(w);
    }
}

}  // namespace
}  // namespace vornel::tstest
