/*
 * Describes the background-layer scroll poster as one binding with a single template. Its steps
 * fill in the sizes, pictures, content box position, speed and direction, and the frame then
 * appends the link and gap rules. The direction choice comes from DirectionMap, while the other
 * values are read from numbered fields.
 */
#include "generators/poster_effects/layer_scroll/layer_scroll.h"

namespace vornel::poster::layer_scroll {

const OptionMap& DirectionMap() {
    // Labels and values pair by position, so both lists must keep the same order: the second item,
    // "往右移", gives "right".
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
        // The computed step below captures this name by value, since the step is used long after
        // this initializer has returned.
        const Text left = T(NumberedField(7));
        // Steps run in list order. The left distance replaces the whole "left:5px;z-index:26" and
        // writes the unchanged parts back: a field value of 20 gives "left:20px;z-index:26". If
        // the template's z-index or offset changes, the search text and the inserted text must
        // change with it.
        b.templates = {PosterTemplate{
            "layer_scroll",
            NumberedField(11),
            {FieldStep{T("950"), T(kStandardWidthField)}, FieldStep{T("150"), T(kStandardHeightField)},
             FieldStep{T(kBackground), T(NumberedField(4))}, FieldStep{T(kStrip), T(NumberedField(5))}, FieldStep{T("160"), T(NumberedField(6))},
             ComputedStep{T("left:5px;z-index:26"),
                          [left](const FormValues& f) { return T("left:") + f.field(left) + T("px;z-index:26"); },
                          {left}},
             FieldStep{T("滚动速度"), T(NumberedField(8))},
             // The direction comes before the link rule.
             OptionStep{T("组合框3"), DirectionMap(), OptionTarget::Placeholder(T("左"))}}}};
        b.gapLiteral = T("top:0px");
        b.zeroWord = T("top:0px");
        b.probes = {StandardSizeProbe(NumberedField(4))};
        // The templates hold no link: the link rule retargets only the links the seller writes.
        b.inputLiterals = {LinkTargetTarget().fragment};
        b.createdWrites = {CreatedWrite{NumberedField(4), T(kBackground), kBackgroundKey}};
        b.patches = {{NumberedField(4), "text", kBackground}, {NumberedField(5), "text", kStrip}};
        b.picks = {ImagePick("按钮4", "时钟2", NumberedField(4)), ImagePick("按钮8", "时钟3", NumberedField(5))};
        // Field 3 is left out here but is in the Clear list below. Keys follow the position, so
        // field 8 is saved under "7".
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
