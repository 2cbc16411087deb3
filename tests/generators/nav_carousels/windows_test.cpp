// The nine windows as they open, the slide-count choice, the gap field, the tutorial, the
// preview and Clear.
#include <set>

#include "engine/preview.h"
#include "nav_test_support.h"
#include "nav_window_test_support.h"

namespace vornel::navtest {
namespace {

struct Expected {
    const char* id;
    const char* title;
    const char* page;
    const char* tutorial;
    const char* holder;
    const char* templates;  // the resource stem of its five templates
    int linkLabelLeft;
    int linkFieldLeft;
};

// Written down from the window table.
const Expected kExpected[] = {
    {"DotCarouselPro", "【Vornel】圆点轮播代码生成", "圆点轮播", "/thread-35-1-1.html", "ProPreviewHolder", "dot_", 279, 322},
    {"DotCarouselBasic", "【Vornel】圆点轮播代码生成", "圆点轮播", "/thread-35-1-1.html", "BasicPreviewHolder", "dot_", 279,
     322},
    {"DotCarouselTmall", "【Vornel】圆点轮播代码生成", "圆点轮播", "/thread-35-1-1.html", "TmallPreviewHolder", "dot_tmall_",
     279, 322},
    {"BarCarouselPro", "【Vornel】长方形轮播代码生成", "长方形轮播", "/thread-36-1-2.html", "ProPreviewHolder", "bar_", 279,
     322},
    {"BarCarouselBasic", "【Vornel】长方形轮播代码生成", "长方形轮播", "/thread-36-1-2.html", "BasicPreviewHolder", "bar_",
     279, 322},
    {"BarCarouselTmall", "【Vornel】长方形轮播代码生成", "长方形轮播", "/thread-36-1-2.html", "TmallPreviewHolder", "bar_",
     279, 322},
    {"NumberCarouselPro", "【Vornel】数字轮播代码生成", "数字轮播", "/thread-37-1-2.html", "ProPreviewHolder", "number_", 276,
     319},
    {"NumberCarouselBasic", "【Vornel】数字轮播代码生成", "数字轮播", "/thread-37-1-2.html", "BasicPreviewHolder", "number_",
     276, 319},
    {"NumberCarouselTmall", "【Vornel】数字轮播代码生成", "数字轮播", "/thread-37-1-2.html", "TmallPreviewHolder", "number_",
     276, 319},
};

Text Resource(const std::string& name) {
    const Bytes* b = ui::FindResource(name);
    return b ? Text::FromBytes(*b) : Text();
}

using NavWindowsTest = NavWindowTest;

TEST_F(NavWindowsTest, EachWindowOpensWithWhatItsFamilyAndEditionFix) {
    ASSERT_EQ(NavCarouselWindows().size(), std::size(kExpected));
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.id);
        const NavWindowInfo* info = FindNavCarouselWindow(e.id);
        ASSERT_NE(info, nullptr);
        ui::WindowRef w = Open(e.id);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(w.Self().Text(), T(e.title));
        EXPECT_EQ(w["选择夹1"].Get("Pages").AsList(), ui::TextList{T(e.page)});
        EXPECT_EQ(Edition(info->edition).holder, e.holder);
        // The five templates, for 2..6 slides.
        for (int n = 2; n <= 6; ++n) {
            const Text expected = Resource("templates/nav_carousels/" + std::string(e.templates) + std::to_string(n) + ".html");
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(d.Field(w["编辑框" + std::to_string(18 + n)]), expected) << n;
            EXPECT_FALSE(w["编辑框" + std::to_string(18 + n)].Visible());
        }
        // The family's samples: rows 2..6 and every link from the form, picture 1 written at
        // opening (here the tests' empty address).
        const NavFormSamples& samples = FormSamples(info->family);
        EXPECT_EQ(d.Field(w["编辑框8"]), Text());
        for (int k = 2; k <= 6; ++k) EXPECT_EQ(d.Field(w[NavPictureField(k)]), samples.pictures[k - 1]) << k;
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(d.Field(w[NavLinkField(k)]), samples.shopAddress) << k;
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(w[NavLinkLabel(k)].Left(), e.linkLabelLeft);
            EXPECT_EQ(w[NavLinkField(k)].Left(), e.linkFieldLeft);
            EXPECT_EQ(w[NavPictureField(k)].Left(), 48);
            EXPECT_EQ(w[NavPictureLabel(k)].Text(), T("图片" + std::to_string(k) + "："));
            EXPECT_EQ(w[NavLinkLabel(k)].Text(), T("链接" + std::to_string(k) + "："));
            EXPECT_EQ(w[NavPictureButton(k)].Text(), T("读取"));
            EXPECT_EQ(w[NavLinkButton(k)].Text(), T("读取"));
        }
        // Defaults of the options and colours.
        EXPECT_EQ(w["组合框7"].CurrentItem(), 4);
        EXPECT_EQ(w["组合框7"].ItemText(4), T("6张"));
        EXPECT_EQ(w["组合框6"].ItemText(w["组合框6"].CurrentItem()), T("先切换再抖动-"));
        EXPECT_EQ(w["组合框4"].ItemText(w["组合框4"].CurrentItem()), T("4秒"));
        EXPECT_EQ(w["组合框8"].ItemText(w["组合框8"].CurrentItem()), T("箭头"));
        EXPECT_EQ(d.Field(w["编辑框25"]), T("#000000"));
        EXPECT_EQ(d.Field(w["编辑框4"]), T("#ffffff"));
        // Timers: the gap timer runs, the thirteen polling timers are stopped.
        EXPECT_EQ(w["时钟1"].Period(), 1);
        EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
        // The probe of the empty picture 1 wrote "0" twice.
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
        d.Close(w);
    }
}

TEST_F(NavWindowsTest, OpeningWritesTheFamilysFirstSamplePicture) {
    SetNavOpeningPictureForTests(std::nullopt);
    for (NavFamily f : {NavFamily::Dot, NavFamily::Bar, NavFamily::Number}) {
        EXPECT_EQ(NavOpeningPicture(f), FormSamples(f).pictures[0]);
        EXPECT_FALSE(FormSamples(f).pictures[0].empty());
    }
    SetNavOpeningPictureForTests(T("http://127.0.0.1:9/none.jpg"));
    EXPECT_EQ(NavOpeningPicture(NavFamily::Bar), T("http://127.0.0.1:9/none.jpg"));
}

TEST_F(NavWindowsTest, TheCustomGapFieldShowsOnlyWhileCustomIsChosen) {
    ui::WindowRef w = d.Load("BarCarouselPro");
    // Visible in the form until the gap timer's first tick.
    EXPECT_TRUE(w["编辑框3"].Visible());
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    EXPECT_FALSE(w["编辑框3"].Visible());
    d.Advance(1);
    EXPECT_TRUE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Type(w["编辑框3"], "15"));
    ASSERT_TRUE(d.Choose(w["组合框2"], 1));  // "-20"
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    EXPECT_EQ(d.Field(w["编辑框3"]), T("15"));
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    d.Advance(1);
    EXPECT_TRUE(w["编辑框3"].Visible());
    EXPECT_EQ(d.Field(w["编辑框3"]), T("15"));
    // Nothing chosen: the field stays as it is.
    w["组合框2"].SetCurrentItem(-1);
    d.Advance(5);
    EXPECT_TRUE(w["编辑框3"].Visible());
    EXPECT_EQ(w["时钟1"].Period(), 1);
}

// The controls of one row.
std::vector<std::string> RowControls(int k) {
    return {NavPictureLabel(k), NavLinkLabel(k), NavPictureField(k), NavLinkField(k), NavPictureButton(k),
            NavLinkButton(k)};
}

TEST_F(NavWindowsTest, TheSlideCountShowsTheRowsInUse) {
    struct Row {
        int item;
        const char* text;
        int shown;  // rows 1..shown visible, the others hidden
    };
    const Row table[] = {{0, "2张", 2}, {1, "3张", 3}, {2, "4张", 4}, {3, "5张", 5}, {4, "6张", 6},
                         {2, "4张", 4}, {2, "4张", 4}, {0, "2张", 2}, {4, "6张", 6}};
    ui::WindowRef w = Open("NumberCarouselTmall");
    for (int k = 1; k <= 6; ++k)
        for (const std::string& c : RowControls(k)) EXPECT_TRUE(w[c].Visible()) << c;
    std::vector<Text> texts;
    for (int k = 1; k <= 6; ++k) {
        texts.push_back(d.Field(w[NavPictureField(k)]));
        texts.push_back(d.Field(w[NavLinkField(k)]));
    }
    for (const Row& r : table) {
        SCOPED_TRACE(r.text);
        ASSERT_TRUE(d.Choose(w["组合框7"], r.item));
        EXPECT_EQ(w["组合框7"].ItemText(r.item), T(r.text));
        for (int k = 1; k <= 6; ++k)
            for (const std::string& c : RowControls(k)) EXPECT_EQ(w[c].Visible(), k <= r.shown) << c;
        // Hiding a row keeps its texts.
        std::vector<Text> now;
        for (int k = 1; k <= 6; ++k) {
            now.push_back(d.Field(w[NavPictureField(k)]));
            now.push_back(d.Field(w[NavLinkField(k)]));
        }
        EXPECT_EQ(now, texts);
    }
    // A choice outside the five items leaves the rows as they are.
    ASSERT_TRUE(d.Choose(w["组合框7"], 1));
    w["组合框7"].SetCurrentItem(-1);
    w["组合框7"].Set("Items", ui::TextList{T("2张"), T("3张"), T("4张"), T("5张"), T("6张"), T("7张")});
    ASSERT_TRUE(d.Choose(w["组合框7"], 5));
    for (int k = 1; k <= 6; ++k)
        for (const std::string& c : RowControls(k)) EXPECT_EQ(w[c].Visible(), k <= 3) << c;
    // The other groups are never touched.
    EXPECT_TRUE(w["编辑框1"].Visible());
    EXPECT_TRUE(w["组合框8"].Visible());
}

TEST_F(NavWindowsTest, TheTutorialOfAFamilyIsOnePage) {
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    for (const Expected& e : kExpected) {
        ui::WindowRef w = Open(e.id);
        ASSERT_TRUE(d.Click(w["按钮3"]));
        ASSERT_FALSE(d.OpenedUrls().empty());
        EXPECT_EQ(d.OpenedUrls().back(), std::string("https://forum.example.com") + e.tutorial) << e.id;
        d.Close(w);
    }
    const std::vector<std::string> opened = d.OpenedUrls();
    EXPECT_EQ(opened.size(), 9u);
    const std::set<std::string> pages(opened.begin(), opened.end());
    EXPECT_EQ(pages.size(), 3u);
}

TEST_F(NavWindowsTest, ThePreviewShowsTheLastCodeOfTheEdition) {
    ui::WindowRef dot = Open("DotCarouselPro");
    ui::WindowRef bar = Open("BarCarouselPro");
    ui::WindowRef tmall = Open("DotCarouselTmall");
    // Before any generation: the notice, nothing opened.
    ASSERT_TRUE(d.Click(bar["按钮2"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    EXPECT_TRUE(d.OpenedUrls().empty());
    // A Tmall generation does not reach the professional edition.
    ASSERT_TRUE(d.Click(tmall["按钮1"]));
    ASSERT_TRUE(d.Click(bar["按钮2"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 2);
    // The dot code generated in the professional dot window shows in the bar window's preview.
    ASSERT_TRUE(d.Click(dot["按钮1"]));
    const Text code = d.Clipboard();
    EXPECT_EQ(ModalCount(kGeneratedNotice), 2);
    ASSERT_TRUE(d.Click(bar["按钮2"]));
    ASSERT_EQ(d.OpenedUrls().size(), 1u);
    const Text page = Text::FromBytes(d.ReadFile(PreviewFilePath()));
    // The page shows the samples in the code from their copies beside it.
    EXPECT_GT(FindText(page, LocaliseSamplePictures(code, GetSpecialFolder(kTempFolder))), 0);
    EXPECT_EQ(FindText(page, T("测试测试我是Oruvel")), -1);
    d.ProcessEvents();
    // Once shown, the next preview needs a new generation.
    ASSERT_TRUE(d.Click(dot["按钮2"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 3);
    EXPECT_EQ(d.OpenedUrls().size(), 1u);
}

TEST_F(NavWindowsTest, GenerateStopsEveryPollingTimerAndLeavesTheGapTimer) {
    ui::WindowRef w = Open("BarCarouselBasic");
    ASSERT_TRUE(d.Click(w["按钮14"]));  // link pick of row 3
    d.Advance(300);
    EXPECT_EQ(Periods(w), OnlyRunning("时钟7", 1000));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    EXPECT_EQ(w["时钟1"].Period(), 1);
    ASSERT_TRUE(d.Click(w["按钮6"]));  // a settings load
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    // The code of the 6-slide basic bar template went to the clipboard and the holder.
    EXPECT_FALSE(d.Clipboard().empty());
    EXPECT_EQ(ui::FindWindow("BasicPreviewHolder")["编辑框1"].Text(), d.Clipboard());
    EXPECT_EQ(ModalCount(kGeneratedNotice), 2);
}

TEST_F(NavWindowsTest, ClosingAndOpeningAgainStartsFromTheForm) {
    ui::WindowRef w = Open("DotCarouselBasic");
    ASSERT_TRUE(d.Choose(w["组合框7"], 0));
    ASSERT_TRUE(d.DoubleClick(w["编辑框10"]));
    ASSERT_TRUE(d.Type(w["编辑框10"], "https://img.example.com/x.jpg"));
    d.Close(w);
    EXPECT_FALSE(w.IsCreated());
    ui::WindowRef again = Open("DotCarouselBasic");
    EXPECT_EQ(again["组合框7"].CurrentItem(), 4);
    EXPECT_TRUE(again["编辑框18"].Visible());
    EXPECT_EQ(d.Field(again["编辑框10"]), FormSamples(NavFamily::Dot).pictures[1]);
}

TEST_F(NavWindowsTest, ADamagedCommonFormOpensNoWindowAndBreaksNothing) {
    const std::string name = "forms/NavCarouselWindow.json";
    ASSERT_NE(ui::FindResource(name), nullptr);
    const Bytes original = *ui::FindResource(name);
    for (const char* damaged : {"{ not json", "[1, 2]", "{\"window\": {}}"}) {
        SCOPED_TRACE(damaged);
        ui::RegisterResource(name, Bytes(damaged));
        ui::Form form;
        EXPECT_FALSE(NavWindowForm(*FindNavCarouselWindow("BarCarouselBasic"), form));
        RegisterNavCarouselWindows();
        EXPECT_FALSE(d.Load("BarCarouselBasic").IsCreated());
    }
    ui::RegisterResource(name, original);
    RegisterNavCarouselWindows();
    EXPECT_TRUE(Open("BarCarouselBasic").IsCreated());
}

// A loaded window is only brought forward: no second instance, no second opening.
TEST_F(NavWindowsTest, LoadingAnOpenWindowKeepsItsState) {
    ui::WindowRef w = Open("NumberCarouselPro");
    ASSERT_TRUE(d.Choose(w["组合框7"], 1));
    ASSERT_TRUE(d.DoubleClick(w["编辑框9"]));
    ui::WindowRef same = d.Load("NumberCarouselPro");
    EXPECT_TRUE(same == w);
    EXPECT_EQ(w["组合框7"].CurrentItem(), 1);
    EXPECT_EQ(d.Field(w["编辑框9"]), Text());
}

}  // namespace
}  // namespace vornel::navtest
