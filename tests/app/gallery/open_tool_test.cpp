// Tool button clicks: the splash around a non-modal load, one instance per tool, web pages
// through the shell, and clicks that arrive while the splash plays its reveal.
#include <algorithm>
#include <functional>

#include "engine/addresses.h"
#include "gallery_test_support.h"
#include "platform/ui/ui.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

using namespace gallery;

// What the recording windows saw. The registrations outlive a test, so they write here and
// never into a fixture.
struct Record {
    std::vector<std::string> log;
    int splashLoads = 0;
    int toolLoads = 0;
};
Record& Recorded() {
    static Record r;
    return r;
}

class OpenToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorded() = Record();
        // A splash that records its loads and, like the real one, runs events for 125 ms
        // (its reveal) inside its creation.
        RegisterBound(std::string(kLoadingSplash), std::string(kPlaceholderForm), [](BoundHandler& h) {
            h.OnWindow(ui::Ev::Created, [] {
                Recorded().log.push_back("splash");
                ++Recorded().splashLoads;
                ui::DelayWithEvents(125);
            });
        });
        // A tool that notes whether the splash was up while it was created.
        RegisterBound("NumberCarouselBasic", std::string(kPlaceholderForm), [](BoundHandler& h) {
            h.window().Self().SetText(FindToolWindow("NumberCarouselBasic")->Title());
            h.OnWindow(ui::Ev::Created, [] {
                Recorded().log.push_back(ui::IsCreated(kLoadingSplash) ? "tool with splash" : "tool alone");
                ++Recorded().toolLoads;
            });
        });
    }
    void TearDown() override { SetSettingForTests("MakerSiteAddress", std::nullopt); }

    TempDataDir dir;
    headless::Driver d;
    std::vector<std::string>& log = Recorded().log;
    int& splashLoads = Recorded().splashLoads;
    int& toolLoads = Recorded().toolLoads;
};

const CatalogueButton& Button(int number) {
    const CatalogueButton* b = FindButton(number);
    EXPECT_NE(b, nullptr);
    static const CatalogueButton none{0, 0, 0, "", Action::None, ""};
    return b ? *b : none;
}

TEST_F(OpenToolTest, SplashThenToolNonModalThenSplashClosedOnceTheClickIsDone) {
    ui::WindowRef tool = OpenTool(Button(29));  // "数字轮播" on "基础特效"
    ASSERT_TRUE(tool.IsCreated());
    EXPECT_EQ(tool.id(), "NumberCarouselBasic");
    EXPECT_EQ(log, (std::vector<std::string>{"splash", "tool with splash"}));
    // The close is posted: the splash goes once its close request is handled.
    EXPECT_TRUE(ui::IsCreated(kLoadingSplash));
    d.ProcessEvents();
    EXPECT_FALSE(ui::IsCreated(kLoadingSplash));
    EXPECT_TRUE(tool.IsCreated());
    EXPECT_TRUE(d.backend().modalLoads().empty());
}

TEST_F(OpenToolTest, ASecondClickOnlyBringsTheToolForward) {
    ui::WindowRef first = OpenTool(Button(14));  // "圆点轮播" on "专业全屏"
    d.ProcessEvents();
    ui::WindowRef second = OpenTool(Button(13));  // the same tool on "专业特效"
    d.ProcessEvents();
    ASSERT_TRUE(first.IsCreated());
    EXPECT_TRUE(first == second);
    EXPECT_EQ(first.id(), "DotCarouselPro");
    EXPECT_EQ(first.Self().Text(), T("【Vornel】圆点轮播代码生成"));
    EXPECT_EQ(splashLoads, 2);  // the splash shows for both clicks
    EXPECT_EQ(std::count(d.backend().broughtForward().begin(), d.backend().broughtForward().end(), "DotCarouselPro"), 1);
    EXPECT_FALSE(ui::IsCreated(kLoadingSplash));
    std::vector<ui::WindowRef> loaded = d.runtime().LoadedWindows();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(loaded[0] == first);
}

TEST_F(OpenToolTest, OneToolCreatedOnceThoughOpenedFromThreeEditions) {
    OpenTool(Button(31));  // "视频海报" on "专业特效"
    OpenTool(Button(36));  // "天猫全屏"
    OpenTool(Button(38));  // "基础全屏"
    d.ProcessEvents();
    std::vector<ui::WindowRef> loaded = d.runtime().LoadedWindows();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].id(), "HomeVideoPoster");
}

TEST_F(OpenToolTest, EveryWindowButtonOpensItsWindowWithItsTitle) {
    int opened = 0;
    for (const CatalogueButton& b : Catalogue()) {
        if (b.action != Action::Window || b.target == kLeftOutTool) continue;
        ui::WindowRef w = OpenTool(b);
        ASSERT_TRUE(w.IsCreated()) << b.number;
        EXPECT_EQ(w.id(), b.target);
        if (b.target != kRealTool) {
            EXPECT_EQ(w.Self().Text(), FindToolWindow(b.target)->Title()) << b.number;
        }
        ++opened;
    }
    d.ProcessEvents();
    EXPECT_EQ(opened, 274);  // 276 less the two buttons of the window left out
    EXPECT_EQ(d.runtime().LoadedWindows().size(), 163u);
    EXPECT_FALSE(ui::IsCreated(kLoadingSplash));
}

TEST_F(OpenToolTest, AToolThatCannotLoadStillClosesTheSplash) {
    ui::WindowRef w = OpenTool(Button(142));  // WaveCarouselTmall: registered by nobody
    EXPECT_FALSE(w.IsCreated());
    EXPECT_EQ(splashLoads, 1);
    d.ProcessEvents();
    EXPECT_FALSE(ui::IsCreated(kLoadingSplash));
}

TEST_F(OpenToolTest, WorksWithoutASplash) {
    ui::RegisterWindow(std::string(kLoadingSplash), "NoSuchForm");  // cannot be loaded
    ui::WindowRef w = OpenTool(Button(30));  // "数字轮播" on "基础全屏"
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(log, std::vector<std::string>{"tool alone"});
    d.ProcessEvents();
    EXPECT_TRUE(w.IsCreated());
}

TEST_F(OpenToolTest, ClicksDuringTheRevealAllOpenAndNoSplashRemains) {
    // Two more clicks arrive while the first click's splash plays its reveal.
    d.At(40, [] { OpenTool(Button(203)); });  // NineImageShowTmall
    d.At(60, [] { OpenTool(Button(29)); });   // NumberCarouselBasic
    ui::WindowRef first = OpenTool(Button(252));  // BasicSignFullScreen
    EXPECT_TRUE(first.IsCreated());
    d.Advance(1000);
    EXPECT_TRUE(ui::IsCreated("NineImageShowTmall"));
    EXPECT_TRUE(ui::IsCreated("NumberCarouselBasic"));
    EXPECT_TRUE(ui::IsCreated("BasicSignFullScreen"));
    EXPECT_FALSE(ui::IsCreated(kLoadingSplash));
    EXPECT_EQ(toolLoads, 1);
}

TEST_F(OpenToolTest, WebButtonsOpenTheMakersPagesWithoutSplash) {
    SetSettingForTests("MakerSiteAddress", T("https://maker.example.com"));
    EXPECT_FALSE(OpenTool(Button(259)).IsCreated());
    OpenTool(Button(262));
    OpenTool(Button(263));
    EXPECT_EQ(d.OpenedUrls(), (std::vector<std::string>{"https://maker.example.com/zxrd/index.html",
                                                         "https://maker.example.com/zxdhbjq/navcss.html",
                                                         "https://maker.example.com/zxrd/index.html"}));
    EXPECT_EQ(splashLoads, 0);
    EXPECT_TRUE(d.runtime().LoadedWindows().empty());
}

TEST_F(OpenToolTest, WebButtonWithoutASiteAddressOpensNothingAndSaysWhichSettingIsMissing) {
    SetSettingForTests("MakerSiteAddress", T(""));
    OpenTool(Button(260));
    EXPECT_TRUE(d.OpenedUrls().empty());
    EXPECT_FALSE(OpenMakerPage({}, "/daohang/"));
    ASSERT_EQ(d.backend().messageBoxes().size(), 2u);  // one for each
    for (const auto& box : d.backend().messageBoxes())
        EXPECT_EQ(box.request.text, EmptyAddressMessage("MakerSiteAddress"));
}

TEST_F(OpenToolTest, UnknownNumbersDoNothing) {
    EXPECT_FALSE(OpenTool(0).IsCreated());
    EXPECT_FALSE(OpenTool(283).IsCreated());
    EXPECT_EQ(splashLoads, 0);
    EXPECT_TRUE(d.OpenedUrls().empty());
    EXPECT_TRUE(d.runtime().LoadedWindows().empty());
}

}  // namespace
}  // namespace vornel::test
