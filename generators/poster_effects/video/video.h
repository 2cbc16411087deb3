// The video-background poster ("全屏视频背景海报"): the marketplace's video player fills the
// module and a picture lies over it as the background of a link layer. Windows
// VideoBackgroundPosterPro, ...Tmall and ...Basic on forms/VideoBackgroundPoster.json, titled
// with the prefix "【Tessmark】"; both groups of fields are captioned "全局设置".
//
// Fields: overlay picture "编辑框6" ("按钮4" / "时钟3", the size source), link "编辑框5"
// ("按钮8" / "时钟4"), video player "编辑框4" (typed only). Generation: "1920" <- width,
// "830" <- height ("1130", the player's height, stays), the overlay, "new arrival" <- link,
// the player address, the link rule, the gap rule on "top:0px" (which "默认" keeps).
#pragma once

#include "generators/poster_effects/poster_frame.h"
#include "generators/poster_effects/video/sample_table.h"

namespace vornel::poster::video {

inline constexpr const char* kOverlay = samples::kOverlay.address;
inline constexpr const char* kVideo = samples::kVideo;
inline constexpr const char* kOverlayKey = "poster_effects.video.overlay";

const PosterBinding& Binding();

}  // namespace vornel::poster::video

namespace vornel {
void RegisterVideoBackgroundPosterWindows();
}  // namespace vornel
