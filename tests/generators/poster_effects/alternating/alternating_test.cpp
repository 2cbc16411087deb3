// The alternating-background poster, the reference family of the poster frame: its templates,
// the frame's gap table, the family's cases, every window role and a round from the gallery.
#include "app/gallery/placeholder.h"
#include "generators/poster_effects/alternating/alternating.h"
#include "generators/poster_effects/poster_test_support.h"

namespace vornel::postertest {
namespace {

namespace alt = poster::alternating;

const RoleTable& Roles() {
    static const RoleTable t = [] {
        RoleTable r;
        r.pro = "AlternatingBackgroundPosterPro";
        r.tmall = "AlternatingBackgroundPosterTmall";
        r.basic = "AlternatingBackgroundPosterBasic";
        r.title = "【Vornel】背景交替全屏海报代码生成";
        r.templateBox = "编辑框6";
        r.saved = {"编辑框1", "编辑框2", "编辑框4", "编辑框7", "编辑框5"};
        r.stem = "背景交替软件数据";
        r.cleared = {"编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框7"};
        r.picks = {{"按钮4", "时钟2", "编辑框4", false}, {"按钮8", "时钟3", "编辑框7", false}, {"按钮9", "时钟4", "编辑框5", true}};
        r.textFields = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框7"};
        r.sizeSource = "编辑框7";
        r.tutorial = "/thread-233-1-1.html";
        r.pollingTimers = {"时钟2", "时钟3", "时钟4", "时钟16"};
        return r;
    }();
    return t;
}

// The form as it stands after opening with a background measured at W x H.
MapForm Opened(const std::string& width, const std::string& height) {
    MapForm f;
    f.fields = {{"编辑框1", width}, {"编辑框2", height}, {"编辑框3", ""}, {"编辑框4", alt::kOpeningPoster},
                {"编辑框7", alt::kOpeningBackground}, {"编辑框5", poster::kShopSample}};
    f.combos = {{"组合框1", 0}, {"组合框2", 0}};
    return f;
}

AlternatingCase OpenedCase(const std::string& width, const std::string& height) {
    AlternatingCase c;
    c.width = width;
    c.height = height;
    c.wrapper = height;
    c.background = alt::kOpeningBackground;
    c.poster = alt::kOpeningPoster;
    c.link = poster::kShopSample;
    return c;
}

Text Generate(StoreEdition e, const MapForm& f) { return poster::GeneratePoster(alt::Binding(), e, f.Values()); }

TEST(AlternatingTemplates, EachEditionHoldsItsElementTable) {
    for (StoreEdition e : kEditions) {
        const Text embedded = poster::TemplateText(alt::Binding(), alt::Binding().templates.at(0), e);
        EXPECT_EQ(embedded.ToUtf8(), AlternatingCode(e, {})) << Edition(e).saveWord.ToUtf8();
        EXPECT_EQ(Count(embedded, "1920"), 2);
        EXPECT_EQ(Count(embedded, "650"), 2);
    }
    EXPECT_EQ(poster::TemplateText(alt::Binding(), alt::Binding().templates.at(0), StoreEdition::Tmall),
              poster::TemplateText(alt::Binding(), alt::Binding().templates.at(0), StoreEdition::Pro));
    EXPECT_EQ(ReplaceText(poster::TemplateText(alt::Binding(), alt::Binding().templates.at(0), StoreEdition::Basic),
                          T("left:-1060px"), T("left:-960px")),
              poster::TemplateText(alt::Binding(), alt::Binding().templates.at(0), StoreEdition::Pro));
}

TEST(AlternatingGeneration, AtStartAndInTheBasicEdition) {
    EXPECT_EQ(Generate(StoreEdition::Pro, Opened("1920", "650")).ToUtf8(), AlternatingCode(StoreEdition::Pro, OpenedCase("1920", "650")));
    EXPECT_EQ(Generate(StoreEdition::Tmall, Opened("1920", "650")), Generate(StoreEdition::Pro, Opened("1920", "650")));
    // Basic, 990 x 500: the offset stays "left:-1060px", "top:-0px" stays.
    const Text basic = Generate(StoreEdition::Basic, Opened("990", "500"));
    EXPECT_EQ(basic.ToUtf8(), AlternatingCode(StoreEdition::Basic, OpenedCase("990", "500")));
    EXPECT_EQ(Count(basic, "left:-1060px"), 1);
    EXPECT_EQ(Count(basic, "width:990px"), 2);
    EXPECT_EQ(Count(basic, "height:500px"), 3);
    EXPECT_EQ(Count(basic, "top:-0px"), 1);
}

// The frame's gap table, on the reference family with H "650".
TEST(AlternatingGeneration, TheFramesGapTable) {
    struct Row {
        int item;
        std::string height, custom, wrapper, inner, gap;
    };
    const Row rows[] = {
        {0, "650", "", "650", "650", "top:-0px"},     {1, "650", "", "630", "650", "top:-20px"},
        {2, "650", "", "640", "650", "top:-10px"},    {3, "650", "15", "635", "650", "top:-15px"},
        {3, "650", "", "650", "650", "top:-px"},      {0, "650px", "", "650px", "650px", "top:-0px"},
        {1, "", "", "-20", "", "top:-20px"},          {3, "650", "abc", "650", "650", "top:-abcpx"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.item) + " " + r.height + " " + r.custom);
        MapForm f = Opened("1920", r.height);
        f.fields["编辑框3"] = r.custom;
        f.combos["组合框2"] = r.item;
        AlternatingCase c = OpenedCase("1920", r.inner);
        c.wrapper = r.wrapper;
        c.gap = r.gap;
        const Text code = Generate(StoreEdition::Pro, f);
        EXPECT_EQ(code.ToUtf8(), AlternatingCode(StoreEdition::Pro, c));
    }
    // "650px" under 默认 and an empty height under -20, as they read in the code.
    MapForm px = Opened("1920", "650px");
    EXPECT_EQ(Count(Generate(StoreEdition::Pro, px), "height:650pxpx;"), 3);
    MapForm empty = Opened("1920", "");
    empty.combos["组合框2"] = 1;
    const Text code = Generate(StoreEdition::Pro, empty);
    EXPECT_EQ(Count(code, "style=\"height:-20px;\""), 1);
    EXPECT_EQ(Count(code, "height:px;"), 2);
}

TEST(AlternatingGeneration, ChainsAndTheLinkTarget) {
    // 1650 x 600: the height step also hits the "650" inside the width.
    AlternatingCase chained = OpenedCase("1600", "600");
    EXPECT_EQ(Generate(StoreEdition::Pro, Opened("1650", "600")).ToUtf8(), AlternatingCode(StoreEdition::Pro, chained));
    // "本窗口" turns every "_blank", the typed link's too, into "_self".
    MapForm f = Opened("1920", "650");
    f.fields["编辑框5"] = "https://vornel-poster.taobao.com/?t=_blank";
    f.combos["组合框1"] = 1;
    AlternatingCase self = OpenedCase("1920", "650");
    self.link = "https://vornel-poster.taobao.com/?t=_self";
    self.target = "_self";
    EXPECT_EQ(Generate(StoreEdition::Pro, f).ToUtf8(), AlternatingCode(StoreEdition::Pro, self));
    // Empty fields delete their literals.
    MapForm blank;
    blank.combos = {{"组合框1", 0}, {"组合框2", 0}};
    AlternatingCase none;
    none.width = none.height = none.wrapper = none.background = none.poster = none.link = "";
    EXPECT_EQ(Generate(StoreEdition::Pro, blank).ToUtf8(), AlternatingCode(StoreEdition::Pro, none));
}

TEST(AlternatingSamples, NoneHoldsALiteralOrAnother) {
    CheckSamples({alt::kTemplateBackground, alt::kTemplatePoster, alt::kOpeningPoster, alt::kOpeningBackground,
                  poster::kShopSample},
                 FrameLiterals());
}

class AlternatingWindowTest : public PosterWindowTest {
protected:
    AlternatingWindowTest() : PosterWindowTest(RegisterAlternatingBackgroundPosterWindows) {}
};

TEST_F(AlternatingWindowTest, EveryRoleInEveryEdition) {
    for (StoreEdition e : kEditions) CheckRoles(Roles(), e);
}

TEST_F(AlternatingWindowTest, OpeningWritesThreeSamplesOfItsOwn) {
    SetSampleForTests("*", std::nullopt);
    SetSampleForTests(alt::kBackgroundKey, Text());  // the size source fetches nothing
    ui::WindowRef w = Open("AlternatingBackgroundPosterPro");
    EXPECT_EQ(d.Field(w["编辑框4"]), T(alt::kOpeningPoster));
    EXPECT_EQ(d.Field(w["编辑框5"]), T(poster::kShopSample));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(w["组合框1"].CurrentItem(), 0);
    EXPECT_EQ(w["组合框2"].CurrentItem(), 0);
    SetSampleForTests(alt::kBackgroundKey, std::nullopt);
    const auto profile = poster::PosterProfile(alt::Binding(), StoreEdition::Pro);
    ASSERT_EQ(profile->createdWrites.size(), 3u);
    EXPECT_EQ(CreatedWriteText(profile->createdWrites[1]), T(alt::kOpeningBackground));
}

TEST_F(AlternatingWindowTest, FromTheGalleryToTheClipboard) {
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    for (StoreEdition e : kEditions) EXPECT_EQ(std::count(standIns.begin(), standIns.end(), IdOf(Roles(), e)), 0);
    ui::WindowRef w = OpenFromGallery(32, "AlternatingBackgroundPosterPro", alt::kBackgroundKey, 1650, 600);
    const Text back = opening;
    ASSERT_TRUE(d.DoubleClick(w["编辑框4"]));
    ASSERT_TRUE(d.Type(w["编辑框4"], "https://img.alicdn.com/imgextra/i8/vornel/typed-poster.png"));
    ASSERT_TRUE(d.Click(w["按钮9"]));
    ASSERT_TRUE(Write(ItemPickFile(), Record("https://item.taobao.com/item.htm?id=7")));
    d.Advance(300);
    ASSERT_TRUE(d.Choose(w["组合框2"], 1));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    AlternatingCase c;
    c.width = "1600";  // "1650" meets the height step
    c.height = "600";
    c.wrapper = "580";
    c.gap = "top:-20px";
    c.background = back.ToUtf8();
    c.poster = "https://img.alicdn.com/imgextra/i8/vornel/typed-poster.png";
    c.link = "https://item.taobao.com/item.htm?id=7";
    ExpectDelivered(StoreEdition::Pro, AlternatingCode(StoreEdition::Pro, c));
    EXPECT_EQ(w["时钟4"].Period(), 0);
}

}  // namespace
}  // namespace vornel::postertest

namespace vornel::postertest {
namespace {

// The frame's profile of a binding with two templates chosen by a combo, a code-image probe
// and an option after the gap: every template gets the link rule and the gap rule after its
// own steps, then the option; the Tmall window takes the professional files.
TEST(PosterFrame, TwoTemplatesACodeProbeAndAnOptionAfterTheGap) {
    poster::PosterBinding b;
    b.family = "doors";
    b.form = "Doors";
    b.templateCombo = "组合框5";
    b.templates = {poster::PosterTemplate{"up", "编辑框11", {FieldStep{T("1920"), T("编辑框1")}}},
                   poster::PosterTemplate{"side", "编辑框12", {FieldStep{T("990"), T("编辑框1")}}}};
    b.gapLiteral = T("top:66px");
    b.zeroWord = T("top:0px");
    const OptionMap direction{T("开门方式："), {T("向上拉开"), T("左右拉开")}, {T("scrolly"), std::nullopt}, 0};
    b.afterGap = {OptionStep{T("组合框4"), direction, OptionTarget::Placeholder(T("scrollx"))}};
    b.codeProbes = {CodeImageProbe{"编辑框10", "编辑框14", "编辑框1", "编辑框2", "图片框1"}};
    b.saveButton = "按钮8";

    const auto tmall = poster::PosterProfile(b, StoreEdition::Tmall);
    ASSERT_EQ(tmall->modes.size(), 1u);
    const GeneratorMode& m = tmall->modes[0];
    EXPECT_EQ(m.templateCombo, "组合框5");
    EXPECT_EQ(m.templateBoxes, (std::vector<std::string>{"编辑框11", "编辑框12"}));
    EXPECT_EQ(m.templateResources.at("编辑框11"), "templates/poster_effects/doors/up_pro.html");
    EXPECT_EQ(m.templateResources.at("编辑框12"), "templates/poster_effects/doors/side_pro.html");
    EXPECT_EQ(m.saveButton, "按钮8");
    EXPECT_EQ(poster::WindowId(b, StoreEdition::Tmall), "DoorsTmall");
    EXPECT_EQ(tmall->codeProbes.size(), 1u);
    EXPECT_TRUE(tmall->probes.empty());
    EXPECT_EQ(poster::PosterProfile(b, StoreEdition::Basic)->modes[0].templateResources.at("编辑框12"),
              "templates/poster_effects/doors/side_basic.html");
    b.tmallTemplate = true;
    EXPECT_EQ(poster::PosterProfile(b, StoreEdition::Tmall)->modes[0].templateResources.at("编辑框11"),
              "templates/poster_effects/doors/up_tmall.html");

    // The steps of the second template on a small code: its own, link, gap, then the option.
    ASSERT_EQ(m.stepsByTemplate.size(), 2u);
    MapForm f;
    f.fields = {{"编辑框1", "800"}, {"编辑框2", "400"}, {"编辑框3", ""}};
    f.combos = {{"组合框1", 1}, {"组合框2", 1}, {"组合框4", 0}};
    const Text code = T("<div style=\"height:消除缝隙px;\"><a target=\"_blank\" style=\"width:990px;top:66px\" "
                        "data-e=\"scrollx\"></a></div>");
    EXPECT_EQ(ApplyLiteralMap(code, m.stepsByTemplate[1], f.Values()).ToUtf8(),
              "<div style=\"height:380px;\"><a target=\"_self\" style=\"width:800px;top:-20px\" "
              "data-e=\"scrolly\"></a></div>");
    EXPECT_EQ(ApplyLiteralMap(code, m.stepsByTemplate[0], f.Values()).ToUtf8(),
              "<div style=\"height:380px;\"><a target=\"_self\" style=\"width:990px;top:-20px\" "
              "data-e=\"scrolly\"></a></div>");
}

}  // namespace
}  // namespace vornel::postertest
