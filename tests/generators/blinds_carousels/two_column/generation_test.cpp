// "生成并复制" of the three families: goldens written out by hand (the dual slider), or built
// here strip by strip from the module's description (the blinds slider), and the option,
// chain and edition cases.
#include "two_column_test_support.h"

namespace vornel::twocol {
namespace {

const std::string kShop = "https://vornel.taobao.com/";

// Fields are numbered from 1 as on the form, samples from 0.
std::string FieldSample(TwoColumnKind kind, int k) { return TwoColumnFieldSamples(kind)[k - 1].ToUtf8(); }

class TwoColumnGenerationTest : public TwoColumnTest {};

// --- Dual vertical slider ---------------------------------------------------------------------

std::string DualSlide(const std::string& link, const std::string& picture, int width) {
    // The width is a parameter because the column width differs by edition; the height is fixed at
    // 360px, the step by which the list is shifted.
    return "<div class=\"tulvan_slb\" style=\"display:block;\"> <span> <a title=\"\" href=\"" + link +
           "\" target=\"_blank\"> <img src=\"" + picture + "\" style=\"width:" + std::to_string(width) +
           "px;height:360px;\"></a> </span> </div>";
}

TEST_F(TwoColumnGenerationTest, DualSliderAtItsDefaults) {
    ui::WindowRef w = d.Load("DualVerticalSliderPro");
    const auto p = [](int k) { return FieldSample(TwoColumnKind::DualSlider, k); };
    // Pictures 1 and 2 go to the left column, 3 and 4 to the right one. The columns need different
    // content classes, lst-main and lst-main1. Their widths fill the box: 470 + 10 + 470 = 950.
    const std::string expected =
        "<div class=\"dovrikzhuli\" style=\"width:950px;height:360px;position:relative;margin-top:0px;float:left;\" "
        "data-title=\"本代码由Vornel自动生成\"> "
        "<div class=\"skin-box-bd clear-fix\" style=\"width:470px;height:360px;position:relative;float:left;\"> "
        "<div class=\"slider-promo J_TWidget\" data-widget-config=\"{'effect': 'scrolly','triggerType':'mouse',"
        "'interval':4,'duration':0.5,'autoplay':true,'navCls': 'lst-trigger','contentCls': 'lst-main',"
        "'activeTriggerCls': 'current'}\" data-widget-type=\"Slide\" style=\"width:950px;height:auto;position:relative;\"> "
        "<div class=\"lst-main\" style=\"margin-left:0px;top:-360px;\"> " +
        DualSlide(kShop, p(1), 470) + " " + DualSlide(kShop, p(2), 470) +
        " </div> </div> </div> "
        "<div class=\"skin-box-bd clear-fix\" style=\"width:470px;height:360px;position:relative;margin-left:10px;float:left;\"> "
        "<div class=\"slider-promo J_TWidget\" data-widget-config=\"{'effect': 'scrolly','triggerType':'mouse',"
        "'interval':4,'duration':0.5,'autoplay':true,'navCls': 'lst-trigger','contentCls': 'lst-main1',"
        "'activeTriggerCls': 'current'}\" data-widget-type=\"Slide\" style=\"width:950px;height:auto;position:relative;\"> "
        "<div class=\"lst-main1\" style=\"top:-360px;\"> " +
        DualSlide(kShop, p(3), 470) + " " + DualSlide(kShop, p(4), 470) + " </div> </div> </div> </div> \r\n";
    // Compared as a whole, including the blanks between the tags and the closing " \r\n".
    EXPECT_EQ(Generate(w).ToUtf8(), expected);
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text().ToUtf8(), expected);
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
}

TEST_F(TwoColumnGenerationTest, DualSliderOptionsMarginAndEditions) {
    ui::WindowRef w = d.Load("DualVerticalSliderPro");
    // The time lists begin at one second, so index 8 means 9. The two columns have separate time
    // and speed choices and must not affect each other.
    ASSERT_TRUE(d.Choose(w["组合框2"], 8));  // left "9秒"
    ASSERT_TRUE(d.Choose(w["组合框3"], 2));  // left "快"
    ASSERT_TRUE(d.Choose(w["组合框4"], 0));  // right "1秒"
    ASSERT_TRUE(d.Choose(w["组合框5"], 1));  // right "慢"
    // A double-click empties the margin. The code then has the unit without a number, as no
    // default is put in its place.
    ASSERT_TRUE(d.DoubleClick(w["编辑框3"]));
    Text code = Generate(w);
    EXPECT_EQ(Count(code, "'interval':9,'duration':0.3,"), 1);
    EXPECT_EQ(Count(code, "'interval':1,'duration':0.7,"), 1);
    EXPECT_EQ(Count(code, "margin-top:px;"), 1);
    // A margin that holds a later literal becomes what that step writes.
    ASSERT_TRUE(d.Type(w["编辑框3"], "ljdz1"));
    ASSERT_TRUE(d.Choose(w["组合框1"], 1));
    code = Generate(w);
    // The margin is written before the links, so the step that replaces ljdz1 also finds it here
    // and puts the first link's address in its place. Changing the order of the steps would change
    // this result.
    EXPECT_EQ(Count(code, "margin-top:" + kShop + "px;"), 1);
    // One target for each of the four slides.
    EXPECT_EQ(Count(code, "_self"), 4);
    EXPECT_EQ(Count(code, "_blank"), 0);

    const Text tmall = Generate(d.Load("DualVerticalSliderTmall"));
    // 990 is the width of the outer box and of both sliders; 490 is that of the two columns and
    // the four pictures. Again 490 + 10 + 490 = 990.
    EXPECT_EQ(Count(tmall, "990"), 3);
    EXPECT_EQ(Count(tmall, "490"), 6);
    const Text basic = Generate(d.Load("DualVerticalSliderBasic"));
    // The last 27 characters: a blank and a line break (3) and four closing divs (24), which only
    // the Basic edition adds after the module.
    EXPECT_EQ(basic.ToUtf8().substr(basic.ToUtf8().size() - 27), " \r\n</div></div></div></div>");
    // The size fields do not enter the code.
    EXPECT_EQ(Count(basic, "width:470px;height:360px;\"></a>"), 4);
}

// --- Blinds slider ------------------------------------------------------------------------------

struct BlindsForm {
    // The defaults are those of the professional window: 19 strips of 50px make 950px.
    int strips = 19;
    int width = 50;
    // Kept as text, because the field's content goes into the code without being read as a number.
    std::string height = "400";
    std::vector<std::string> pictures;
    std::vector<std::string> links;
    std::string target = "_blank";
    std::string interval = "4";
};

// The professional (or Tmall) module, strip by strip.
std::string BlindsCode(const BlindsForm& f) {
    const std::string w = std::to_string(f.width);
    const std::string h = "height:" + f.height + "px;";
    // The full width is calculated from the strips, so it cannot disagree with them.
    std::string code = "<div class=\"dovrikzhuli\" style=\"width:" + std::to_string(f.strips * f.width) + "px;" + h +
                       "overflow:hidden;\" data-title=\"本代码由Vornel自动生成\">\r\n";
    for (int k = 0; k < f.strips; ++k) {
        // The first strip has a bare "0" without unit or sign; strip 1 has "-50px" and, at 50px
        // each, strip 18 has "-900px".
        const std::string offset = k == 0 ? "0" : "-" + std::to_string(f.width * k) + "px";
        code += "<div class=\"J_TWidget\" data-widget-config=\"{'effect':'scrollx','easing':'easeBothStrong',"
                "'contentCls':'content_tulvan','hasTriggers':false,'pauseOnHover':false,'interval':" +
                f.interval + ",'duration':0.8}\" data-widget-type=\"Slide\" style=\"width:" + w + "px;" + h +
                "overflow:hidden;float:left;\">\r\n<ul class=\"content_tulvan\">\r\n";
        // Every strip carries all four pictures with their links, and only the offset tells the
        // strips apart.
        for (int j = 0; j < 4; ++j) {
            code += "<li style=\"width:" + w + "px;" + h + "background:url(" + f.pictures[j] + ") " + offset + " 0;\">\r\n";
            code += "<a href=\"" + f.links[j] + "\" target=\"" + f.target + "\" style=\"width:" + w + "px;" + h +
                    "display:block;\"></a></li>\r\n";
        }
        code += "</ul>\r\n</div>\r\n";
    }
    return code + "</div>\r\n";
}

TEST_F(TwoColumnGenerationTest, BlindsSliderStripByStrip) {
    BlindsForm f;
    for (int k = 1; k <= 4; ++k) {
        f.pictures.push_back(FieldSample(TwoColumnKind::BlindsSlider, k));
        f.links.push_back(kShop);
    }
    ui::WindowRef pro = d.Load("BlindsSliderPro");
    EXPECT_EQ(Generate(pro).ToUtf8(), BlindsCode(f));

    // Another height, picture, link, target and stay time.
    ASSERT_TRUE(d.DoubleClick(pro["编辑框2"]));
    ASSERT_TRUE(d.Type(pro["编辑框2"], "500"));
    ASSERT_TRUE(d.DoubleClick(pro["编辑框12"]));
    ASSERT_TRUE(d.Type(pro["编辑框12"], "https://item.example.com/2"));
    ASSERT_TRUE(d.Choose(pro["组合框1"], 1));
    ASSERT_TRUE(d.Choose(pro["组合框2"], 8));
    // The expected form follows the changes made in the window; the links count from 0, so
    // links[1] is the second row.
    f.height = "500";
    f.links[1] = "https://item.example.com/2";
    f.target = "_self";
    f.interval = "9";
    const Text code = Generate(pro);
    EXPECT_EQ(code.ToUtf8(), BlindsCode(f));
    // One height in the outer box, and in each strip one for the strip itself and two for each of
    // four pictures: 1 + 19 * (1 + 4 * 2) = 172.
    EXPECT_EQ(Count(code, "height:500px"), 172);
    // 19 strips with four links each.
    EXPECT_EQ(Count(code, "_self"), 76);
    EXPECT_EQ(Count(code, "'interval':9"), 19);
    // The offset of this strip, 8 * 50, looks like the default height of 400. A plain replacement
    // of 400 would turn it into 500 and shift the picture.
    EXPECT_EQ(Count(code, ") -400px 0;"), 4);  // strip K = 8 keeps its offsets

    BlindsForm t;
    // 18 strips of 55px make the 990px of the Tmall window.
    t.strips = 18;
    t.width = 55;
    t.pictures = f.pictures;  // the field samples, untouched above
    t.links = std::vector<std::string>(4, kShop);
    const Text tmall = Generate(d.Load("BlindsSliderTmall"));
    EXPECT_EQ(tmall.ToUtf8(), BlindsCode(t));
    // The last strip, 17 * 55 = 935, once for each of the four pictures.
    EXPECT_EQ(Count(tmall, ") -935px 0;"), 4);

    ui::WindowRef basic = d.Load("BlindsSliderBasic");
    // Typed without emptying the field first, so the text is appended to the default 400.
    ASSERT_TRUE(d.Type(basic["编辑框2"], "px"));  // "400px"
    const std::string b = Generate(basic).ToUtf8();
    // The text is taken as it is and the unit follows it, hence "pxpx". The Basic code has two
    // heights more than the 172 of the professional one.
    EXPECT_EQ(Count(Text::FromUtf8(b), "height:400pxpx"), 174);
    EXPECT_EQ(b.substr(b.size() - 26), "\r\n</div></div></div></div>");
}

// --- Accordion ----------------------------------------------------------------------------------

TEST_F(TwoColumnGenerationTest, AccordionDefaultsChainsAndEditions) {
    ui::WindowRef w = d.Load("AccordionCarouselPro");
    Text code = Generate(w);
    // These are the opening choices, four seconds and a duration of 1, in one configuration for
    // the whole carousel.
    EXPECT_EQ(Count(code, "{'effect':'fade','interval':4,'duration':1,'circular':true,'contentCls':'piaofu' }"), 1);
    EXPECT_EQ(Count(code, "line-height:14px;\">Vornel</a>"), 4);
    EXPECT_EQ(Count(code, "border:#dddddd 1px solid;"), 1);
    // The outer box has the border colour once, and each of the four panels has it at its right
    // edge.
    EXPECT_EQ(Count(code, "border-right:#dddddd 1px solid;"), 4);
    EXPECT_EQ(Count(code, "color:#ffffff;"), 4);
    EXPECT_EQ(Count(code, "background-color:#ff99cc;"), 1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Count(code, "<a href=\"" + kShop + "\" target=\"_blank\">\r\n<img border=\"0\" src=\"" +
                                  FieldSample(TwoColumnKind::Accordion, k) + "\" style=\"height:400px;width:825px;\">"),
                  1);
    EXPECT_EQ(code.ToUtf8().substr(code.ToUtf8().size() - 2), "\r\n");

    // An empty border colour, a border typed as the title literal, a speed and a stay time.
    ASSERT_TRUE(d.DoubleClick(w["编辑框3"]));
    ASSERT_TRUE(d.Choose(w["组合框2"], 0));
    ASSERT_TRUE(d.Choose(w["组合框3"], 1));
    code = Generate(w);
    // An empty colour leaves only the blank that stood after it; the width and the style of the
    // border remain.
    EXPECT_EQ(Count(code, "border: 1px solid;"), 1);
    EXPECT_EQ(Count(code, "border-right: 1px solid;"), 4);
    // Index 0 gives one second, and index 1 of the speed list gives a duration of 1.5.
    EXPECT_EQ(Count(code, "'interval':1,'duration':1.5,"), 1);
    // The title colour's literal is typed as the border colour. The border is written first, so
    // the later title step replaces it too, and both end up as #123456.
    ASSERT_TRUE(d.Type(w["编辑框3"], "#ffffff"));
    ASSERT_TRUE(d.DoubleClick(w["编辑框4"]));
    ASSERT_TRUE(d.Type(w["编辑框4"], "#123456"));
    code = Generate(w);
    EXPECT_EQ(Count(code, "border:#123456 1px solid;"), 1);
    EXPECT_EQ(Count(code, "color:#123456;"), 4);

    const Text tmall = Generate(d.Load("AccordionCarouselTmall"));
    EXPECT_EQ(Count(tmall, "width:990px"), 3);
    // The inner width leaves room for the 1px border on both sides: 988 + 2 = 990.
    EXPECT_EQ(Count(tmall, "width:988px;"), 1);
    EXPECT_EQ(tmall.ToUtf8().substr(tmall.ToUtf8().size() - 2), "\r\n");
    const Text basic = Generate(d.Load("AccordionCarouselBasic"));
    // A line break (2) and four closing divs (24) make 26 characters; the other two editions end
    // with the line break.
    EXPECT_EQ(basic.ToUtf8().substr(basic.ToUtf8().size() - 26), "\r\n</div></div></div></div>");
    // The Basic code carries the watermark twice.
    EXPECT_EQ(Count(basic, "本代码由Vornel自动生成"), 2);
}

}  // namespace
}  // namespace vornel::twocol
