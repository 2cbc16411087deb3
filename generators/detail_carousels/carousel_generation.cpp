// The LiteralMaps of both carousels. Every step replaces every occurrence of its literal in
// the whole current text, so later steps also rewrite what earlier ones put in: a width of
// "1600" is hit by the height step ("1" + the height + "0"), a slide-1 link "ljdz2" becomes
// link 2, and the option steps rewrite their words inside the seller's own code.
#include "generators/detail_carousels/detail_carousels.h"

#include "engine/standard_form.h"

namespace vornel::carousel {
namespace {

Text Marker(const char* stem, int k) { return T(stem) + ValueToText(k); }

// "圆形风格" and "方形风格": the dot glyph with a blank in front.
const OptionMap& DotStyleMap() {
    static const OptionMap map{T("触点风格："), {T("圆形风格"), T("方形风格")}, {T(" ●"), T(" ■")}, 0};
    return map;
}

// The option steps both carousels end with, after the stay of the detail carousel.
void AddEffectEasingSpeed(LiteralMap& steps, const char* effectLabel, OptionMap speed) {
    steps.push_back(OptionStep{T(carousel::kEffectCombo), EffectMap(EffectOrder::VerticalFirst, T(effectLabel)),
                               OptionTarget::Placeholder(T("scrollx"))});
    steps.push_back(OptionStep{T(carousel::kEasingCombo), EasingMap(3), OptionTarget::Placeholder(T("easeOutStrong"))});
    steps.push_back(OptionStep{T(carousel::kSpeedCombo), std::move(speed), OptionTarget::Placeholder(T("速度"))});
}

Text Generate(const Text& code, const LiteralMap& steps, const FormValues& form) {
    return code.empty() ? Text() : ApplyLiteralMap(code, steps, form);
}

}  // namespace

std::string DetailBackField(int slide) { return NumberedField(6 + 3 * slide); }
std::string DetailTopField(int slide) { return NumberedField(7 + 3 * slide); }
std::string DetailLinkField(int slide) { return NumberedField(8 + 3 * slide); }
std::string DetailBackButton(int slide) { return Numbered("按钮", 6 + 3 * slide); }
std::string DetailTopButton(int slide) { return Numbered("按钮", 7 + 3 * slide); }
std::string DetailLinkButton(int slide) { return Numbered("按钮", 8 + 3 * slide); }
std::string DetailBackTimer(int slide) { return Numbered("时钟", 1 + 3 * slide); }
std::string DetailTopTimer(int slide) { return Numbered("时钟", 2 + 3 * slide); }
std::string DetailLinkTimer(int slide) { return Numbered("时钟", 3 + 3 * slide); }
std::vector<std::string> DetailRowLabels(int slide) {
    return {Numbered("透明标签", 15 + 3 * slide), Numbered("透明标签", 16 + 3 * slide),
            Numbered("透明标签", 17 + 3 * slide)};
}

std::string CodeField(int slide) { return NumberedField(7 + slide); }
std::string CodeLabel(int slide) { return Numbered("透明标签", 12 + slide); }

LiteralMap DetailLiteralMap(int slides) {
    if (SlideCountOfItem(slides - kMinSlides) == 0) return {};
    LiteralMap steps;
    steps.push_back(FieldStep{T("1920"), T(carousel::kWidthField)});
    steps.push_back(FieldStep{T("600"), T(carousel::kHeightField)});
    steps.push_back(FieldStep{DetailLeftArrow(), T(detail::kLeftArrowField)});
    steps.push_back(FieldStep{DetailRightArrow(), T(detail::kRightArrowField)});
    for (int k = 1; k <= slides; ++k) {
        steps.push_back(FieldStep{k <= 2 ? DetailBackPicture(k) : Marker("bjtp", k), T(DetailBackField(k))});
        steps.push_back(FieldStep{k <= 2 ? DetailTopPicture(k) : Marker("dctp", k), T(DetailTopField(k))});
        steps.push_back(FieldStep{Marker("ljdz", k), T(DetailLinkField(k))});
    }
    steps.push_back(FieldStep{T("#ffffff"), T(detail::kDotColorField)});
    steps.push_back(FieldStep{T("#000000"), T(detail::kHoverColorField)});
    steps.push_back(OptionStep{T(carousel::kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(carousel::kGapCombo), T(carousel::kHeightField), T(carousel::kCustomGapField),
                            T("top:66px"), T("top:0px")});
    steps.push_back(OptionStep{T(detail::kDotStyleCombo), DotStyleMap(), OptionTarget::Placeholder(T("●"))});
    steps.push_back(OptionStep{T(detail::kIntervalCombo), IntervalMap(4), OptionTarget::Placeholder(T("时间"))});
    AddEffectEasingSpeed(steps, "轮播设置：", SpeedMap(1, 1.3, 0.5));
    return steps;
}

Text GenerateDetailCarousel(StoreEdition edition, const FormValues& form) {
    if (!form.field || !form.currentItem) return {};
    const int slides = SlideCountOfItem(form.currentItem(T(carousel::kCountCombo)));
    if (slides == 0) return {};
    return Generate(DetailTemplate(edition, slides), DetailLiteralMap(slides), form);
}

LiteralMap CodeLiteralMap(int slides) {
    if (SlideCountOfItem(slides - kMinSlides) == 0) return {};
    LiteralMap steps;
    steps.push_back(FieldStep{T("1920"), T(carousel::kWidthField)});
    steps.push_back(FieldStep{T("600"), T(carousel::kHeightField)});
    steps.push_back(FieldStep{CodeLeftArrow(), T(code::kLeftArrowField)});
    steps.push_back(FieldStep{CodeRightArrow(), T(code::kRightArrowField)});
    steps.push_back(FieldStep{T("箭宽"), T(code::kArrowWidthField)});
    steps.push_back(FieldStep{T("箭高"), T(code::kArrowHeightField)});
    for (int k = 1; k <= slides; ++k) steps.push_back(FieldStep{Marker("zddm", k), T(CodeField(k))});
    steps.push_back(OptionStep{T(carousel::kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(carousel::kGapCombo), T(carousel::kHeightField), T(carousel::kCustomGapField),
                            T("top:0px"), T("top:0px")});
    AddEffectEasingSpeed(steps, "轮播效果：", SpeedMap(1, 1.5, 0.5));
    return steps;
}

Text GenerateCodeCarousel(StoreEdition edition, const FormValues& form) {
    if (!form.field || !form.currentItem) return {};
    const int slides = SlideCountOfItem(form.currentItem(T(carousel::kCountCombo)));
    if (slides == 0) return {};
    return Generate(CodeTemplate(edition, slides), CodeLiteralMap(slides), form);
}

}  // namespace vornel::carousel
