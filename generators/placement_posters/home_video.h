// The home-page video poster ("首页视频海报", form HomeVideoPoster): a linked full-width poster
// with a video player standing on it where the seller drags it. One window for the three
// editions: "店铺版本：" chooses the template (the Tmall item takes the professional text,
// the basic one differs in the centring offset). No preview holder, Preview, Save or Load.
//
// The poster is shown at its real size in the viewport (engine/poster_viewport.h); the
// player is the placement editor's element "透明标签1" (a child of the window), with the
// browser box "超文本浏览框1" (a child of the poster) following it every 100 ms, so the box
// stands on the place of the poster the code receives. Generate fills the nine literals in
// one pass, then the gap, link and autoplay rules run over the whole text.
#pragma once

#include <memory>

#include "engine/family.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

namespace vornel::placement {

inline constexpr const char* kHomeVideoWindow = "HomeVideoPoster";

// The template of an item of "店铺版本：" (0 professional, 1 Tmall, 2 basic).
Text HomeVideoTemplate(int item);
LiteralMap HomeVideoLiteralMap();
std::shared_ptr<const GeneratorProfile> HomeVideoProfile();
GeneratorFamily HomeVideoFamily();

}  // namespace vornel::placement
