// The poster flip: templates (line breaks and classes by edition), generation by its tables,
// every window role and a round from the gallery.
#include "generators/poster_effects/flip/flip.h"
#include "generators/poster_effects/poster_test_support.h"

namespace vornel::postertest {
namespace {

namespace fl = poster::flip;

const RoleTable& Roles() {
    static const RoleTable t = [] {
        RoleTable r;
        r.pro = "FlipPosterPro";
        r.tmall = "FlipPosterTmall";
        r.basic = "FlipPosterBasic";
        r.title = "【Vornel】全屏海报翻转";
        r.templateBox = "编辑框9";
        r.saved = {"编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框6"};
        r.stem = "海报翻转软件数据";
        r.cleared = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6"};
        r.clearKeepsCustomGap = false;
        r.picks = {{"按钮4", "时钟2", "编辑框4", false}, {"按钮8", "时钟3", "编辑框5", false}, {"按钮9", "时钟4", "编辑框6", true}};
        r.textFields = r.cleared;
        r.sizeSource = "编辑框4";
        r.tutorial = "/thread-42-1-1.html";
        r.pollingTimers = {"时钟2", "时钟3", "时钟4", "时钟16"};
        return r;
    }();
    return t;
}

MapForm Opened(const std::string& width, const std::string& height) {
    MapForm f;
    f.fields = {{"编辑框1", width}, {"编辑框2", height}, {"编辑框3", ""}, {"编辑框4", fl::kOpeningNormal},
                {"编辑框5", fl::kTemplateFlip}, {"编辑框6", poster::kShopSample}};
    f.combos = {{"组合框1", 0}, {"组合框2", 0}};
    return f;
}

FlipCase OpenedCase(const std::string& width, const std::string& height) {
    FlipCase c;
    c.width = width;
    c.height = c.wrapper = height;
    c.normal = fl::kOpeningNormal;
    c.link = poster::kShopSample;
    return c;
}

Text Generate(StoreEdition e, const MapForm& f) { return poster::GeneratePoster(fl::Binding(), e, f.Values()); }
Text Template(StoreEdition e) { return poster::TemplateText(fl::Binding(), fl::Binding().templates.at(0), e); }

TEST(FlipTemplates, EachEditionHoldsItsElementTable) {
    for (StoreEdition e : kEditions) {
        EXPECT_EQ(Template(e).ToUtf8(), FlipCode(e, {}));
        EXPECT_EQ(Count(Template(e), "1920"), 3);
        EXPECT_EQ(Count(Template(e), "600"), 3);
        EXPECT_EQ(Count(Template(e), "ljdz1"), 2);
        EXPECT_EQ(Count(Template(e), "本代码由"), 0);
        EXPECT_EQ(Count(Template(e), "\n"), 7);
    }
    EXPECT_EQ(Template(StoreEdition::Tmall), Template(StoreEdition::Pro));
    EXPECT_EQ(Count(Template(StoreEdition::Pro), "\r"), 0);
    EXPECT_EQ(Count(Template(StoreEdition::Basic), "\r\n"), 7);
    EXPECT_EQ(Count(Template(StoreEdition::Basic), "pelmox20170805104151"), 3);
    EXPECT_EQ(ReplaceText(ReplaceText(ReplaceText(Template(StoreEdition::Basic), T("\r\n"), T("\n")), T("left:-1060px"),
                                      T("left:-960px")),
                          T("pelmox20170805104151"), T("pelmox20170802171829")),
              Template(StoreEdition::Pro));
}

TEST(FlipGeneration, AtStartAndInTheBasicEdition) {
    EXPECT_EQ(Generate(StoreEdition::Pro, Opened("1920", "600")).ToUtf8(), FlipCode(StoreEdition::Pro, OpenedCase("1920", "600")));
    EXPECT_EQ(Generate(StoreEdition::Tmall, Opened("1920", "600")), Generate(StoreEdition::Pro, Opened("1920", "600")));
    MapForm f = Opened("1200", "450");
    f.combos["组合框2"] = 2;
    FlipCase c = OpenedCase("1200", "450");
    c.wrapper = "440";
    c.gap = "top:-10px";
    EXPECT_EQ(Generate(StoreEdition::Basic, f).ToUtf8(), FlipCode(StoreEdition::Basic, c));
}

TEST(FlipGeneration, ChainsGapAndTarget) {
    // 1600 x 500: the "600" inside the width meets the height step.
    const Text wide = Generate(StoreEdition::Pro, Opened("1600", "500"));
    EXPECT_EQ(wide.ToUtf8(), FlipCode(StoreEdition::Pro, OpenedCase("1500", "500")));
    EXPECT_EQ(Count(wide, "1500px"), 3);
    // The normal picture holding the flip sample: both pictures take the flip field.
    MapForm same = Opened("1920", "600");
    same.fields["编辑框4"] = fl::kTemplateFlip;
    same.fields["编辑框5"] = "https://img.alicdn.com/imgextra/i8/vornel/turned.jpg";
    FlipCase both = OpenedCase("1920", "600");
    both.normal = both.flip = "https://img.alicdn.com/imgextra/i8/vornel/turned.jpg";
    EXPECT_EQ(Generate(StoreEdition::Pro, same).ToUtf8(), FlipCode(StoreEdition::Pro, both));
    // 自定义 with an empty value, and 本窗口 (the normal picture's link has no target).
    MapForm f = Opened("1920", "600");
    f.combos = {{"组合框1", 1}, {"组合框2", 3}};
    FlipCase c = OpenedCase("1920", "600");
    c.gap = "top:-px";
    c.target = "_self";
    EXPECT_EQ(Generate(StoreEdition::Pro, f).ToUtf8(), FlipCode(StoreEdition::Pro, c));
    // An empty height under -20.
    MapForm empty = Opened("1920", "");
    empty.combos["组合框2"] = 1;
    FlipCase e = OpenedCase("1920", "");
    e.wrapper = "-20";
    e.gap = "top:-20px";
    EXPECT_EQ(Generate(StoreEdition::Pro, empty).ToUtf8(), FlipCode(StoreEdition::Pro, e));
}

TEST(FlipSamples, NoneHoldsALiteralOrAnother) {
    CheckSamples({fl::kTemplateNormal, fl::kTemplateFlip, fl::kOpeningNormal, poster::kShopSample}, FrameLiterals());
}

class FlipWindowTest : public PosterWindowTest {
protected:
    FlipWindowTest() : PosterWindowTest(RegisterFlipPosterWindows) {}
};

TEST_F(FlipWindowTest, EveryRoleInEveryEdition) {
    for (StoreEdition e : kEditions) CheckRoles(Roles(), e);
}

TEST_F(FlipWindowTest, FromTheGalleryToTheClipboard) {
    ui::WindowRef w = OpenFromGallery(90, "FlipPosterBasic", fl::kNormalKey, 1920, 600);
    const Text face = opening;
    EXPECT_EQ(d.Field(w["编辑框5"]), T(fl::kTemplateFlip));
    EXPECT_EQ(d.Field(w["编辑框6"]), T(poster::kShopSample));
    ASSERT_TRUE(d.Click(w["按钮8"]));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.alicdn.com/imgextra/i8/vornel/picked-flip.jpg"));
    d.Advance(300);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    FlipCase c = OpenedCase("1920", "600");
    c.normal = face.ToUtf8();
    c.flip = "https://img.alicdn.com/imgextra/i8/vornel/picked-flip.jpg";
    ExpectDelivered(StoreEdition::Basic, FlipCode(StoreEdition::Basic, c));
    EXPECT_EQ(w["时钟3"].Period(), 0);
}

// "翻转海报" on "专业全屏" opens the window its twin on "专业特效" opens.
TEST_F(FlipWindowTest, TheProfessionalFullScreenPagesButtonOpensTheWindowOfItsTwin) {
    ui::WindowRef w = OpenFromGallery(86, "FlipPosterPro", fl::kNormalKey, 1920, 600);
    EXPECT_EQ(w.id(), "FlipPosterPro");
    EXPECT_EQ(w.Self().Text(), T("【Vornel】全屏海报翻转"));
    EXPECT_EQ(gallery::OpenTool(85).id(), "FlipPosterPro");
    d.ProcessEvents();
    EXPECT_EQ(d.runtime().LoadedWindows().size(), 1u);
}

}  // namespace
}  // namespace vornel::postertest
