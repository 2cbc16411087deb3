// The video-background poster: templates, generation by its tables, every window role and a
// round from the gallery.
#include "generators/poster_effects/poster_test_support.h"
#include "generators/poster_effects/video/video.h"

namespace vornel::postertest {
namespace {

namespace vid = poster::video;

const RoleTable& Roles() {
    static const RoleTable t = [] {
        RoleTable r;
        r.pro = "VideoBackgroundPosterPro";
        r.tmall = "VideoBackgroundPosterTmall";
        r.basic = "VideoBackgroundPosterBasic";
        r.title = "【Tessmark】全屏视频背景海报";
        r.templateBox = "编辑框7";
        r.saved = {"编辑框1", "编辑框2", "编辑框6", "编辑框5", "编辑框4"};
        r.stem = "视频背景软件数据";
        r.cleared = {"编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框6"};
        r.picks = {{"按钮4", "时钟3", "编辑框6", false}, {"按钮8", "时钟4", "编辑框5", true}};
        r.textFields = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6"};
        r.sizeSource = "编辑框6";
        r.tutorial = "/thread-40-1-2.html";
        r.pollingTimers = {"时钟3", "时钟4", "时钟16"};
        return r;
    }();
    return t;
}

MapForm Opened(const std::string& width, const std::string& height) {
    MapForm f;
    f.fields = {{"编辑框1", width}, {"编辑框2", height}, {"编辑框3", ""}, {"编辑框6", vid::kOverlay},
                {"编辑框5", poster::kShopSample}, {"编辑框4", vid::kVideo}};
    f.combos = {{"组合框1", 0}, {"组合框2", 0}};
    return f;
}

VideoCase OpenedCase(const std::string& width, const std::string& height) {
    VideoCase c;
    c.width = width;
    c.height = c.wrapper = height;
    c.link = poster::kShopSample;
    return c;
}

Text Generate(StoreEdition e, const MapForm& f) { return poster::GeneratePoster(vid::Binding(), e, f.Values()); }
Text Template(StoreEdition e) { return poster::TemplateText(vid::Binding(), vid::Binding().templates.at(0), e); }

TEST(VideoTemplates, EachEditionHoldsItsElementTable) {
    for (StoreEdition e : kEditions) {
        EXPECT_EQ(Template(e).ToUtf8(), VideoCode(e, {}));
        EXPECT_EQ(Count(Template(e), "1920"), 8);
        EXPECT_EQ(Count(Template(e), "830"), 5);
        EXPECT_EQ(Count(Template(e), "1130"), 3);
        EXPECT_EQ(Count(Template(e), "top:0px"), 2);
    }
    EXPECT_EQ(Template(StoreEdition::Tmall), Template(StoreEdition::Pro));
    EXPECT_EQ(ReplaceText(Template(StoreEdition::Basic), T("left:-1060px"), T("left:-960px")), Template(StoreEdition::Pro));
}

TEST(VideoGeneration, AtStartAndInTheBasicEdition) {
    const Text code = Generate(StoreEdition::Pro, Opened("1920", "830"));
    EXPECT_EQ(code.ToUtf8(), VideoCode(StoreEdition::Pro, OpenedCase("1920", "830")));
    EXPECT_EQ(Count(code, "1130"), 3);
    EXPECT_EQ(Generate(StoreEdition::Tmall, Opened("1920", "830")), code);
    MapForm f = Opened("1200", "700");
    f.fields["编辑框4"] = "https://cloud.video.taobao.com/play/u/vornel/p/1/e/1/t/1/other.swf";
    VideoCase c = OpenedCase("1200", "700");
    c.video = "https://cloud.video.taobao.com/play/u/vornel/p/1/e/1/t/1/other.swf";
    EXPECT_EQ(Generate(StoreEdition::Basic, f).ToUtf8(), VideoCode(StoreEdition::Basic, c));
}

TEST(VideoGeneration, GapChainsAndTarget) {
    MapForm f = Opened("1920", "830");
    f.combos["组合框2"] = 1;
    VideoCase c = OpenedCase("1920", "830");
    c.wrapper = "810";
    c.gap = "top:-20px";
    EXPECT_EQ(Generate(StoreEdition::Pro, f).ToUtf8(), VideoCode(StoreEdition::Pro, c));
    f.combos["组合框2"] = 3;
    f.fields["编辑框3"] = "15";
    c.wrapper = "815";
    c.gap = "top:-15px";
    EXPECT_EQ(Generate(StoreEdition::Pro, f).ToUtf8(), VideoCode(StoreEdition::Pro, c));
    // Width 1830: every width place reads "1" + the height text.
    EXPECT_EQ(Generate(StoreEdition::Pro, Opened("1830", "700")).ToUtf8(),
              VideoCode(StoreEdition::Pro, OpenedCase("1700", "700")));
    MapForm self = Opened("1920", "830");
    self.combos["组合框1"] = 1;
    VideoCase s = OpenedCase("1920", "830");
    s.target = "_self";
    EXPECT_EQ(Generate(StoreEdition::Pro, self).ToUtf8(), VideoCode(StoreEdition::Pro, s));
}

TEST(VideoSamples, NoneHoldsALiteralOrAnother) {
    CheckSamples({vid::kOverlay, vid::kVideo, poster::kShopSample}, FrameLiterals());
}

class VideoWindowTest : public PosterWindowTest {
protected:
    VideoWindowTest() : PosterWindowTest(RegisterVideoBackgroundPosterWindows) {}
};

TEST_F(VideoWindowTest, EveryRoleInEveryEdition) {
    for (StoreEdition e : kEditions) CheckRoles(Roles(), e);
}

TEST_F(VideoWindowTest, FromTheGalleryToTheClipboard) {
    ui::WindowRef w = OpenFromGallery(71, "VideoBackgroundPosterBasic", vid::kOverlayKey, 1920, 830);
    const Text cover = opening;
    EXPECT_EQ(d.Field(w["编辑框4"]), T(vid::kVideo));
    EXPECT_EQ(w.Self().Text(), T("【Tessmark】全屏视频背景海报"));
    ASSERT_TRUE(d.Click(w["按钮8"]));
    ASSERT_TRUE(Write(ItemPickFile(), Record("https://item.taobao.com/item.htm?id=9")));
    d.Advance(300);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    // The overlay's literal is its own sample, so the measured address takes its place.
    VideoCase c = OpenedCase("1920", "830");
    c.overlay = cover.ToUtf8();
    c.link = "https://item.taobao.com/item.htm?id=9";
    ExpectDelivered(StoreEdition::Basic, VideoCode(StoreEdition::Basic, c));
}

}  // namespace
}  // namespace vornel::postertest
