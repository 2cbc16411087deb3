// The meteor-fall poster: templates, generation by its tables, every window role and a round
// from the gallery.
#include "generators/poster_effects/meteor/meteor.h"
#include "generators/poster_effects/poster_test_support.h"

namespace vornel::postertest {
namespace {

namespace met = poster::meteor;

const RoleTable& Roles() {
    static const RoleTable t = [] {
        RoleTable r;
        r.pro = "MeteorPosterPro";
        r.tmall = "MeteorPosterTmall";
        r.basic = "MeteorPosterBasic";
        r.title = "【Vornel】陨石坠落全屏海报";
        r.templateBox = "编辑框6";
        r.saved = {"编辑框1", "编辑框2", "编辑框4", "编辑框7", "编辑框5", "编辑框8", "编辑框9"};
        r.stem = "陨石坠落软件数据";
        r.cleared = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框7", "编辑框8", "编辑框9"};
        r.clearKeepsCustomGap = false;
        r.picks = {{"按钮4", "时钟2", "编辑框4", false}, {"按钮8", "时钟3", "编辑框7", false}, {"按钮9", "时钟4", "编辑框5", true}};
        r.textFields = r.cleared;
        r.sizeSource = "编辑框4";
        r.tutorial = "/thread-39-1-2.html";
        r.pollingTimers = {"时钟2", "时钟3", "时钟4", "时钟16"};
        return r;
    }();
    return t;
}

MapForm Opened(const std::string& width, const std::string& height) {
    MapForm f;
    f.fields = {{"编辑框1", width}, {"编辑框2", height}, {"编辑框3", ""}, {"编辑框4", met::kOpeningBackground},
                {"编辑框7", met::kFormFalling}, {"编辑框5", poster::kShopSample}, {"编辑框8", "35"}, {"编辑框9", "40"}};
    f.combos = {{"组合框1", 0}, {"组合框2", 0}};
    return f;
}

MeteorCase OpenedCase(const std::string& width, const std::string& height) {
    MeteorCase c;
    c.width = c.tileOffset = width;
    c.height = c.wrapper = height;
    c.gap = "top:0px";
    c.background = met::kOpeningBackground;
    c.falling = met::kFormFalling;
    c.link = poster::kShopSample;
    return c;
}

Text Generate(StoreEdition e, const MapForm& f) { return poster::GeneratePoster(met::Binding(), e, f.Values()); }
Text Template(StoreEdition e) { return poster::TemplateText(met::Binding(), met::Binding().templates.at(0), e); }

TEST(MeteorTemplates, EachEditionHoldsItsElementTable) {
    for (StoreEdition e : kEditions) {
        EXPECT_EQ(Template(e).ToUtf8(), MeteorCode(e, {}));
        EXPECT_EQ(Count(Template(e), "1920"), 5);
        EXPECT_EQ(Count(Template(e), "625"), 4);
        EXPECT_EQ(Count(Template(e), "40deg"), 5);
        EXPECT_EQ(Count(Template(e), "35"), 2);
        EXPECT_EQ(Count(Template(e), "> <"), 0);
        EXPECT_EQ(Count(Template(e), "\n"), 0);
    }
    EXPECT_EQ(Template(StoreEdition::Tmall), Template(StoreEdition::Pro));
    EXPECT_EQ(ReplaceText(Template(StoreEdition::Basic), T("left:-1060px"), T("left:-960px")), Template(StoreEdition::Pro));
}

TEST(MeteorGeneration, AtStartAndInTheBasicEdition) {
    EXPECT_EQ(Generate(StoreEdition::Pro, Opened("1920", "625")).ToUtf8(), MeteorCode(StoreEdition::Pro, OpenedCase("1920", "625")));
    EXPECT_EQ(Generate(StoreEdition::Tmall, Opened("1920", "625")), Generate(StoreEdition::Pro, Opened("1920", "625")));
    EXPECT_EQ(Generate(StoreEdition::Basic, Opened("1200", "480")).ToUtf8(),
              MeteorCode(StoreEdition::Basic, OpenedCase("1200", "480")));
}

TEST(MeteorGeneration, SpeedAngleChainsAndGap) {
    // Speed 20, angle 30: only the scrollamount takes the speed; the fall layer keeps 3520px.
    MapForm f = Opened("1920", "625");
    f.fields["编辑框8"] = "20";
    f.fields["编辑框9"] = "30";
    MeteorCase c = OpenedCase("1920", "625");
    c.speed = "20";
    c.angle = "30";
    const Text code = Generate(StoreEdition::Pro, f);
    EXPECT_EQ(code.ToUtf8(), MeteorCode(StoreEdition::Pro, c));
    EXPECT_EQ(Count(code, "scrollamount=\"20\""), 1);
    EXPECT_EQ(Count(code, "rotate(30deg)"), 5);
    EXPECT_EQ(Count(code, "3520px"), 1);
    // An address holding "35" keeps it.
    f.fields["编辑框5"] = "https://vornel-poster.taobao.com/p35.htm";
    c.link = "https://vornel-poster.taobao.com/p35.htm";
    EXPECT_EQ(Generate(StoreEdition::Pro, f).ToUtf8(), MeteorCode(StoreEdition::Pro, c));

    // 1625 x 500: the height step hits the "625" of the width in all five width places.
    MeteorCase chained = OpenedCase("1500", "500");
    EXPECT_EQ(Generate(StoreEdition::Pro, Opened("1625", "500")).ToUtf8(), MeteorCode(StoreEdition::Pro, chained));
    EXPECT_EQ(Count(Generate(StoreEdition::Pro, Opened("1625", "500")), "left:-1500px"), 1);

    // -20 with 625; 自定义 15.
    MapForm gap = Opened("1920", "625");
    gap.combos["组合框2"] = 1;
    MeteorCase minus = OpenedCase("1920", "625");
    minus.gap = "top:-20px";
    minus.wrapper = "605";
    EXPECT_EQ(Generate(StoreEdition::Pro, gap).ToUtf8(), MeteorCode(StoreEdition::Pro, minus));
    gap.combos["组合框2"] = 3;
    gap.fields["编辑框3"] = "15";
    minus.gap = "top:-15px";
    minus.wrapper = "610";
    EXPECT_EQ(Generate(StoreEdition::Pro, gap).ToUtf8(), MeteorCode(StoreEdition::Pro, minus));
    // 本窗口.
    MapForm self = Opened("1920", "625");
    self.combos["组合框1"] = 1;
    MeteorCase selfCase = OpenedCase("1920", "625");
    selfCase.target = "_self";
    EXPECT_EQ(Generate(StoreEdition::Pro, self).ToUtf8(), MeteorCode(StoreEdition::Pro, selfCase));
}

TEST(MeteorSamples, NoneHoldsALiteralOrAnother) {
    CheckSamples({met::kTemplateBackground, met::kTemplateFalling, met::kFormFalling, met::kOpeningBackground,
                  poster::kShopSample},
                 FrameLiterals());
}

class MeteorWindowTest : public PosterWindowTest {
protected:
    MeteorWindowTest() : PosterWindowTest(RegisterMeteorPosterWindows) {}
};

TEST_F(MeteorWindowTest, EveryRoleInEveryEdition) {
    for (StoreEdition e : kEditions) CheckRoles(Roles(), e);
}

TEST_F(MeteorWindowTest, FromTheGalleryToTheClipboard) {
    ui::WindowRef w = OpenFromGallery(63, "MeteorPosterTmall", met::kBackgroundKey, 1920, 625);
    const Text back = opening;
    EXPECT_EQ(d.Field(w["编辑框7"]), T(met::kFormFalling));
    EXPECT_EQ(d.Field(w["编辑框8"]), T("35"));
    EXPECT_EQ(d.Field(w["编辑框9"]), T("40"));
    ASSERT_TRUE(d.Click(w["按钮9"]));
    ASSERT_TRUE(Write(TmallItemPickFile(), Record("https://detail.tmall.com/item.htm?id=8")));
    d.Advance(300);
    ASSERT_TRUE(d.DoubleClick(w["编辑框8"]));
    ASSERT_TRUE(d.Type(w["编辑框8"], "20"));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    MeteorCase c = OpenedCase("1920", "625");
    c.background = back.ToUtf8();
    c.link = "https://detail.tmall.com/item.htm?id=8";
    c.speed = "20";
    ExpectDelivered(StoreEdition::Tmall, MeteorCode(StoreEdition::Tmall, c));
}

}  // namespace
}  // namespace vornel::postertest
