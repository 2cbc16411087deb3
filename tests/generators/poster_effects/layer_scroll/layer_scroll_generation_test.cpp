// The layer scroll's templates and generation: the embedded templates against the module
// written out by hand, and the generated code for the form's values case by case.
#include <functional>

#include "layer_scroll_code.h"

namespace vornel::layertest {
namespace {

using poster::layer_scroll::Binding;
using test::Count;

Text Generate(const LayerForm& form, StoreEdition edition = StoreEdition::Pro) {
    return poster::GeneratePoster(Binding(), edition, form.Values());
}

TEST(LayerScrollTemplates, AreTheModuleWithItsLiterals) {
    const poster::PosterTemplate& tmpl = Binding().templates.at(0);
    const LayerCode pro;
    LayerCode basic;
    basic.scrollingLeft = "-725px";
    EXPECT_EQ(poster::TemplateText(Binding(), tmpl, StoreEdition::Pro).ToUtf8(), Code(pro).ToUtf8());
    EXPECT_EQ(poster::TemplateText(Binding(), tmpl, StoreEdition::Tmall).ToUtf8(), Code(pro).ToUtf8());
    EXPECT_EQ(poster::TemplateText(Binding(), tmpl, StoreEdition::Basic).ToUtf8(), Code(basic).ToUtf8());
    const Text text = Code(pro);
    EXPECT_EQ(Count(text, "5"), 12);
    EXPECT_EQ(Count(Code(basic), "5"), 11);
    EXPECT_EQ(Count(text, "</div></div></div></div></div>"), 1);
    EXPECT_EQ(Count(text, "_blank"), 0);
}

TEST(LayerScrollTemplates, SamplesHoldNoLiteralOfTheFamilyNorEachOther) {
    postertest::CheckSamples({poster::layer_scroll::kBackground, poster::layer_scroll::kStrip},
                             {"950", "150", "160", "5", "左", "滚动速度", "消除缝隙", "top:"});
}

struct Case {
    const char* name;
    std::function<void(LayerForm&)> form;
    std::function<void(LayerCode&)> code;
    StoreEdition edition = StoreEdition::Pro;
};

TEST(LayerScrollGeneration, GivesTheModuleWithTheFormsValues) {
    const Case cases[] = {
        {"start: only the direction, the speed and the widget height", [](LayerForm&) {}, [](LayerCode&) {}},
        {"往右移", [](LayerForm& f) { f.combos["组合框3"] = 1; }, [](LayerCode& c) { c.direction = "right"; }},
        {"距离左边 10 changes the content box's left alone", [](LayerForm& f) { f.fields["编辑框7"] = "10"; },
         [](LayerCode& c) { c.left = "10"; }},
        {"距离顶部 150 with 距离左边 10",
         [](LayerForm& f) {
             f.fields["编辑框6"] = "150";
             f.fields["编辑框7"] = "10";
         },
         [](LayerCode& c) {
             c.top = "150";
             c.left = "10";
         }},
        {"width 1500 with height 300: the height step rewrites the inserted widths",
         [](LayerForm& f) {
             f.fields["编辑框1"] = "1500";
             f.fields["编辑框2"] = "300";
         },
         [](LayerCode& c) {
             c.width = "3000";
             c.height = c.widgetHeight = "300";
         }},
        {"-20 moves both layers up", [](LayerForm& f) { f.combos["组合框2"] = 1; },
         [](LayerCode& c) {
             c.layersTop = "top:-20px";
             c.widgetHeight = "130";
         }},
        {"自定义 15",
         [](LayerForm& f) {
             f.combos["组合框2"] = 3;
             f.fields["编辑框3"] = "15";
         },
         [](LayerCode& c) {
             c.layersTop = "top:-15px";
             c.widgetHeight = "135";
         }},
        {"pictures, speed and an empty left",
         [](LayerForm& f) {
             f.fields["编辑框4"] = "https://img.example.com/back.jpg";
             f.fields["编辑框5"] = "https://img.example.com/strip.png";
             f.fields["编辑框7"] = "";
             f.fields["编辑框8"] = "7";
         },
         [](LayerCode& c) {
             c.background = "https://img.example.com/back.jpg";
             c.strip = "https://img.example.com/strip.png";
             c.left = "";
             c.speed = "7";
         }},
        {"本窗口 turns an inserted _blank into _self",
         [](LayerForm& f) {
             f.combos["组合框1"] = 1;
             f.fields["编辑框5"] = "https://img.example.com/_blank.png";
         },
         [](LayerCode& c) { c.strip = "https://img.example.com/_self.png"; }},
        {"the basic edition", [](LayerForm&) {}, [](LayerCode& c) { c.scrollingLeft = "-725px"; }, StoreEdition::Basic},
        {"the Tmall edition", [](LayerForm&) {}, [](LayerCode&) {}, StoreEdition::Tmall},
    };
    for (const Case& k : cases) {
        LayerForm form;
        k.form(form);
        LayerCode code = StartCode();
        k.code(code);
        EXPECT_EQ(Generate(form, k.edition).ToUtf8(), Code(code).ToUtf8()) << k.name;
    }
}

}  // namespace
}  // namespace vornel::layertest
