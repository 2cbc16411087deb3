/*
 * Sets up the video-background poster purely as data: one table names the windows, the template
 * texts to replace and the boxes that supply them, and the shared poster code works from it.
 * Registration calls Binding, which builds the table once and returns the same object on every
 * later call.
 */
#include "generators/poster_effects/video/video.h"

namespace vornel::poster::video {

const PosterBinding& Binding() {
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "video";
        b.form = "VideoBackgroundPoster";
        b.windowIds = {"VideoBackgroundPosterPro", "VideoBackgroundPosterTmall", "VideoBackgroundPosterBasic"};
        b.templateFiles = {"templates/poster_effects/video/video_basic.html",
                           "templates/poster_effects/video/video_pro.html"};
        b.templates = {PosterTemplate{"video",
                                      NumberedField(7),
                                      {FieldStep{T("1920"), T(kStandardWidthField)},
                                       FieldStep{T("830"), T(kStandardHeightField)}, FieldStep{T(kOverlay), T(NumberedField(6))},
                                       FieldStep{T("new arrival"), T(NumberedField(5))}, FieldStep{T(kVideo), T(NumberedField(4))}}}};
        // Literal and zero word are the same text, so putting the zero word in leaves the
        // template's "top:0px" as it was.
        b.gapLiteral = T("top:0px");
        b.zeroWord = T("top:0px");
        b.probes = {StandardSizeProbe(NumberedField(6))};
        b.createdWrites = {CreatedWrite{NumberedField(6), T(kOverlay), kOverlayKey}};
        // kVideo is both the text the template step looks for and what box 4 is given here, so an
        // untouched box replaces the player address with itself.
        b.patches = {{NumberedField(5), "text", kShopSample}, {NumberedField(4), "text", kVideo}};
        b.picks = {ImagePick("按钮4", "时钟3", NumberedField(6)), ItemLinkPick("按钮8", "时钟4", NumberedField(5))};
        b.saveFields = Boxes({1, 2, 6, 5, 4});
        b.clearFields = Boxes({1, 2, 4, 5, 6});
        // Written out rather than taken from clearFields because box 3 belongs to these two lists
        // but is neither cleared nor saved.
        b.doubleClickFields = b.selectAllFields = Boxes({1, 2, 3, 4, 5, 6});
        b.saveStem = T("视频背景软件数据");
        b.samplePictures = samples::kAllPictures;
        b.tutorialPath = T("/thread-40-1-2.html");
        return b;
    }();
    return binding;
}

}  // namespace vornel::poster::video

namespace vornel {
void RegisterVideoBackgroundPosterWindows() { RegisterFamily(poster::PosterFamily(poster::video::Binding())); }
}  // namespace vornel
