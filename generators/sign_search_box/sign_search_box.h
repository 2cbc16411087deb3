// The shop-sign search box: the seller's sign picture as the block's background with a shop
// search form (a text input and a "搜索" button) at a pixel place on the sign. The seller
// places it by dragging a mock of the search box over a preview of the sign; the sizes, font
// size, search word and colours come from fields, and the mock follows them as they change.
// Two windows (professional 950 px, Tmall 990 px) share one form (forms/SignSearchBox.json).
//
// Controls: the sign preview "图片框1" holding the mock: the outline "外形框2" with the mock
// input "标签6" and button "标签7" inside, and over it the drag element "透明标签1". Fields:
// sign picture "编辑框1", shop home "编辑框2", input width "编辑框3", button width "编辑框4",
// height "编辑框5", font size "编辑框6", search word "编辑框7", the colours "编辑框8".."编辑框12"
// with "颜色选择器1".."颜色选择器5". Hidden: the template "编辑框13", the settings cache
// "编辑框15" and its count "编辑框16", the element's geometry captions "宽度", "高度", "左",
// "顶". "时钟1" copies the element's place into the captions and the outline every 100 ms;
// "时钟2" is the settings-load timer.
#pragma once

#include <string>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

namespace vornel {
namespace sign_search {

inline constexpr const char* kForm = "SignSearchBox";
inline constexpr const char* kProWindow = "SignSearchBoxPro";
inline constexpr const char* kTmallWindow = "SignSearchBoxTmall";

inline constexpr const char* kSignBox = "图片框1";
inline constexpr const char* kOutline = "外形框2";
inline constexpr const char* kMockInput = "标签6";
inline constexpr const char* kMockButton = "标签7";
inline constexpr const char* kElement = "透明标签1";
inline constexpr const char* kSyncTimer = "时钟1";
inline constexpr int kSyncPeriod = 100;

// "templates/sign_search_box/<pro|tmall>.html" and its text.
std::string TemplateResource(StoreEdition edition);
Text Template(StoreEdition edition);

// The sample sign picture of the templates and the one a window opens with (its field's text
// and its preview).
Text TemplateSign();
Text FormSign(StoreEdition edition);
Text SampleShop();

// The 14 steps in order: the sign picture, the sizes, the font size, the word, the five
// colours, then the top and left captions and the shop address.
LiteralMap Steps(StoreEdition edition);

GeneratorFamily Family();

}  // namespace sign_search

// Registers the two windows, replacing the gallery's stand-ins.
void RegisterSignSearchBoxWindows();

}  // namespace vornel
