// The parallax poster: templates (three nested carousels, 191 strips), generation by its
// tables, every window role and a round from the gallery.
#include "generators/poster_effects/parallax/parallax.h"
#include "generators/poster_effects/poster_test_support.h"

namespace vornel::postertest {
namespace {

namespace par = poster::parallax;

const RoleTable& Roles() {
    static const RoleTable t = [] {
        RoleTable r;
        r.pro = "ParallaxPosterPro";
        r.tmall = "ParallaxPosterTmall";
        r.basic = "ParallaxPosterBasic";
        r.title = "【Vornel】反向/分层运动海报";
        r.templateBox = "编辑框9";
        r.saved = {"编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8"};
        r.stem = "反向分层运动海报软件数据";
        r.cleared = r.saved;
        r.picks = {{"按钮4", "时钟2", "编辑框4", false},
                   {"按钮8", "时钟3", "编辑框5", true},
                   {"按钮9", "时钟4", "编辑框6", false},
                   {"按钮10", "时钟5", "编辑框7", false},
                   {"按钮11", "时钟6", "编辑框8", false}};
        r.textFields = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8"};
        r.sizeSource = "编辑框4";
        r.tutorial = "/thread-41-1-2.html";
        r.pollingTimers = {"时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟16"};
        return r;
    }();
    return t;
}

MapForm Opened(const std::string& width, const std::string& height) {
    MapForm f;
    f.fields = {{"编辑框1", width}, {"编辑框2", height}, {"编辑框3", ""}, {"编辑框4", par::kOpeningBackground},
                {"编辑框5", poster::kShopSample}};
    for (int k = 0; k < 3; ++k) f.fields[NumberedField(6 + k)] = par::kFormLayers[k];
    f.combos = {{"组合框1", 0}, {"组合框2", 0}};
    return f;
}

ParallaxCase OpenedCase(const std::string& width, const std::string& height) {
    ParallaxCase c;
    c.width = width;
    c.height = c.wrapper = height;
    c.gap = "top:0px";
    c.background = par::kOpeningBackground;
    for (int k = 0; k < 3; ++k) c.layers[k] = par::kFormLayers[k];
    c.link = poster::kShopSample;
    return c;
}

Text Generate(StoreEdition e, const MapForm& f) { return poster::GeneratePoster(par::Binding(), e, f.Values()); }
Text Template(StoreEdition e) { return poster::TemplateText(par::Binding(), par::Binding().templates.at(0), e); }

TEST(ParallaxTemplates, EachEditionHoldsItsElementTable) {
    for (StoreEdition e : kEditions) {
        const Text t = Template(e);
        EXPECT_EQ(t.ToUtf8(), ParallaxCode(e, {}));
        EXPECT_EQ(Count(t, "<b style="), 191);
        EXPECT_EQ(Count(t, "578"), 5);
        EXPECT_EQ(Count(t, "1920"), 2);
        EXPECT_EQ(Count(t, "<span>"), 6);
        EXPECT_EQ(Count(t, "</span>"), 3);
        EXPECT_EQ(Count(t, "data-widget-type=\"Carousel\""), 3);
    }
    EXPECT_EQ(Template(StoreEdition::Tmall), Template(StoreEdition::Pro));
    EXPECT_EQ(ReplaceText(Template(StoreEdition::Basic), T("left:-1060px"), T("left:-960px")), Template(StoreEdition::Pro));
}

TEST(ParallaxGeneration, AtStartAndInTheBasicEdition) {
    const Text code = Generate(StoreEdition::Pro, Opened("1920", "578"));
    EXPECT_EQ(code.ToUtf8(), ParallaxCode(StoreEdition::Pro, OpenedCase("1920", "578")));
    EXPECT_EQ(Generate(StoreEdition::Tmall, Opened("1920", "578")), code);
    // The three configs differ only in the content class and the view size.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Count(code, T(ParallaxConfig(k))), 1) << k;
    EXPECT_EQ(ReplaceText(ReplaceText(T(ParallaxConfig(2)), T("fenceng2"), T("fenceng0")), T("[1.5]"), T("[0.5]")),
              T(ParallaxConfig(0)));
    EXPECT_EQ(Generate(StoreEdition::Basic, Opened("1200", "400")).ToUtf8(),
              ParallaxCode(StoreEdition::Basic, OpenedCase("1200", "400")));
}

TEST(ParallaxGeneration, GapChainsAndTarget) {
    MapForm f = Opened("1920", "578");
    f.combos["组合框2"] = 1;
    ParallaxCase c = OpenedCase("1920", "578");
    c.wrapper = "558";
    c.gap = "top:-20px";
    EXPECT_EQ(Generate(StoreEdition::Pro, f).ToUtf8(), ParallaxCode(StoreEdition::Pro, c));
    f.combos["组合框2"] = 3;
    f.fields["编辑框3"] = "15";
    c.wrapper = "563";
    c.gap = "top:-15px";
    EXPECT_EQ(Generate(StoreEdition::Pro, f).ToUtf8(), ParallaxCode(StoreEdition::Pro, c));
    // 1578 x 500: both width places read 1500.
    const Text wide = Generate(StoreEdition::Pro, Opened("1578", "500"));
    EXPECT_EQ(wide.ToUtf8(), ParallaxCode(StoreEdition::Pro, OpenedCase("1500", "500")));
    EXPECT_EQ(Count(wide, "width:1500px"), 2);
    // 本窗口, also inside a typed address.
    MapForm self = Opened("1920", "578");
    self.combos["组合框1"] = 1;
    self.fields["编辑框6"] = "https://img.alicdn.com/imgextra/i8/vornel/_blank.png";
    ParallaxCase s = OpenedCase("1920", "578");
    s.target = "_self";
    s.layers[0] = "https://img.alicdn.com/imgextra/i8/vornel/_self.png";
    EXPECT_EQ(Generate(StoreEdition::Pro, self).ToUtf8(), ParallaxCode(StoreEdition::Pro, s));
}

TEST(ParallaxSamples, NoneHoldsALiteralOrAnother) {
    CheckSamples({par::kTemplateBackground, par::kTemplateLayers[0], par::kTemplateLayers[1], par::kTemplateLayers[2],
                  par::kFormLayers[0], par::kFormLayers[1], par::kFormLayers[2], par::kOpeningBackground,
                  poster::kShopSample},
                 FrameLiterals());
}

class ParallaxWindowTest : public PosterWindowTest {
protected:
    ParallaxWindowTest() : PosterWindowTest(RegisterParallaxPosterWindows) {}
};

TEST_F(ParallaxWindowTest, EveryRoleInEveryEdition) {
    for (StoreEdition e : kEditions) CheckRoles(Roles(), e);
}

TEST_F(ParallaxWindowTest, FromTheGalleryToTheClipboard) {
    ui::WindowRef w = OpenFromGallery(75, "ParallaxPosterTmall", par::kBackgroundKey, 1920, 578);
    const Text back = opening;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(d.Field(w[NumberedField(6 + k)]), T(par::kFormLayers[k]));
    ASSERT_TRUE(d.Click(w["按钮10"]));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.alicdn.com/imgextra/i8/vornel/picked-middle.png"));
    d.Advance(300);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    ParallaxCase c = OpenedCase("1920", "578");
    c.background = back.ToUtf8();
    c.layers[1] = "https://img.alicdn.com/imgextra/i8/vornel/picked-middle.png";
    ExpectDelivered(StoreEdition::Tmall, ParallaxCode(StoreEdition::Tmall, c));
}

}  // namespace
}  // namespace vornel::postertest
