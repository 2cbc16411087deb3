// The gallery's controls as form data (the format of platform/ui/form.h), for the form of
// the window that carries the gallery:
// - the six navigation entries and the twelve category buttons (PicBtn, with their normal,
//   hover, pressed and disabled pictures; disabled = pressed);
// - the banner group: the banner picture "软件顶部广告" with the browser box
//   "超文本浏览框1" inside it, the video-parse field "编辑框1" and button "按钮1";
// - the tab "软件图标展示" without headers, its seventeen pages; on page 0 the browser box
//   "软件广告位" under the home picture "图片框1"; on page 16 the hidden browser box
//   "超文本浏览框2"; on the tool pages the 282 tool buttons "图形按钮N" (60 x 60, their
//   icon) with their caption labels ("标签" 1000 + N), placed by the layout rule.
// Later controls lie above earlier ones: the banner comes after the category buttons.
#pragma once

#include <nlohmann/json.hpp>

namespace vornel::gallery {

// The controls listed above, in form order.
nlohmann::json GalleryFormControls();

// Adds to a form's "controls" every gallery control whose name the form does not use yet
// (the form's own definition of a shared control wins), keeping the order above: a control
// goes before the next one of that order which the form already has (the category buttons
// before the form's own banner), or at the end. Gives how many were added; a form that is
// no JSON object, or whose "controls" is no list, is left alone (0).
int MergeGalleryControls(nlohmann::json& form);

}  // namespace vornel::gallery
