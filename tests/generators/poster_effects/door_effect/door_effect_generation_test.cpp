// The door effect's templates and generation: the embedded templates against the module
// written out by hand, and the generated code of both modes for the form's values.
#include "generators/poster_effects/door_effect/door_effect.h"
#include "generators/poster_effects/door_poster/door_code.h"

namespace vornel::doortest {
namespace {

using namespace poster::door_effect;
using test::Count;

// The form as a window opens (before its probes answer).
struct EffectForm : test::MapForm {
    EffectForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "600"}, {"编辑框3", ""}, {"编辑框4", kDoor}, {"编辑框5", kSecureAfter},
                  {"编辑框8", "1.2"}, {"编辑框9", "0.1"}, {"编辑框10", ""}};
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 1}, {"组合框4", 1}, {"组合框5", 3}, {"组合框6", 0}};
    }
};

DoorCode Literals(int mode) {
    DoorCode c;
    c.upperPicture = false;
    c.stamp = mode == 0 ? "1708024059" : "1708033332";
    c.height = "600";
    c.innerTop = "top:66px";
    c.door = kDoor;
    c.after = mode == 0 ? kAfter : "";
    c.content = mode == 0 ? "" : " kmhdm ";
    return c;
}

DoorCode Start(int mode) {
    DoorCode c = Literals(mode);
    c.gapHeight = "600";
    c.innerTop = "top:0px";
    c.after = mode == 0 ? kSecureAfter : "";
    c.content = mode == 0 ? "" : "  ";  // the code box starts empty
    c.duration = "1.2";
    c.delay = "0.1";
    return c;
}

using Case = DoorCase<EffectForm>;

TEST(DoorEffectTemplates, AreTheModuleWithItsLiterals) {
    CheckTemplates(Binding(), &Literals);
    for (int mode : {0, 1}) {
        const Text text = Code(Literals(mode));
        EXPECT_EQ(Count(text, "1920"), 5);
        EXPECT_EQ(Count(text, "600"), 6);
        EXPECT_EQ(Count(text, "top:66px"), 1);
        EXPECT_EQ(Count(text, "click"), 3);
        EXPECT_EQ(Count(text, T(Literals(mode).stamp)), 7);
    }
}

TEST(DoorEffectTemplates, SamplesHoldNoLiteralOfTheFamilyNorEachOther) {
    postertest::CheckSamples({kDoor, kAfter, kSecureAfter},
                             {"1920", "600", "click", "scrollx", "easeOutStrong", "kmhdm", "top:", "开门时间", "触发时常",
                              "消除缝隙", "_blank"});
    EXPECT_EQ(std::string(kAfter).rfind("http://", 0), 0u);
    EXPECT_EQ(std::string(kSecureAfter), "https://" + std::string(kAfter).substr(7));
}

TEST(DoorEffectGeneration, GivesTheModuleWithTheFormsValues) {
    const std::vector<Case> cases = {
        {"start: the secure after-picture, the inner wrapper at top:0px", [](EffectForm&) {}, [](DoorCode&) {}},
        {"-20 with 600", [](EffectForm& f) { f.combos["组合框2"] = 1; },
         [](DoorCode& c) {
             c.gapHeight = "580";
             c.innerTop = "top:-20px";
         }},
        {"自定义 15 with 600",
         [](EffectForm& f) {
             f.combos["组合框2"] = 3;
             f.fields["编辑框3"] = "15";
         },
         [](DoorCode& c) {
             c.gapHeight = "585";
             c.innerTop = "top:-15px";
         }},
        {"1600 x 500: the height step rewrites the inserted widths",
         [](EffectForm& f) {
             f.fields["编辑框1"] = "1600";
             f.fields["编辑框2"] = "500";
         },
         [](DoorCode& c) {
             c.width = "1500";
             c.height = c.gapHeight = "500";
         }},
        {"经过触发 and 向上拉开",
         [](EffectForm& f) {
             f.combos["组合框3"] = 0;
             f.combos["组合框4"] = 0;
         },
         [](DoorCode& c) {
             c.trigger = "mouse";
             c.effect = "scrolly";
         }},
        {"先切换再抖动-, times and pictures",
         [](EffectForm& f) {
             f.combos["组合框5"] = 9;
             f.fields["编辑框4"] = "https://img.example.com/door.jpg";
             f.fields["编辑框5"] = "https://img.example.com/after.jpg";
             f.fields["编辑框8"] = "2秒";
             f.fields["编辑框9"] = "";
         },
         [](DoorCode& c) {
             c.easing = "elasticOut";
             c.door = "https://img.example.com/door.jpg";
             c.after = "https://img.example.com/after.jpg";
             c.duration = "2秒";
             c.delay = "";
         }},
        {"code mode: an onclick under 经过触发 and a _blank under 本窗口",
         [](EffectForm& f) {
             f.combos["组合框6"] = 1;
             f.combos["组合框3"] = 0;
             f.combos["组合框1"] = 1;
             f.fields["编辑框10"] = "<a href=\"#\" target=\"_blank\" onclick=\"go()\">600</a>";
         },
         [](DoorCode& c) {
             c.trigger = "mouse";
             c.content = " <a href=\"#\" target=\"_self\" onmouse=\"go()\">600</a> ";
         }},
        {"code mode leaves the after-picture out", [](EffectForm& f) { f.combos["组合框6"] = 1; }, [](DoorCode&) {}},
        {"the basic edition", [](EffectForm&) {}, [](DoorCode& c) { c.innerLeft = "-1060px"; }, StoreEdition::Basic},
        {"the basic edition in code mode", [](EffectForm& f) { f.combos["组合框6"] = 1; },
         [](DoorCode& c) { c.innerLeft = "-1060px"; }, StoreEdition::Basic},
        {"the Tmall edition", [](EffectForm&) {}, [](DoorCode&) {}, StoreEdition::Tmall},
    };
    CheckCases(Binding(), cases, &Start);
    EffectForm upward;
    upward.combos["组合框3"] = 0;
    upward.combos["组合框4"] = 0;
    const Text code = poster::GeneratePoster(Binding(), StoreEdition::Pro, upward.Values(), 0);
    EXPECT_EQ(Count(code, "'triggerType':'mouse'"), 3);
    EXPECT_EQ(Count(code, "'effect':'scrolly'"), 3);
}

}  // namespace
}  // namespace vornel::doortest
