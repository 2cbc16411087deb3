// Four small code tools, each a window of its own that the gallery opens; each puts its result
// on the clipboard with the generated notice, and none has a template file, a preview or a
// settings file.
//
//   - SliceImageReplacer ("切片批量换图"): the HTML an image editor writes for a sliced design,
//     whose pictures are local JPEG files, becomes shop code: each local path, in order, takes
//     the address of the same slice uploaded to the picture space (one picture-space code a
//     line), empty alt attributes go and every picture becomes a block.
//   - BasicSignFullScreen ("【Vornel】基础店招全屏"): the seller's sign code wrapped in a
//     positioned block, and the CSS rule of the shop page's header with the sign and
//     navigation heights, the offsets, the header colour and a full-width header picture.
//   - HotspotOutlineRemover ("【Vornel】去热点边框"): the outline style into every area tag of
//     pasted code (engine/code_edits.h, the routine the hotspot tool's code window uses).
//   - DetailVideoInserter ("【Vornel】详情页加视频"): a video-space address becomes the embed code
//     of the marketplace's player with its size and auto-play choice.
#pragma once

#include "platform/text/text.h"

namespace vornel {
namespace code_tools {

inline constexpr const char* kSliceImageReplacer = "SliceImageReplacer";
inline constexpr const char* kBasicSignFullScreen = "BasicSignFullScreen";
inline constexpr const char* kHotspotOutlineRemover = "HotspotOutlineRemover";
inline constexpr const char* kDetailVideoInserter = "DetailVideoInserter";

// The player's embed code with the literals the inserter rewrites ("spdm" the user id, "bf" the
// play mode, "quid" the video id, "600" the height, "750" the width), on the hosts of the
// settings "VideoPlayerLoaderHost" and "VideoPlayerHost".
Text PlayerTemplate();

}  // namespace code_tools

// Registers the four windows, replacing the gallery's stand-ins.
void RegisterCodeToolWindows();

}  // namespace vornel
