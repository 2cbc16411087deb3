#include "generators/poster_effects/layer_scroll/layer_scroll.h"

namespace vornel::poster::layer_scroll {

const OptionMap& DirectionMap() {
    static const OptionMap map{T("滚动方向："), {T("往左移"), T("往右移")}, {T("left"), T("right")}, 0};
    return map;
}

const PosterBinding& Binding() {
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "layer_scroll";
        b.form = "LayerScrollPoster";
        b.windowIds = {"LayerScrollPosterPro", "LayerScrollPosterTmall", "LayerScrollPosterBasic"};
        b.templateFiles = {"templates/poster_effects/layer_scroll/layer_scroll_basic.html",
                           "templates/poster_effects/layer_scroll/layer_scroll_pro.html"};
        const Text left = T(Box(7));
        b.templates = {PosterTemplate{
            "layer_scroll",
            Box(11),
            {FieldStep{T("950"), T(kStandardWidthField)}, FieldStep{T("150"), T(kStandardHeightField)},
             FieldStep{T(kBackground), T(Box(4))}, FieldStep{T(kStrip), T(Box(5))}, FieldStep{T("160"), T(Box(6))},
             ComputedStep{T("left:5px;z-index:26"),
                          [left](const FormValues& f) { return T("left:") + f.field(left) + T("px;z-index:26"); },
                          {left}},
             FieldStep{T("滚动速度"), T(Box(8))},
             // The direction comes before the link rule.
             OptionStep{T("组合框3"), DirectionMap(), OptionTarget::Placeholder(T("左"))}}}};
        b.gapLiteral = T("top:0px");
        b.zeroWord = T("top:0px");
        b.probes = {StandardSizeProbe(Box(4))};
        // The templates hold no link: the link rule retargets only the links the seller writes.
        b.inputLiterals = {LinkTargetTarget().fragment};
        b.createdWrites = {CreatedWrite{Box(4), T(kBackground), kBackgroundKey}};
        b.patches = {{Box(4), "text", kBackground}, {Box(5), "text", kStrip}};
        b.picks = {ImagePick("按钮4", "时钟2", Box(4)), ImagePick("按钮8", "时钟3", Box(5))};
        b.saveFields = Boxes({1, 2, 4, 5, 6, 7, 8});
        b.clearFields = Boxes({1, 2, 3, 4, 5, 6, 7, 8});
        b.doubleClickFields = b.selectAllFields = Boxes({1, 2, 3, 4, 5, 6, 7, 8});
        b.saveStem = T("背景层滚动软件数据");
        b.samplePictures = samples::kAllPictures;
        b.tutorialPath = T("/thread-43-1-1.html");
        return b;
    }();
    return binding;
}

}  // namespace vornel::poster::layer_scroll

namespace vornel {
void RegisterLayerScrollPosterWindows() { RegisterFamily(poster::PosterFamily(poster::layer_scroll::Binding())); }
}  // namespace vornel
