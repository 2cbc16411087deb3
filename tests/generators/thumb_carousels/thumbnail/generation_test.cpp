// Generation against hand-written goldens and a table of single changes, each with the
// expected text worked out by hand from the steps' order (chains included).
#include <functional>
#include <utility>
#include <vector>

#include "thumb_test_support.h"

namespace vornel::thumbtest {
namespace {

TEST(ThumbnailGeneration, SixProfessionalSlidesWithEveryOptionInitial) {
    const TestForm form;
    EXPECT_EQ(Generate(StoreEdition::Pro, 6, form).ToUtf8(), Golden("pro_6.html").ToUtf8());
}

TEST(ThumbnailGeneration, ThreeBasicSlidesReadOnlyTheFirstThreeRows) {
    TestForm form;
    form.combos["组合框7"] = 1;
    // Rows 4..6 hold texts of their own that must not reach the code.
    for (int k = 4; k <= 6; ++k) {
        form.fields["编辑框" + std::to_string(6 + 2 * k)] = "https://img.example.com/unused.jpg";
        form.fields["编辑框" + std::to_string(7 + 2 * k)] = "https://item.example.com/unused";
    }
    EXPECT_EQ(Generate(StoreEdition::Basic, 3, form).ToUtf8(), Golden("basic_3.html").ToUtf8());
}

TEST(ThumbnailGeneration, TwoTmallSlidesWithEveryOptionChanged) {
    TestForm form;
    form.fields["编辑框1"] = "990";
    form.fields["编辑框2"] = "600";
    form.fields["编辑框4"] = "800";
    form.fields["编辑框5"] = "40";
    form.fields["编辑框25"] = "#123456";
    form.combos = {{"组合框1", 1}, {"组合框2", 2}, {"组合框3", 2}, {"组合框4", 8}, {"组合框5", 2},
                   {"组合框6", 2}, {"组合框7", 0}, {"组合框9", 1}, {"组合框10", 1}};
    EXPECT_EQ(Generate(StoreEdition::Tmall, 2, form).ToUtf8(), Golden("tmall_2.html").ToUtf8());
}

TEST(ThumbnailGeneration, TwoBasicSlidesWithHiddenArrowsFollowTheRegularRule) {
    TestForm form;
    form.combos["组合框7"] = 0;
    form.combos["组合框10"] = 1;
    EXPECT_EQ(Generate(StoreEdition::Basic, 2, form).ToUtf8(), Golden("basic_2_arrows_hidden.html").ToUtf8());
}

struct Case {
    const char* what;
    std::function<void(TestForm&)> change;
    std::vector<std::pair<std::string, int>> counts;  // text and how often the code holds it
};

TEST(ThumbnailGeneration, SingleChangesGiveWhatTheStepsWorkOut) {
    auto field = [](const char* name, const char* value) {
        return [name, value](TestForm& f) { f.fields[name] = value; };
    };
    auto combo = [](const char* name, int item) { return [name, item](TestForm& f) { f.combos[name] = item; }; };
    const std::vector<Case> cases = {
        // The strip-top step turns every inserted height 450 into 400 too; the Tabs box gets
        // 450 from the gap step afterwards.
        {"H 450", field("编辑框2", "450"),
         {{"400px", 5 + 12 + 1}, {"top:400px;z-index", 1}, {"450", 1}, {"height:450px;overflow:hidden;", 1}}},
        {"H 500px",
         field("编辑框2", "500px"),
         {{"500pxpx", 5 + 12 + 1}, {"height:500pxpx;overflow:hidden;", 1}, {"top:450px;z-index", 1}}},
        {"H 500px with -20",
         [](TestForm& f) {
             f.fields["编辑框2"] = "500px";
             f.combos["组合框2"] = 1;
         },
         {{"height:480px;overflow:hidden;", 1}, {"top:-20px;\">", 1}, {"top:450px;z-index", 1}}},
        {"W 1500 H 600",
         [](TestForm& f) {
             f.fields["编辑框1"] = "1500";
             f.fields["编辑框2"] = "600";
         },
         {{"1600", 12 + 12}, {"1500", 0}, {"niubi56101600", 5}, {"viewSize':[1600]", 1}, {"top:550px", 1}}},
        {"D 1001", field("编辑框4", "1001"), {{"'offset':[-525.5,0]", 1}, {"'offset':[525.5,0]", 1}}},
        {"D empty", field("编辑框4", ""), {{"'offset':[-25,0]", 1}, {"'offset':[25,0]", 1}}},
        {"H 50",
         field("编辑框2", "50"),
         {{"top:-0px", 2}, {"left:-960px;top:-0px;\"", 1}, {"left:-960px;top:-0px;z-index", 1}}},
        {"A 50 with hidden arrows",
         [](TestForm& f) {
             f.fields["编辑框5"] = "50";
             f.combos["组合框10"] = 1;
         },
         {{"<img src=\"\" width=50 height=50>", 2}, {kLeftArrow, 0}, {kRightArrow, 0}}},
        {"hidden arrows with A 60",
         combo("组合框10", 1),
         {{"<div class=\"prev\"><img src=\"\" ></div>", 1}, {"<div class=\"next\"><img src=\"\" ></div>", 1},
          {"width=60", 0}}},
        {"arrows shown with empty fields",
         [](TestForm& f) {
             f.fields["编辑框6"] = "";
             f.fields["编辑框7"] = "";
         },
         {{"<img src=\"\" width=60 height=60>", 2}}},
        {"hidden thumbnails", combo("组合框9", 1), {{"left:50%;display:none\">", 1}, {"display:block", 0}}},
        {"custom gap 15",
         [](TestForm& f) {
             f.combos["组合框2"] = 3;
             f.fields["编辑框3"] = "15";
         },
         {{"height:485px;overflow:hidden;", 1}, {"border:none;left:-960px;top:-15px;\">", 1}}},
        {"-10", combo("组合框2", 2), {{"height:490px;overflow:hidden;", 1}, {"top:-10px;\">", 1}}},
        {"same window", combo("组合框1", 1), {{"target=\"_self\"", 6}, {"_blank", 0}}},
        {"vertical", combo("组合框3", 1), {{"{'effect':'scrolly',", 1}}},
        {"plain effect", combo("组合框3", 3), {{"{'effect':'none',", 1}, {"scrollx", 0}}},
        {"1 second", combo("组合框4", 0), {{"'interval':1,", 1}}},
        {"slow", combo("组合框5", 1), {{"'duration':1.5,'contentCls'", 1}}},
        {"easing 0", combo("组合框6", 0), {{"'easing':'backIn',", 1}, {"elasticOut", 0}}},
        {"easing 2", combo("组合框6", 2), {{"'easing':'easeInStrong',", 1}}},
        {"easing 12", combo("组合框6", 12), {{"'easing':'easeNone',", 1}}},
        {"easing 13", combo("组合框6", 13), {{"'easing':'elasticOut',", 1}}},
        {"easing 11", combo("组合框6", 11), {{"'easing':'backOut',", 1}}},
        // A picture address is rewritten by the strip-top step when it holds Y's literal.
        {"H 600 and a picture holding 450",
         [](TestForm& f) {
             f.fields["编辑框2"] = "600";
             f.fields["编辑框8"] = "https://img.example.com/x450.jpg";
         },
         {{"https://img.example.com/x550.jpg", 2}}},
        {"D 900 and a link holding 525",
         [](TestForm& f) {
             f.fields["编辑框4"] = "900";
             f.fields["编辑框9"] = "https://item.example.com/525";
         },
         {{"https://item.example.com/475", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestForm form;
        c.change(form);
        const Text code = Generate(StoreEdition::Pro, 6, form);
        for (const auto& [text, count] : c.counts) EXPECT_EQ(Count(code, T(text)), count) << text;
    }
}

TEST(ThumbnailGeneration, AnEmptyHeightGivesAStripTopOfMinusFiftyAndEmptyFieldsEmptyTheirPlaces) {
    TestForm form;
    form.fields["编辑框2"] = "";
    form.fields["编辑框8"] = "";
    const Text code = Generate(StoreEdition::Pro, 6, form);
    EXPECT_EQ(Count(code, "top:-50px;z-index"), 1);
    EXPECT_EQ(Count(code, "<div class=\"vemdox5610\" style=\"height:px;\">"), 1);
    EXPECT_EQ(Count(code, "<img src=\"\" width=\"1920px\""), 1);
    EXPECT_EQ(ThumbnailStripTop(T("500")), T("450"));
    EXPECT_EQ(ThumbnailStripTop(T("abc")), T("-50"));
    EXPECT_EQ(ThumbnailArrowOffset(T("1000")), T("525"));
    EXPECT_EQ(ThumbnailArrowOffset(T("1001")), T("525.5"));
}

TEST(ThumbnailGeneration, TheStripTopIsTakenBeforeTheFirstReplacement) {
    // A form whose height changes after its first read (a probe landing mid-way): the strip
    // top follows the first read, the heights and the gap the later ones.
    TestForm form;
    int heightReads = 0;
    FormValues values = form.Values();
    auto plain = values.field;
    values.field = [&](const Text& name) {
        if (name == T("编辑框2")) return T(++heightReads == 1 ? "600" : "500");
        return plain(name);
    };
    const Text code = GenerateThumbnailCarousel(6, ThumbnailTemplate(StoreEdition::Pro, 6), values);
    EXPECT_EQ(Count(code, "top:550px;z-index"), 1);
    EXPECT_EQ(Count(code, "height:500px;overflow:hidden;"), 1);
    EXPECT_EQ(heightReads, 3);  // Y, the heights, the gap
}

TEST(ThumbnailGeneration, SlideCountsOutsideTwoToSixGiveNothing) {
    const TestForm form;
    EXPECT_TRUE(GenerateThumbnailCarousel(1, ThumbnailTemplate(StoreEdition::Pro, 2), form.Values()).empty());
    EXPECT_TRUE(GenerateThumbnailCarousel(7, ThumbnailTemplate(StoreEdition::Pro, 6), form.Values()).empty());
    EXPECT_TRUE(ThumbnailLiteralMap(0, T("450")).empty());
    EXPECT_EQ(ThumbnailGenerationMaps().size(), 5u);
}

}  // namespace
}  // namespace vornel::thumbtest
