// Generation over the form's fields and options: the golden 2-picture code, the code of
// every edition and count against the module written out with its values, the offset step
// and its place, and the chains of replacements that ordinary input meets.
#include <gtest/gtest.h>

#include "blinds_test_support.h"

namespace vornel {

using namespace vornel::blinds;
namespace {

using blindstest::Count;
using blindstest::Expected;
using blindstest::ExpectedCode;
using blindstest::TestForm;

const StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic};

std::string Left(StoreEdition edition) {
    switch (edition) {
        case StoreEdition::Tmall: return "left:-465";
        case StoreEdition::Basic: return "left:-685";
        case StoreEdition::Pro: break;
    }
    return "left:-485";
}

Text Generate(StoreEdition edition, const TestForm& form) { return GenerateBlindsCarousel(edition, form.Values()); }

TEST(BlindsGenerationTest, TwoPictureProfessionalCodeIsTheGolden) {
    const Text code = Generate(StoreEdition::Pro, TestForm());
    const Text golden = blindstest::Golden("blinds_pro_2.html");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(code.ToUtf8(), golden.ToUtf8());
    EXPECT_EQ(ExpectedCode(Expected{}), golden);
    EXPECT_EQ(code.bytes().rfind(T("<div data-title=\"本代码由Vornel自动生成\" style=\"height:660px;\">").bytes(), 0), 0u);
    EXPECT_EQ(Count(code, "left:-485px;width:1920px;top:-0px;"), 1);
}

TEST(BlindsGenerationTest, EveryEditionAndCountWithDefaults) {
    for (StoreEdition edition : kEditions) {
        for (int n = 2; n <= 6; ++n) {
            SCOPED_TRACE(BlindsTemplateResource(edition, n));
            Expected e;
            e.pictures = n;
            e.maker = BlindsWatermarkMaker(edition, n).ToUtf8();
            e.left = Left(edition);
            EXPECT_EQ(Generate(edition, TestForm().Pictures(n)), ExpectedCode(e));
        }
    }
}

TEST(BlindsGenerationTest, TheOffsetIsFixedWhateverTheWidth) {
    for (StoreEdition edition : kEditions) {
        for (int n = 2; n <= 6; ++n) {
            for (const char* width : {"1920", "990", "", "abc"}) {
                TestForm form;
                form.Pictures(n).fields["编辑框1"] = width;
                const Text code = Generate(edition, form);
                EXPECT_EQ(Count(code, T(Left(edition) + "px;width:" + width + "px;")), 1) << n << width;
                EXPECT_EQ(Count(code, "left:-"), 1);
            }
        }
    }
}

// A link 1 holding "left:-485" meets the offset step only where the step follows link 1:
// Tmall with 2 pictures and basic with 3.
TEST(BlindsGenerationTest, TheOffsetStepsPlaceShowsInLinkOne) {
    struct Case {
        StoreEdition edition;
        int pictures;
        const char* link1;
    };
    const Case cases[] = {
        {StoreEdition::Tmall, 2, "x/left:-465/y"}, {StoreEdition::Tmall, 3, "x/left:-485/y"},
        {StoreEdition::Basic, 3, "x/left:-685/y"}, {StoreEdition::Basic, 2, "x/left:-485/y"},
        {StoreEdition::Pro, 2, "x/left:-485/y"},   {StoreEdition::Tmall, 6, "x/left:-485/y"},
    };
    for (const Case& c : cases) {
        TestForm form;
        form.Pictures(c.pictures).fields["编辑框9"] = "x/left:-485/y";
        Expected e;
        e.pictures = c.pictures;
        e.maker = BlindsWatermarkMaker(c.edition, c.pictures).ToUtf8();
        e.left = Left(c.edition);
        e.linkTexts[0] = c.link1;
        EXPECT_EQ(Generate(c.edition, form), ExpectedCode(e)) << c.pictures << " " << c.link1;
    }
    // A picture address holding it is rewritten by the offset step in every edition.
    TestForm form;
    form.fields["编辑框8"] = "x/left:-485/y";
    EXPECT_EQ(Count(Generate(StoreEdition::Tmall, form), "x/left:-465/y"), 20);
    EXPECT_EQ(Count(Generate(StoreEdition::Pro, form), "x/left:-485/y"), 20);
}

// The Must-show table of generation, each row a change of the default form.
TEST(BlindsGenerationTest, GenerationTable) {
    struct Row {
        const char* name;
        std::function<void(TestForm&)> change;
        std::function<void(Expected&)> expect;
    };
    const Row rows[] = {
        {"W 1660, H 500: the width's 660 meets the height step",
         [](TestForm& f) { f.fields["编辑框1"] = "1660"; f.fields["编辑框2"] = "500"; },
         [](Expected& e) { e.width = "1500"; e.height = "500"; e.outerHeight = "500"; }},
        {"W 660: the height text",
         [](TestForm& f) { f.fields["编辑框1"] = "660"; f.fields["编辑框2"] = "450"; },
         [](Expected& e) { e.width = "450"; e.height = "450"; e.outerHeight = "450"; }},
        {"H 660px: as typed everywhere",
         [](TestForm& f) { f.fields["编辑框2"] = "660px"; },
         [](Expected& e) { e.height = "660px"; e.outerHeight = "660px"; }},
        {"-20, H 660",
         [](TestForm& f) { f.combos["组合框2"] = 1; },
         [](Expected& e) { e.outerHeight = "640"; e.top = "-20"; }},
        {"-10, H 660",
         [](TestForm& f) { f.combos["组合框2"] = 2; },
         [](Expected& e) { e.outerHeight = "650"; e.top = "-10"; }},
        {"-20 with an empty height",
         [](TestForm& f) { f.fields["编辑框2"] = ""; f.combos["组合框2"] = 1; },
         [](Expected& e) { e.height = ""; e.outerHeight = "-20"; e.top = "-20"; }},
        {"自定义 with an empty value",
         [](TestForm& f) { f.combos["组合框2"] = 3; },
         [](Expected& e) { e.outerHeight = "660"; e.top = "-"; }},
        {"自定义 15",
         [](TestForm& f) { f.combos["组合框2"] = 3; f.fields["编辑框3"] = "15"; },
         [](Expected& e) { e.outerHeight = "645"; e.top = "-15"; }},
        {"9秒", [](TestForm& f) { f.combos["组合框4"] = 8; }, [](Expected& e) { e.interval = 9; }},
        {"1秒", [](TestForm& f) { f.combos["组合框4"] = 0; }, [](Expected& e) { e.interval = 1; }},
        {"easing 0 keeps backIn", [](TestForm& f) { f.combos["组合框6"] = 0; }, [](Expected& e) { e.easing = "backIn"; }},
        {"easing 13 keeps backIn", [](TestForm& f) { f.combos["组合框6"] = 13; }, [](Expected& e) { e.easing = "backIn"; }},
        {"easing 2", [](TestForm& f) { f.combos["组合框6"] = 2; }, [](Expected& e) { e.easing = "easeInStrong"; }},
        {"easing 5", [](TestForm& f) { f.combos["组合框6"] = 5; }, [](Expected& e) { e.easing = "easeOut"; }},
        {"本窗口", [](TestForm& f) { f.combos["组合框1"] = 1; }, [](Expected& e) { e.target = "_self"; }},
        {"a link holding the option literals is changed like the template",
         [](TestForm& f) { f.fields["编辑框11"] = "a?top:0px&backIn&_blank"; f.combos["组合框1"] = 1; },
         [](Expected& e) { e.top = "-0"; e.linkTexts[1] = "a?top:-0px&elasticOut&_self"; e.target = "_self"; }},
        {"a picture holding 660 and 1920 stays as typed",
         [](TestForm& f) { f.fields["编辑框10"] = "https://img.example.com/1920x660.jpg"; f.fields["编辑框2"] = "500"; },
         [](Expected& e) {
             e.pictureTexts[1] = "https://img.example.com/1920x660.jpg";
             e.height = "500";
             e.outerHeight = "500";
         }},
    };
    for (const Row& r : rows) {
        TestForm form;
        r.change(form);
        Expected e;
        r.expect(e);
        EXPECT_EQ(Generate(StoreEdition::Pro, form).ToUtf8(), ExpectedCode(e).ToUtf8()) << r.name;
    }
    // The counts the table names.
    TestForm nine;
    nine.combos["组合框4"] = 8;
    EXPECT_EQ(Count(Generate(StoreEdition::Pro, nine), "'interval':9"), 20);
    TestForm elastic;
    EXPECT_EQ(Count(Generate(StoreEdition::Pro, elastic), "elasticOut"), 20);
    for (int n = 2; n <= 6; ++n) {
        TestForm self;
        self.Pictures(n).combos["组合框1"] = 1;
        const Text code = Generate(StoreEdition::Basic, self);
        EXPECT_EQ(Count(code, "_self"), 20 * n);
        EXPECT_EQ(Count(code, "_blank"), 0);
    }
    TestForm wide;
    wide.fields["编辑框1"] = "1660";
    wide.fields["编辑框2"] = "500";
    EXPECT_EQ(Count(Generate(StoreEdition::Pro, wide), "width:1500px"), 2);
    TestForm px;
    px.fields["编辑框2"] = "660px";
    EXPECT_EQ(Count(Generate(StoreEdition::Pro, px), "height:660pxpx"), 2 + 20 * (2 + 2) + 1);  // elements 1, 2, 4; strip, widget and links
}

TEST(BlindsGenerationTest, PicturesAndLinksBeyondTheCountAreNotRead) {
    TestForm form;
    for (int k = 3; k <= 6; ++k) {
        form.fields[BlindsPictureField(k)] = "unused";
        form.fields[BlindsLinkField(k)] = "unused";
    }
    EXPECT_EQ(Generate(StoreEdition::Pro, form), ExpectedCode(Expected{}));
    TestForm outOfRange;
    outOfRange.combos["组合框7"] = 5;
    EXPECT_TRUE(Generate(StoreEdition::Pro, outOfRange).empty());
    EXPECT_TRUE(BlindsLiteralMap(StoreEdition::Pro, 7).empty());
}

}  // namespace
}  // namespace vornel
