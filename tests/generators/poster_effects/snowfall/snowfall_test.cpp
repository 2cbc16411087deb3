// The snowfall poster: templates, generation by its tables with the effect movies, every
// window role and a round from the gallery.
#include "engine/option_maps.h"
#include "generators/poster_effects/poster_test_support.h"
#include "generators/poster_effects/snowfall/snowfall.h"

namespace vornel::postertest {
namespace {

namespace snow = poster::snowfall;

const RoleTable& Roles() {
    static const RoleTable t = [] {
        RoleTable r;
        r.pro = "SnowPosterPro";
        r.tmall = "SnowPosterTmall";
        r.basic = "SnowPosterBasic";
        r.title = "【Vornel】全屏下雪花";
        r.templateBox = "编辑框9";
        r.saved = {"编辑框1", "编辑框2", "编辑框4", "编辑框5"};
        r.stem = "全屏下雪软件数据";
        r.cleared = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5"};
        r.clearKeepsCustomGap = false;
        r.picks = {{"按钮4", "时钟2", "编辑框4", false}, {"按钮8", "时钟3", "编辑框5", true}};
        r.textFields = r.cleared;
        r.sizeSource = "编辑框4";
        r.tutorial = "/thread-44-1-1.html";
        r.pollingTimers = {"时钟2", "时钟3", "时钟16"};
        return r;
    }();
    return t;
}

MapForm Opened(const std::string& width, const std::string& height, int style = 0) {
    MapForm f;
    f.fields = {{"编辑框1", width}, {"编辑框2", height}, {"编辑框3", ""}, {"编辑框4", snow::kBackground},
                {"编辑框5", poster::kShopSample}};
    f.combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", style}};
    return f;
}

SnowCase OpenedCase(const std::string& width, const std::string& height) {
    SnowCase c;
    c.width = width;
    c.height = c.wrapper = height;
    c.gap = "top:0px";
    c.link = poster::kShopSample;
    return c;
}

Text Generate(StoreEdition e, const MapForm& f) { return poster::GeneratePoster(snow::Binding(), e, f.Values()); }
Text Template(StoreEdition e) { return poster::TemplateText(snow::Binding(), snow::Binding().templates.at(0), e); }

TEST(SnowTemplates, EachEditionHoldsItsElementTable) {
    for (StoreEdition e : kEditions) {
        EXPECT_EQ(Template(e).ToUtf8(), SnowCode(e, {}));
        EXPECT_EQ(Count(Template(e), "1920"), 4);
        EXPECT_EQ(Count(Template(e), "600"), 4);
        EXPECT_EQ(Count(Template(e), SnowStyleTemplateMovie()), 4);
        EXPECT_EQ(Count(Template(e), "top:auto"), 2);
    }
    EXPECT_EQ(Template(StoreEdition::Tmall), Template(StoreEdition::Pro));
    EXPECT_EQ(ReplaceText(Template(StoreEdition::Basic), T("left:-1060px"), T("left:-960px")), Template(StoreEdition::Pro));
}

TEST(SnowGeneration, AtStartAndInTheBasicEdition) {
    EXPECT_EQ(Generate(StoreEdition::Pro, Opened("1920", "600")).ToUtf8(), SnowCode(StoreEdition::Pro, OpenedCase("1920", "600")));
    EXPECT_EQ(Generate(StoreEdition::Tmall, Opened("1920", "600")), Generate(StoreEdition::Pro, Opened("1920", "600")));
    EXPECT_EQ(Generate(StoreEdition::Basic, Opened("1200", "500")).ToUtf8(),
              SnowCode(StoreEdition::Basic, OpenedCase("1200", "500")));
}

TEST(SnowGeneration, StylesGapChainsAndTarget) {
    // "蝴蝶": the four movies play item 5's; the fixed sizes stay.
    const Text butterflies = Generate(StoreEdition::Pro, Opened("1920", "600", 5));
    SnowCase c = OpenedCase("1920", "600");
    c.movie = "https://img.alicdn.com/tfscom/T1colyFDhgXXXtxVjX.swf";
    EXPECT_EQ(butterflies.ToUtf8(), SnowCode(StoreEdition::Pro, c));
    EXPECT_EQ(Count(butterflies, "/tfscom/T1colyFDhgXXXtxVjX.swf"), 4);
    EXPECT_EQ(Count(butterflies, "height:704px"), 1);
    EXPECT_EQ(Count(butterflies, "width=\"500\""), 4);
    EXPECT_EQ(Count(butterflies, "height=\"700\""), 5);
    // -20 and 自定义 15 with 600.
    MapForm f = Opened("1920", "600");
    f.combos["组合框2"] = 1;
    SnowCase g = OpenedCase("1920", "600");
    g.wrapper = "580";
    g.gap = "top:-20px";
    EXPECT_EQ(Generate(StoreEdition::Pro, f).ToUtf8(), SnowCode(StoreEdition::Pro, g));
    f.combos["组合框2"] = 3;
    f.fields["编辑框3"] = "15";
    g.wrapper = "585";
    g.gap = "top:-15px";
    EXPECT_EQ(Generate(StoreEdition::Pro, f).ToUtf8(), SnowCode(StoreEdition::Pro, g));
    // Width 1600: every width place reads "1" + the height text.
    EXPECT_EQ(Generate(StoreEdition::Pro, Opened("1600", "500")).ToUtf8(),
              SnowCode(StoreEdition::Pro, OpenedCase("1500", "500")));
    MapForm self = Opened("1920", "600");
    self.combos["组合框1"] = 1;
    SnowCase s = OpenedCase("1920", "600");
    s.target = "_self";
    EXPECT_EQ(Generate(StoreEdition::Pro, self).ToUtf8(), SnowCode(StoreEdition::Pro, s));
}

TEST(SnowSamples, NoneHoldsALiteralOrAnother) {
    std::vector<std::string> literals = FrameLiterals();
    literals.push_back("T1lmk2Fk8bXXXtxVjX");
    CheckSamples({snow::kBackground, snow::kClickPicture, poster::kShopSample}, literals);
}

class SnowWindowTest : public PosterWindowTest {
protected:
    SnowWindowTest() : PosterWindowTest(RegisterSnowPosterWindows) {}
};

TEST_F(SnowWindowTest, EveryRoleInEveryEdition) {
    for (StoreEdition e : kEditions) CheckRoles(Roles(), e);
}

TEST_F(SnowWindowTest, FromTheGalleryToTheClipboard) {
    ui::WindowRef w = OpenFromGallery(103, "SnowPosterPro", snow::kBackgroundKey, 1920, 600);
    const Text back = opening;
    EXPECT_EQ(w["组合框3"].CurrentItem(), 0);
    ASSERT_TRUE(d.Choose(w["组合框3"], 5));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    SnowCase c = OpenedCase("1920", "600");
    c.background = back.ToUtf8();
    c.movie = "https://img.alicdn.com/tfscom/T1colyFDhgXXXtxVjX.swf";
    ExpectDelivered(StoreEdition::Pro, SnowCode(StoreEdition::Pro, c));
    // The style is neither saved nor cleared.
    ASSERT_TRUE(d.Click(w["按钮7"]));
    EXPECT_EQ(w["组合框3"].CurrentItem(), 5);
}

}  // namespace
}  // namespace vornel::postertest
