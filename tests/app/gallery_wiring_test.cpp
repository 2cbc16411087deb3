// The gallery on the program's own main window, with every window the program registers at
// start: the main window's form carries the gallery, its clicks reach the gallery, and every
// tool button opens the window the program registered for it (the real generators where they
// are built, stand-ins elsewhere).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app/gallery/gallery_form.h"
#include "app/skin/skin.h"
#include "app_test_support.h"
#include "engine/notices.h"
#include "support/loopback_server.h"
#include "generators/full_screen/full_screen.h"
#include "generators/nav_carousels/nav_windows.h"

namespace vornel::app {
namespace {

using test::ShellTest;
using Names = std::set<std::string>;

// The real tools: every window a generator family registered and the downloaders (the
// others are stand-ins).
const char* const kDownloaders[] = {"TaobaoMainImageDownloader",   "TmallMainImageDownloader",
                                    "TaobaoDetailCollector",       "TmallDetailCollector",
                                    "TaobaoMainVideoDownloader",   "TmallMainVideoDownloader",
                                    "TaobaoDetailVideoDownloader", "TmallDetailVideoDownloader"};
Names RealTools() {
    const std::vector<std::string> ids = RegisteredFamilyWindows();
    Names tools(ids.begin(), ids.end());
    for (const std::string& id : RegisteredFamilyTools()) tools.insert(id);
    tools.insert(std::begin(kDownloaders), std::end(kDownloaders));
    return tools;
}
// What the stand-in window says.
constexpr const char* kStandInNotice = "此工具尚在开发中，敬请期待";

const Names kEntries = {"首页", "专业特效", "天猫特效", "基础特效", "网址导航", "在线布局"};
const Names kCategories = {"专业全屏", "专业轮播", "专业格子", "专业其他", "天猫全屏", "天猫轮播",
                           "天猫格子", "天猫其他", "基础全屏", "基础轮播", "基础格子", "基础其他"};
const Names kPro = {"专业全屏", "专业轮播", "专业格子", "专业其他"};
const Names kTmall = {"天猫全屏", "天猫轮播", "天猫格子", "天猫其他"};
const Names kBasic = {"基础全屏", "基础轮播", "基础格子", "基础其他"};
const char* const kBannerGroup[] = {"软件顶部广告", "超文本浏览框1", "编辑框1", "按钮1"};

class GalleryWiringTest : public ShellTest {
protected:
    GalleryWiringTest() {
        SkipGuidePrompt();
        // Opening the generators measures their sample pictures: empty ones fetch nothing.
        full_screen::SetFullScreenSamplesForTests(full_screen::FullScreenSamples{Text(), T(full_screen::kFullScreenSampleShop)});
        nav::SetNavOpeningPictureForTests(Text());
        SetSampleForTests("*", Text());  // and every other family's opening pictures
        SetSettingForTests("MakerSiteAddress", T("https://maker.example"));
        main = Start();
    }
    ~GalleryWiringTest() override {
        EndDriver();
        full_screen::SetFullScreenSamplesForTests(std::nullopt);
        nav::SetNavOpeningPictureForTests(std::nullopt);
        SetSampleForTests("*", std::nullopt);
    }

    // A click as the user gives it; false when the control takes no input (hidden, say).
    bool Click(const std::string& name) { return d().Click(main[name]); }
    // Clicks, then lets the posted closes (the splash's) and the workers the new windows
    // started (their picture probes) finish.
    bool ClickAndSettle(const std::string& name) {
        const bool taken = Click(name);
        EXPECT_TRUE(d().JoinWorkers());
        d().ProcessEvents();
        return taken;
    }
    // Brings the page that holds a tool button to the front, as a user would.
    void ShowPageOf(const gallery::CatalogueButton& b) {
        const auto edition = gallery::EditionOfPage(b.page);
        const auto kind = gallery::KindOfPage(b.page);
        ASSERT_TRUE(edition && kind) << b.number;
        const std::string word(gallery::EditionWord(*edition));
        ASSERT_TRUE(ClickAndSettle(word + "特效"));
        if (*kind != gallery::PageKind::Effects) {
            ASSERT_TRUE(ClickAndSettle(word + std::string(gallery::CategoryWord(*kind))));
        }
        ASSERT_EQ(main["软件图标展示"].CurrentPage(), b.page);
    }
    // Marked: the normal picture is the disabled (pressed) one.
    bool Marked(const std::string& name) {
        const Bytes disabled = main[name].PictureBytes(ui::Picture::Disabled);
        return !disabled.empty() && main[name].PictureBytes(ui::Picture::Normal) == disabled;
    }
    Names MarkedButtons() {
        Names marked;
        for (const Names* group : {&kEntries, &kCategories})
            for (const std::string& name : *group)
                if (Marked(name)) marked.insert(name);
        return marked;
    }
    Names ShownCategories() {
        Names shown;
        for (const std::string& name : kCategories)
            if (main[name].Visible()) shown.insert(name);
        return shown;
    }
    // True when the four controls of the banner group are all shown, false when all are
    // hidden; a mixture fails the test.
    bool BannerShown() {
        int shown = 0;
        for (const char* name : kBannerGroup) shown += main[name].Visible() ? 1 : 0;
        EXPECT_TRUE(shown == 0 || shown == 4) << shown << " of the banner group shown";
        return shown == 4;
    }
    static bool IsStandIn(const ui::WindowRef& w) {
        return w["标签1"].Exists() && w["标签1"].Text() == T(kStandInNotice);
    }

    ui::WindowRef main;
};

TEST_F(GalleryWiringTest, TheMainWindowCarriesTheGalleryOnceWithOneSetOfPictures) {
    ASSERT_TRUE(main.IsCreated());
    EXPECT_EQ(main["软件图标展示"].PageCount(), 17);
    EXPECT_EQ(main["软件图标展示"].CurrentPage(), 0);
    for (int n = 1; n <= 282; ++n) {
        EXPECT_TRUE(main["图形按钮" + std::to_string(n)].Exists()) << n;
        EXPECT_TRUE(main["标签" + std::to_string(1000 + n)].Exists()) << n;
    }
    // The banner and the home picture are the gallery's.
    EXPECT_EQ(main["软件顶部广告"].PictureBytes(), *ui::FindResource("pictures/gallery/banner.png"));
    EXPECT_EQ(main["图片框1"].PictureBytes(), *ui::FindResource("pictures/gallery/home.png"));
    EXPECT_EQ(main["按钮1"].Text(), T("通用解析"));
    // Merging again adds nothing; every control name appears once.
    EXPECT_TRUE(MergeGalleryIntoMainWindowForm());
    const nlohmann::json form = nlohmann::json::parse(*ui::FindResource("forms/MainWindow.json"));
    std::map<std::string, int> uses;
    for (const nlohmann::json& c : form["controls"]) ++uses[c["name"].get<std::string>()];
    for (const auto& [name, count] : uses) EXPECT_EQ(count, 1) << name;
    nlohmann::json again = form;
    EXPECT_EQ(gallery::MergeGalleryControls(again), 0);
    // The shell's own controls stay: background first, under everything.
    EXPECT_EQ(form["controls"][0]["name"], "界面底图");
    for (const char* own : {"设置", "留言", "最小化", "关闭", "标签269", "透明标签1", "编辑框2", "标签259"})
        EXPECT_EQ(uses[own], 1) << own;
}

struct Step {
    const char* click;
    int page;
    bool banner;
    Names categories;  // the category buttons shown
    Names marked;      // entries and category buttons showing their pressed picture at rest
};

TEST_F(GalleryWiringTest, ClickSequence) {
    const Step steps[] = {
        {"专业特效", 1, false, kPro, {"专业特效"}},
        {"专业轮播", 3, false, kPro, {"专业特效", "专业轮播"}},
        {"首页", 0, true, kPro, {"首页", "专业轮播"}},
        {"网址导航", 0, true, kPro, {"网址导航", "专业轮播"}},
        // An edition entry restores its own edition's category buttons only.
        {"天猫特效", 6, false, kTmall, {"天猫特效", "专业轮播"}},
        {"天猫其他", 10, false, kTmall, {"天猫特效", "专业轮播", "天猫其他"}},
        {"在线布局", 0, true, kTmall, {"在线布局", "专业轮播", "天猫其他"}},
        {"专业特效", 1, false, kPro, {"专业特效", "天猫其他"}},
        {"专业格子", 4, false, kPro, {"专业特效", "天猫其他", "专业格子"}},
        {"专业格子", 4, false, kPro, {"专业特效", "天猫其他", "专业格子"}},
        {"专业全屏", 2, false, kPro, {"专业特效", "天猫其他", "专业全屏"}},
        {"基础特效", 11, false, kBasic, {"基础特效", "天猫其他", "专业全屏"}},
        {"基础全屏", 12, false, kBasic, {"基础特效", "天猫其他", "专业全屏", "基础全屏"}},
        {"首页", 0, true, kBasic, {"首页", "天猫其他", "专业全屏", "基础全屏"}},
    };
    // The form state after the start.
    EXPECT_EQ(main["软件图标展示"].CurrentPage(), 0);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(ShownCategories(), kCategories);
    EXPECT_EQ(MarkedButtons(), Names{});
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(step++) + " " + s.click);
        ASSERT_TRUE(ClickAndSettle(s.click));
        EXPECT_EQ(main["软件图标展示"].CurrentPage(), s.page);
        EXPECT_EQ(BannerShown(), s.banner);
        EXPECT_EQ(ShownCategories(), s.categories);
        EXPECT_EQ(MarkedButtons(), s.marked);
        EXPECT_FALSE(ui::IsCreated(kLoadingSplash));
    }
    EXPECT_EQ(d().OpenedUrls(),
              (std::vector<std::string>{"https://maker.example/daohang/", "https://maker.example/buju/index.html"}));
    // The category strip takes no click while it is hidden.
    EXPECT_FALSE(Click("专业其他"));
    EXPECT_EQ(main["软件图标展示"].CurrentPage(), 0);
}

TEST_F(GalleryWiringTest, ASecondClickOnAToolButtonOnlyBringsItsWindowForward) {
    const gallery::CatalogueButton* b = gallery::FindButton(2);  // "通用全屏" on "专业全屏"
    ASSERT_NE(b, nullptr);
    ShowPageOf(*b);
    ASSERT_TRUE(ClickAndSettle("图形按钮2"));
    const ui::WindowRef tool = ui::FindWindow("FullScreenModulePro");
    ASSERT_TRUE(tool.IsCreated());
    tool["编辑框1"].SetText(Text("777"));  // the user's width

    ASSERT_TRUE(ClickAndSettle("图形按钮2"));
    EXPECT_TRUE(ui::FindWindow("FullScreenModulePro") == tool);
    EXPECT_EQ(tool["编辑框1"].Text(), Text("777"));  // not made again
    const std::vector<std::string>& forward = d().backend().broughtForward();
    EXPECT_EQ(std::count(forward.begin(), forward.end(), "FullScreenModulePro"), 1);
    int instances = 0;
    for (const ui::WindowRef& w : d().runtime().LoadedWindows()) instances += w.id() == "FullScreenModulePro";
    EXPECT_EQ(instances, 1);
    EXPECT_FALSE(ui::IsCreated(kLoadingSplash));
}

TEST_F(GalleryWiringTest, AClickDuringTheSplashOpensBothWindowsAndLeavesNoSplash) {
    const gallery::CatalogueButton* b = gallery::FindButton(8);  // "缩略图轮播" on "专业全屏"
    ASSERT_NE(b, nullptr);
    ShowPageOf(*b);
    bool splashUp = false;
    bool nestedTaken = false;
    // While the first click's splash plays its reveal, the user clicks "通用全屏".
    d().At(40, [&] {
        splashUp = ui::IsCreated(kLoadingSplash);
        nestedTaken = Click("图形按钮2");
    });
    ASSERT_TRUE(Click("图形按钮8"));
    d().Advance(1000);
    EXPECT_TRUE(splashUp);
    EXPECT_TRUE(nestedTaken);
    EXPECT_TRUE(ui::IsCreated("ThumbnailCarouselPro"));
    EXPECT_TRUE(ui::IsCreated("FullScreenModulePro"));
    EXPECT_FALSE(ui::IsCreated(kLoadingSplash));
    EXPECT_TRUE(main.IsCreated());
}

TEST_F(GalleryWiringTest, EveryToolButtonDoesItsAction) {
    int windows = 0;
    int pages = 0;
    int none = 0;
    std::vector<std::string> expectedUrls;
    Names opened;
    for (const gallery::CatalogueButton& b : gallery::Catalogue()) {
        SCOPED_TRACE(b.ButtonName());
        ShowPageOf(b);
        const std::vector<std::string> urlsBefore = d().OpenedUrls();
        const std::size_t loadedBefore = d().runtime().LoadedWindows().size();
        ASSERT_TRUE(ClickAndSettle(b.ButtonName()));
        EXPECT_FALSE(ui::IsCreated(kLoadingSplash));
        switch (b.action) {
            case gallery::Action::Window: {
                ++windows;
                const std::string id(b.target);
                EXPECT_TRUE(ui::IsWindowRegistered(id));
                const ui::WindowRef w = ui::FindWindow(id);
                ASSERT_TRUE(w.IsCreated());
                EXPECT_EQ(IsStandIn(w), RealTools().count(id) == 0);
                opened.insert(id);
                EXPECT_EQ(d().OpenedUrls(), urlsBefore);
                break;
            }
            case gallery::Action::WebPage:
                ++pages;
                expectedUrls.push_back("https://maker.example" + std::string(b.target));
                EXPECT_EQ(d().runtime().LoadedWindows().size(), loadedBefore);
                break;
            case gallery::Action::None:
                ++none;
                EXPECT_EQ(d().runtime().LoadedWindows().size(), loadedBefore);
                EXPECT_EQ(d().OpenedUrls(), urlsBefore);
                break;
        }
    }
    EXPECT_EQ(windows, 276);
    EXPECT_EQ(pages, 6);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(opened.size(), 164u);
    for (const std::string& real : RealTools()) EXPECT_EQ(opened.count(real), 1u) << real;
    EXPECT_GE(RealTools().size(), 12u);
    // The six web-page buttons: "在线热区" and "导航编辑器" of the three 其他 pages.
    const std::vector<std::string> urls = d().OpenedUrls();
    EXPECT_EQ(urls, expectedUrls);
    const std::string hot = "https://maker.example/zxrd/index.html";
    const std::string nav = "https://maker.example/zxdhbjq/navcss.html";
    EXPECT_EQ(urls, (std::vector<std::string>{hot, nav, hot, nav, hot, nav}));
}

struct PageTool {
    int number;              // "图形按钮N"
    const char* window;      // the window it opens
};

TEST_F(GalleryWiringTest, WindowsSharedBetweenEditionsOpenFromEachPage) {
    const PageTool cases[] = {
        {279, "FixedBackgroundPosterPro"},     // "天猫特效"
        {280, "FixedBackgroundPosterPro"},     // "天猫全屏"
        {213, "DetailRelatedPro"},             // "基础格子"
        {235, "QrBigImagePro"},                // "基础格子"
        {242, "LightSwitchTilesPro"},          // "基础格子"
        {250, "TaobaoDetailCollector"},        // "基础其他"
        {273, "SignSearchBoxPro"},             // "基础其他"
        {17, "DotCarouselTmall"},              // "天猫特效": the real generator
        {6, "FullScreenModuleBasic"},          // "基础全屏": the real generator
    };
    for (const PageTool& c : cases) {
        SCOPED_TRACE(c.number);
        const gallery::CatalogueButton* b = gallery::FindButton(c.number);
        ASSERT_NE(b, nullptr);
        ShowPageOf(*b);
        ASSERT_TRUE(ClickAndSettle("图形按钮" + std::to_string(c.number)));
        EXPECT_TRUE(ui::IsCreated(c.window));
    }
}

TEST_F(GalleryWiringTest, TheFullScreenButtonsOpenTheRealGenerator) {
    const std::pair<int, const char*> buttons[] = {
        {2, "FullScreenModulePro"}, {4, "FullScreenModuleTmall"}, {6, "FullScreenModuleBasic"}};
    for (const auto& [number, id] : buttons) {
        SCOPED_TRACE(id);
        ShowPageOf(*gallery::FindButton(number));
        ASSERT_TRUE(ClickAndSettle("图形按钮" + std::to_string(number)));
        const ui::WindowRef w = ui::FindWindow(id);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_TRUE(w["编辑框4"].Exists());
        EXPECT_FALSE(IsStandIn(w));
        EXPECT_EQ(w.Self().Text(), T("【Vornel】全屏模块代码生成"));
    }
}

// Each downloader from its gallery button: the window opens with its title and a download
// against an item page on 127.0.0.1 ends with the notice and its files on the desktop.
TEST_F(GalleryWiringTest, EachDownloaderOpensFromItsButtonAndDownloads) {
    namespace fs = std::filesystem;
    const auto slurp = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string made = (fs::temp_directory_path() / "vornel-desk-XXXXXX").string();
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    const fs::path root = made;
    const fs::path desktop = root / "desk";
    fs::create_directories(desktop);
    std::ofstream(root / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"" << desktop.string() << "\"\n";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string savedConfig = config ? config : "";
    ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    vornel::test::LoopbackServer server;
    server.Reply("/v.mp4", 200, "video", "video/mp4");
    server.Reply("/d.png", 200, "picture", "image/png");
    ASSERT_TRUE(server.Start());
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    SetSettingForTests("CloudVideoHost", T(host));
    // One page for all: a Taobao detail video, a Tmall description with one picture, Tmall
    // cloud videos; the main-picture windows find no picture in it.
    server.Reply("/desc", 200, "<img src=\"http://" + host + "/d.png\">", "text/html");
    server.Reply("/item", 200,
                 "{\"title\":\"T\",\"httpsDescUrl\":\"//" + host + "/desc\", , valFlashUrl: \"//" + host +
                     "/v.mp4\"}",
                 "text/html");
    int notices = 0;
    d().WhenModal(kCollectedNotice, [&](const ui::WindowRef&) { ++notices; });
    const std::pair<int, const char*> buttons[] = {
        {244, "【Vornel】淘宝详情页采集"},   {245, "【Vornel】淘宝主图下载"},
        {268, "【Vornel】淘宝主图视频下载"}, {274, "【Vornel】淘宝详情页视频下载"},
        {247, "【Vornel】天猫详情页采集"},   {248, "【Vornel】天猫主图下载"},
        {269, "【Vornel】天猫主图视频下载"}, {275, "【Vornel】天猫详情页视频下载"},
    };
    int expected = 0;
    for (const auto& [number, title] : buttons) {
        SCOPED_TRACE(number);
        const gallery::CatalogueButton* b = gallery::FindButton(number);
        ASSERT_NE(b, nullptr);
        ShowPageOf(*b);
        ASSERT_TRUE(ClickAndSettle(b->ButtonName()));
        const ui::WindowRef w = ui::FindWindow(std::string(b->target));
        ASSERT_TRUE(w.IsCreated());
        EXPECT_FALSE(IsStandIn(w));
        EXPECT_EQ(w.Self().Text().ToUtf8(), title);
        ASSERT_TRUE(d().Paste(w["编辑框1"], server.Url("/item")));
        ASSERT_TRUE(d().Click(w[w["按钮2"].Exists() ? "按钮2" : "按钮1"]));
        ASSERT_TRUE(d().JoinWorkers());
        d().ProcessEvents();
        EXPECT_EQ(notices, ++expected);
    }
    EXPECT_TRUE(fs::exists(desktop / "T" / "宝贝主图"));
    EXPECT_EQ(slurp(desktop / "详情页视频.mp4"), "video");
    EXPECT_EQ(slurp(desktop / "T" / "宝贝详情页" / "宝贝详情页1.png"), "picture");
    SetSettingForTests("CloudVideoHost", std::nullopt);
    if (savedConfig.empty()) ::unsetenv("XDG_CONFIG_HOME"); else ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    std::error_code ec;
    fs::remove_all(root, ec);
}

TEST_F(GalleryWiringTest, AStandInSaysTheToolIsNotAvailableAndCloses) {
    ShowPageOf(*gallery::FindButton(199));  // "多图旋转木马" on "基础轮播", which stays a stand-in
    ASSERT_TRUE(ClickAndSettle("图形按钮199"));
    const ui::WindowRef w = ui::FindWindow("MultiImageCarouselBasic");
    ASSERT_TRUE(w.IsCreated());
    EXPECT_TRUE(IsStandIn(w));
    EXPECT_EQ(w.Self().Text(), T("【Vornel】多图旋转木马"));
    ASSERT_TRUE(d().Click(w["按钮1"]));
    d().ProcessEvents();
    EXPECT_FALSE(w.IsCreated());
    EXPECT_TRUE(main.IsCreated());
}

// End to end: the link field's "读取" opens the edition's collector, a click on one of its
// rows writes the record, and the generator's pick timer fills the link field from it.
TEST_F(GalleryWiringTest, TheLinkPickOfAGeneratorTakesTheRowClickedInItsEditionsCollector) {
    const struct {
        int button;
        const char* generator;
        const char* collector;
        const char* title;
        const char* link;
    } cases[] = {{2, "FullScreenModulePro", "TaobaoItemCollector", "【Vornel】淘宝宝贝采集",
                  "https://item.taobao.com/item.htm?id=7001"},
                 {4, "FullScreenModuleTmall", "TmallItemCollector", "【Vornel】天猫宝贝采集",
                  "https://detail.tmall.com/item.htm?id=7002"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generator);
        ShowPageOf(*gallery::FindButton(c.button));
        ASSERT_TRUE(ClickAndSettle("图形按钮" + std::to_string(c.button)));
        const ui::WindowRef generator = ui::FindWindow(c.generator);
        ASSERT_TRUE(d().Click(generator["按钮14"]));  // "读取" beside the link field
        const ui::WindowRef collector = ui::FindWindow(c.collector);
        ASSERT_TRUE(collector.IsCreated());
        EXPECT_FALSE(IsStandIn(collector));
        EXPECT_EQ(collector.Self().Text(), T(c.title));
        const ui::ControlRef list = collector["超级列表框1"];
        const int row = list.InsertRow();
        const char* cells[] = {"1", "7001", c.link, "一件宝贝", "", "88", "12"};
        for (int col = 0; col < 7; ++col) list.SetCell(row, col, T(cells[col]));
        ASSERT_TRUE(d().ClickRow(list, row));
        d().Advance(300);  // the pick timer's first tick
        EXPECT_EQ(generator["编辑框5"].Text(), T(c.link));
        EXPECT_EQ(generator["编辑框888"].Text(), T("6"));
    }
}

TEST_F(GalleryWiringTest, RegisteringTheWindowsAgainKeepsTheRealGenerators) {
    RegisterProgramWindows();
    ShowPageOf(*gallery::FindButton(14));  // "圆点轮播" on "专业全屏"
    ASSERT_TRUE(ClickAndSettle("图形按钮14"));
    const ui::WindowRef w = ui::FindWindow("DotCarouselPro");
    ASSERT_TRUE(w.IsCreated());
    EXPECT_FALSE(IsStandIn(w));
}

}  // namespace

// The skin is attached during the start, before the window is revealed.
class SkinAtStartTest : public test::ShellTest {
protected:
    SkinAtStartTest() {
        SkipGuidePrompt();
        skin::ResetSkinForTests();
    }
    ~SkinAtStartTest() override {
        EndDriver();
        skin::ResetSkinForTests();
    }
};

TEST_F(SkinAtStartTest, TheSkinIsAttachedBeforeTheReveal) {
    int calls = 0;
    bool shownWhenApplied = true;
    skin::SetSkinApplier([&](const skin::AppliedSkin&) {
        ++calls;
        shownWhenApplied = ui::FindWindow(kMainWindow).Self().Visible();
        return true;
    });
    const ui::WindowRef main = Start();
    ASSERT_TRUE(main.IsCreated());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shownWhenApplied);
    EXPECT_TRUE(main.Self().Visible());
    EXPECT_TRUE(skin::CurrentSkin().has_value());
    EXPECT_EQ(skin::SkinApplications(), 1);
}

}  // namespace vornel::app
