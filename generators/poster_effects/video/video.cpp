#include "generators/poster_effects/video/video.h"

namespace vornel::poster::video {

const PosterBinding& Binding() {
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "video";
        b.form = "VideoBackgroundPoster";
        b.templates = {PosterTemplate{"video", Box(7),
                                      {FieldStep{T("1920"), T(kWidthField)}, FieldStep{T("830"), T(kHeightField)},
                                       FieldStep{T(kOverlay), T(Box(6))}, FieldStep{T("new arrival"), T(Box(5))},
                                       FieldStep{T(kVideo), T(Box(4))}}}};
        b.gapLiteral = T("top:0px");
        b.zeroWord = T("top:0px");
        b.sizeSource = Box(6);
        b.createdWrites = {CreatedWrite{Box(6), T(kOverlay), kOverlayKey}};
        b.defaults = {{Box(5), T(kShopSample)}, {Box(4), T(kVideo)}};
        b.picks = {Pick{"按钮4", "时钟3", Box(6)}, Pick{"按钮8", "时钟4", Box(5), PickKind::Item}};
        b.saveFields = Boxes({1, 2, 6, 5, 4});
        b.clearFields = Boxes({1, 2, 4, 5, 6});
        b.textFields = Boxes({1, 2, 3, 4, 5, 6});
        b.saveStem = T("视频背景软件数据");
        b.tutorialPath = T("/thread-40-1-2.html");
        return b;
    }();
    return binding;
}

}  // namespace vornel::poster::video

namespace vornel {
void RegisterVideoBackgroundPosterWindows() { RegisterFamily(poster::PosterFamily(poster::video::Binding())); }
}  // namespace vornel
