// Generation as a pure function over forms made of maps: the titled and the snowfall module
// at their start values, with other counts, every option changed, the gap table and the
// replacement chains the step order gives.
#include "titled_snow_test_support.h"

namespace vornel::tstest {
namespace {

Text Titled(StoreEdition edition, const test::MapForm& form) {
    return GeneratePosterCarousel(PosterCarousel::Titled, edition, form.Values());
}
Text Snow(StoreEdition edition, const test::MapForm& form) {
    return GeneratePosterCarousel(PosterCarousel::Snow, edition, form.Values());
}

// The module as written out from its structure, also kept as a golden file of this folder.
void ExpectCode(const Text& code, const Text& expected, const std::string& golden) {
    EXPECT_EQ(U(code), U(expected));
    EXPECT_EQ(U(code), U(Golden(golden))) << golden;
}

// --- Titled -----------------------------------------------------------------------------------

TEST(TitledGeneration, ProfessionalAtStart) {
    const TitledForm form;
    const Text code = Titled(StoreEdition::Pro, form);
    ExpectCode(code, TitledCode(TitledExpected()), "titled_pro_start.html");
    for (const char* part : {"'contentCls':'cont3736'", "'duration':0.7", "'interval':4", "top:0px", "height:600px;font-weight"})
        EXPECT_EQ(Count(code, part), 1) << part;
    EXPECT_EQ(Titled(StoreEdition::Tmall, form), code);
}

TEST(TitledGeneration, TmallWithTwoPostersReadsOnlyTheirFields) {
    TitledForm form;
    form.combos["组合框5"] = 0;
    TitledExpected e;
    e.n = 2;
    for (int k = 1; k <= 6; ++k) {
        form.fields[PosterAddressField(PosterCarousel::Titled, k)] = Poster(k);
        form.fields[PosterLinkField(PosterCarousel::Titled, k)] = Link(k);
        form.fields[PosterTitleField(k)] = "主题" + N(k);
        e.posters[k - 1] = Poster(k);
        e.links[k - 1] = Link(k);
        e.titles[k - 1] = "主题" + N(k);
    }
    const Text code = Titled(StoreEdition::Tmall, form);
    ExpectCode(code, TitledCode(e), "titled_tmall_2.html");
    EXPECT_EQ(Count(code, Poster(3)), 0);
    EXPECT_EQ(Count(code, "主题3"), 0);
}

TEST(TitledGeneration, BasicWithSixPostersAndEveryOptionChanged) {
    TitledForm form;
    form.fields["编辑框1"] = "1000";
    form.fields["编辑框2"] = "500";
    form.fields["编辑框4"] = "https://img.example.com/l.png";
    form.fields["编辑框5"] = "https://img.example.com/r.png";
    form.fields["编辑框6"] = "40";
    form.fields["编辑框7"] = "800";
    form.fields["编辑框8"] = "45%";
    form.fields["编辑框9"] = "#FF0000";
    form.fields["编辑框10"] = "#00FF00";
    for (int k = 1; k <= 6; ++k) {
        form.fields[PosterAddressField(PosterCarousel::Titled, k)] = Poster(k);
        form.fields[PosterLinkField(PosterCarousel::Titled, k)] = Link(k);
        form.fields[PosterTitleField(k)] = "主题" + N(k);
    }
    form.combos = {{"组合框1", 1}, {"组合框2", 2}, {"组合框4", 6}, {"组合框5", 4},
                   {"组合框6", 2}, {"组合框7", 1}, {"组合框8", 2}};
    TitledExpected e;
    e.n = 6;
    e.offset = "left:-1060px";
    e.width = "1000";
    e.height = "500";
    e.outer = "490";
    e.top = "top:-10px";
    e.leftArrow = "https://img.example.com/l.png";
    e.rightArrow = "https://img.example.com/r.png";
    e.arrowSize = "40";
    e.span = "800";
    e.arrowTop = "45%";
    e.titleColor = "#FF0000";
    e.barColor = "#00FF00";
    for (int k = 1; k <= 6; ++k) {
        e.posters[k - 1] = Poster(k);
        e.links[k - 1] = Link(k);
        e.titles[k - 1] = "主题" + N(k);
    }
    e.target = "_self";
    e.interval = "7";
    e.effect = "fade";
    e.easing = "easeBothStrong";
    e.duration = "0.5";
    const Text code = Titled(StoreEdition::Basic, form);
    ExpectCode(code, TitledCode(e), "titled_basic_6_every_option.html");
    // The other editions differ in the offset alone.
    EXPECT_EQ(ReplaceText(Titled(StoreEdition::Pro, form), T("left:-960px"), T("left:-1060px")), code);
}

TEST(TitledGeneration, GapTable) {
    struct Case {
        const char* height;
        int gap;
        const char* custom;
        const char* outer;
        const char* top;
        const char* heights;
    };
    const Case cases[] = {
        {"600", 1, "", "580", "top:-20px", "600"},
        {"600", 2, "", "590", "top:-10px", "600"},
        {"600", 3, "15", "585", "top:-15px", "600"},
        {"600", 3, "abc", "600", "top:-abcpx", "600"},
        // A unit typed into the height goes in as text: "600px" + "px".
        {"600px", 0, "", "600px", "top:0px", "600px"},
        {"600px", 1, "", "580", "top:-20px", "600px"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " " + N(c.gap) + " " + c.custom);
        TitledForm form;
        form.fields["编辑框2"] = c.height;
        form.fields["编辑框3"] = c.custom;
        form.combos["组合框2"] = c.gap;
        TitledExpected e;
        e.height = c.heights;
        e.outer = c.outer;
        e.top = c.top;
        EXPECT_EQ(U(Titled(StoreEdition::Pro, form)), U(TitledCode(e)));
    }
}

TEST(TitledGeneration, ChainsOfTheStepOrder) {
    {  // A width holding "600" is hit by the height step.
        TitledForm form;
        form.fields["编辑框1"] = "1600";
        form.fields["编辑框2"] = "500";
        TitledExpected e;
        e.width = "1500";
        e.height = "500";
        e.outer = "500";
        EXPECT_EQ(U(Titled(StoreEdition::Pro, form)), U(TitledCode(e)));
    }
    {  // A title colour typed as the bar's literal becomes the bar's colour.
        TitledForm form;
        form.fields["编辑框9"] = "#ffffff";
        form.fields["编辑框10"] = "#123456";
        TitledExpected e;
        e.titleColor = "#123456";
        e.barColor = "#123456";
        EXPECT_EQ(U(Titled(StoreEdition::Pro, form)), U(TitledCode(e)));
    }
    {  // A title holding "时间" takes the stay digit; the arrow lift stays whatever the size.
        TitledForm form;
        form.fields[PosterTitleField(2)] = "换季时间";
        form.fields["编辑框6"] = "30";
        form.combos["组合框4"] = 5;
        TitledExpected e;
        e.titles[1] = "换季6";
        e.interval = "6";
        e.arrowSize = "30";
        const Text code = Titled(StoreEdition::Pro, form);
        EXPECT_EQ(U(code), U(TitledCode(e)));
        EXPECT_EQ(Count(code, "top:-30px"), 1);
    }
    {  // Five posters with height 450: slides 450 high, the title box still 600 wide.
        TitledForm form;
        form.fields["编辑框2"] = "450";
        form.combos["组合框5"] = 3;
        TitledExpected e;
        e.n = 5;
        e.height = "450";
        e.outer = "450";
        e.titleBox = "600";
        const Text code = Titled(StoreEdition::Pro, form);
        EXPECT_EQ(U(code), U(TitledCode(e)));
        EXPECT_EQ(Count(code, "width:600px; height:30px"), 1);
        EXPECT_EQ(Count(code, "hbdz5"), 0);
    }
}

// --- Snowfall --------------------------------------------------------------------------------

TEST(SnowGeneration, ProfessionalAtStart) {
    const SnowForm form;
    const Text code = Snow(StoreEdition::Pro, form);
    ExpectCode(code, SnowCode(SnowExpected()), "snow_pro_start.html");
    EXPECT_EQ(Count(code, "'interval':4,'duration':1,"), 1);
    EXPECT_EQ(Count(code, "top:0px;padding:0px;left:50%"), 1);
    EXPECT_EQ(Snow(StoreEdition::Tmall, form), code);
}

TEST(SnowGeneration, BasicWithSixPostersAndEveryOptionChanged) {
    SnowForm form;
    form.fields["编辑框1"] = "1000";
    form.fields["编辑框2"] = "500";
    form.fields["编辑框3"] = "15";
    form.fields["编辑框4"] = "https://img.example.com/l.png";
    form.fields["编辑框5"] = "https://img.example.com/r.png";
    form.fields["编辑框6"] = "40";
    form.fields["编辑框7"] = "800";
    form.fields["编辑框20"] = "#FF0000";
    for (int k = 1; k <= 6; ++k) {
        form.fields[PosterAddressField(PosterCarousel::Snow, k)] = Poster(k);
        form.fields[PosterLinkField(PosterCarousel::Snow, k)] = Link(k);
    }
    form.combos = {{"组合框1", 1}, {"组合框2", 3}, {"组合框3", 3}, {"组合框4", 1},
                   {"组合框5", 4}, {"组合框6", 3}, {"组合框7", 11}, {"组合框8", 1}};
    SnowExpected e;
    e.n = 6;
    e.basic = true;
    e.width = "1000";
    e.height = "500";
    e.outer = "485";
    e.centringTop = "top:-15px";
    e.leftArrow = "https://img.example.com/l.png";
    e.rightArrow = "https://img.example.com/r.png";
    e.arrowSize = "40";
    e.offset = "425";
    for (int k = 1; k <= 6; ++k) {
        e.posters[k - 1] = Poster(k);
        e.links[k - 1] = Link(k);
    }
    e.thumbTop = "450";
    e.border = "#FF0000";
    e.target = "_self";
    e.movie = "https://img.alicdn.com/tfscom/T1QuJEFvtXXXXtxVjX.swf";
    e.interval = "2";
    e.effect = "none";
    e.easing = "backOut";
    e.duration = "1.5";
    ExpectCode(Snow(StoreEdition::Basic, form), SnowCode(e), "snow_basic_6_every_option.html");
}

TEST(SnowGeneration, ArrowOffsetsThumbnailTopAndChains) {
    struct Case {
        const char* width;
        const char* height;
        const char* span;
        const char* expWidth;
        const char* expHeight;  // every height but the outer block's
        const char* offset;
        const char* thumbTop;
    };
    const Case cases[] = {
        {"1920", "600", "1000", "1920", "600", "525", "550"},
        {"1920", "600", "999", "1920", "600", "524.5", "550"},
        {"1920", "600", "1001", "1920", "600", "525.5", "550"},
        {"1920", "600", "800", "1920", "600", "425", "550"},
        {"1920", "600", "abc", "1920", "600", "25", "550"},
        // The height step puts "525" in every height, and the offset step rewrites it.
        {"1920", "525", "800", "1920", "425", "425", "475"},
        {"1920", "abc", "1000", "1920", "abc", "525", "-50"},
        // The width holds "600": "1500" everywhere, the viewport class and its selectors too.
        {"1600", "500", "1000", "1500", "500", "525", "450"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + "/" + c.height + "/" + c.span);
        SnowForm form;
        form.fields["编辑框1"] = c.width;
        form.fields["编辑框2"] = c.height;
        form.fields["编辑框7"] = c.span;
        SnowExpected e;
        e.width = c.expWidth;
        e.height = c.expHeight;
        e.outer = c.height;
        e.offset = c.offset;
        e.thumbTop = c.thumbTop;
        EXPECT_EQ(U(Snow(StoreEdition::Pro, form)), U(SnowCode(e)));
    }
    EXPECT_EQ(SnowArrowOffset(T("999")), T("524.5"));
    EXPECT_EQ(SnowThumbnailTop(T("abc")), T("-50"));
}

TEST(SnowGeneration, GapTableAndStyles) {
    SnowForm form;
    form.combos["组合框2"] = 1;
    SnowExpected e;
    e.outer = "580";
    e.centringTop = "top:-20px";
    EXPECT_EQ(U(Snow(StoreEdition::Pro, form)), U(SnowCode(e)));

    const char* const paths[] = {"T1lmk2Fk8bXXXtxVjX", "T1svNgFBxdXXXtxVjX", "T1wXoBFh0eXXXtxVjX", "T1QuJEFvtXXXXtxVjX",
                                 "T1R13qFcxcXXXtxVjX", "T1colyFDhgXXXtxVjX", "T16yTGFedeXXXtxVjX", "T1elFJFBlEXXXtxVjX"};
    form = SnowForm();
    form.combos["组合框5"] = 3;
    for (int style = 0; style < 8; ++style) {
        form.combos["组合框3"] = style;
        const Text code = Snow(StoreEdition::Tmall, form);
        EXPECT_EQ(Count(code, T(std::string("https://img.alicdn.com/tfscom/") + paths[style] + ".swf")), 25) << style;
        EXPECT_EQ(Count(code, "tfscom/"), 25) << style;
    }
}

}  // namespace
}  // namespace vornel::tstest
