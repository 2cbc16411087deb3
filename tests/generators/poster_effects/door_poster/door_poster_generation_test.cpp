// The door poster's templates and generation: the embedded templates against the module
// written out by hand, and the generated code of both modes for the form's values.
#include "door_code.h"
#include "generators/poster_effects/door_poster/door_poster.h"

namespace vornel::doortest {
namespace {

using poster::door_poster::Binding;
using namespace poster::door_poster;
using test::Count;

// The form as a window opens (before its probes answer).
struct PosterForm : test::MapForm {
    PosterForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "860"}, {"编辑框3", ""}, {"编辑框4", kDoor}, {"编辑框5", kUpper},
                  {"编辑框6", "780"}, {"编辑框7", "372"}, {"编辑框8", "1.2"}, {"编辑框12", "0.1"}, {"编辑框9", kAfter},
                  {"编辑框10", ""}};
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 1}, {"组合框4", 1}, {"组合框5", 3}, {"组合框6", 0}};
    }
};

DoorCode Literals(int mode) {
    DoorCode c;
    c.stamp = mode == 0 ? "1708052510" : "1708053605";
    c.height = "860";
    c.door = kDoor;
    c.upper = kUpper;
    c.after = mode == 0 ? kAfter : "";
    c.content = mode == 0 ? "" : " kmhdm ";
    return c;
}

// What PosterForm generates in a mode.
DoorCode Start(int mode) {
    DoorCode c = Literals(mode);
    c.gapHeight = "860";
    c.duration = "1.2";
    c.duration4 = "2.7";
    c.delay = "0.1";
    c.content = mode == 0 ? "" : "  ";  // the code box starts empty
    return c;
}

using Case = DoorCase<PosterForm>;

TEST(DoorPosterTemplates, AreTheModuleWithItsLiterals) {
    CheckTemplates(Binding(), &Literals);
    for (int mode : {0, 1}) {
        const Text text = Code(Literals(mode));
        EXPECT_EQ(Count(text, "1920"), 5);
        EXPECT_EQ(Count(text, "860"), 6);
        EXPECT_EQ(Count(text, "top:0px"), 10);
        EXPECT_EQ(Count(text, "372"), 2);
        EXPECT_EQ(Count(text, "触发时常"), 4);
        EXPECT_EQ(Count(text, T(Literals(mode).stamp)), 9);
    }
}

TEST(DoorPosterTemplates, SamplesHoldNoLiteralOfTheFamilyNorEachOther) {
    postertest::CheckSamples({kDoor, kUpper, kAfter}, {"1920", "860", "780", "372", "click", "scrollx", "easeOutStrong",
                                                       "kmhdm", "top:", "开门时间", "触发时常", "计算开门", "消除缝隙", "_blank"});
    for (const char* s : {kDoor, kUpper, kAfter}) EXPECT_EQ(std::string(s).rfind("http://", 0), 0u) << s;
}

TEST(DoorPosterGeneration, PictureModeAtTheStart) {
    const Text code = poster::GeneratePoster(Binding(), StoreEdition::Pro, PosterForm().Values(), 0);
    EXPECT_EQ(code.ToUtf8(), Code(Start(0)).ToUtf8());
    EXPECT_EQ(Count(code, "'duration':1.2,"), 3);
    EXPECT_EQ(Count(code, "'duration':2.7,"), 1);
    EXPECT_EQ(Count(code, "'delay':0.1,"), 4);
    EXPECT_EQ(Count(code, "'triggerType':'click'"), 4);
    EXPECT_EQ(Count(code, "'easing':'easeOutStrong'"), 4);
    EXPECT_EQ(Count(code, "'effect':'scrollx'"), 3);
    EXPECT_EQ(Count(code, "'effect':'scrolly'"), 1);
    EXPECT_EQ(Count(code, "top:0px"), 10);
}

TEST(DoorPosterGeneration, OptionsTimesGapAndSizes) {
    const std::vector<Case> cases = {
        {"经过触发 and 向上拉开",
         [](PosterForm& f) {
             f.combos["组合框3"] = 0;
             f.combos["组合框4"] = 0;
         },
         [](DoorCode& c) {
             c.trigger = "mouse";
             c.effect = "scrolly";
         }},
        {"加速度", [](PosterForm& f) { f.combos["组合框5"] = 0; }, [](DoorCode& c) { c.easing = "backIn"; }},
        {"匀速运动 keeps the word", [](PosterForm& f) { f.combos["组合框5"] = 13; }, [](DoorCode&) {}},
        {"opening time 2", [](PosterForm& f) { f.fields["编辑框8"] = "2"; },
         [](DoorCode& c) {
             c.duration = "2";
             c.duration4 = "3.5";
         }},
        {"opening time 2秒", [](PosterForm& f) { f.fields["编辑框8"] = "2秒"; },
         [](DoorCode& c) {
             c.duration = "2秒";
             c.duration4 = "3.5";
         }},
        {"opening time abc", [](PosterForm& f) { f.fields["编辑框8"] = "abc"; },
         [](DoorCode& c) {
             c.duration = "abc";
             c.duration4 = "1.5";
         }},
        {"delay 0.3", [](PosterForm& f) { f.fields["编辑框12"] = "0.3"; }, [](DoorCode& c) { c.delay = "0.3"; }},
        {"-20 with 860", [](PosterForm& f) { f.combos["组合框2"] = 1; },
         [](DoorCode& c) {
             c.gapHeight = "840";
             c.innerTop = c.tops = "top:-20px";
         }},
        {"自定义 15 with 860",
         [](PosterForm& f) {
             f.combos["组合框2"] = 3;
             f.fields["编辑框3"] = "15";
         },
         [](DoorCode& c) {
             c.gapHeight = "845";
             c.innerTop = c.tops = "top:-15px";
         }},
        {"1860 x 500: the height step rewrites the inserted widths",
         [](PosterForm& f) {
             f.fields["编辑框1"] = "1860";
             f.fields["编辑框2"] = "500";
         },
         [](DoorCode& c) {
             c.width = "1500";
             c.height = c.gapHeight = "500";
         }},
        {"upper picture 600 x 300",
         [](PosterForm& f) {
             f.fields["编辑框6"] = "600";
             f.fields["编辑框7"] = "300";
         },
         [](DoorCode& c) {
             c.upperWidth = "600";
             c.upperHeight = "300";
         }},
        {"width 1780 with upper width 600: the upper width step rewrites the inserted widths",
         [](PosterForm& f) {
             f.fields["编辑框1"] = "1780";
             f.fields["编辑框6"] = "600";
         },
         [](DoorCode& c) {
             c.width = "1600";
             c.upperWidth = "600";
         }},
        {"the basic edition", [](PosterForm&) {}, [](DoorCode& c) { c.innerLeft = "-1060px"; }, StoreEdition::Basic},
        {"the Tmall edition", [](PosterForm&) {}, [](DoorCode&) {}, StoreEdition::Tmall},
    };
    CheckCases(Binding(), cases, &Start);
}

TEST(DoorPosterGeneration, CodeModeTakesTheSellersCode) {
    const std::vector<Case> cases = {
        {"code mode",
         [](PosterForm& f) {
             f.combos["组合框6"] = 1;
             f.fields["编辑框10"] = "code";
         },
         [](DoorCode& c) { c.content = " code "; }},
        {"an onclick under 经过触发 and a _blank under 本窗口",
         [](PosterForm& f) {
             f.combos["组合框6"] = 1;
             f.combos["组合框3"] = 0;
             f.combos["组合框1"] = 1;
             f.fields["编辑框10"] = "<a href=\"#\" target=\"_blank\" onclick=\"go()\">1920</a>";
         },
         [](DoorCode& c) {
             c.trigger = "mouse";
             c.content = " <a href=\"#\" target=\"_self\" onmouse=\"go()\">1920</a> ";
         }},
        {"the after-picture is not used",
         [](PosterForm& f) {
             f.combos["组合框6"] = 1;
             f.fields["编辑框9"] = "https://img.example.com/after.jpg";
         },
         [](DoorCode&) {}},
        {"the basic edition", [](PosterForm& f) { f.combos["组合框6"] = 1; },
         [](DoorCode& c) { c.innerLeft = "-1060px"; }, StoreEdition::Basic},
    };
    CheckCases(Binding(), cases, &Start);
}

}  // namespace
}  // namespace vornel::doortest
