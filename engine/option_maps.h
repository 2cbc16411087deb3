// The option combos that generator windows share: each maps a combo's current item to the
// word that replaces one literal (or one fragment) of the code template.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace vornel {

struct OptionMap {
    Text label;                             // the transparent label left of the combo
    std::vector<Text> items;                // captions, 0-based
    std::vector<std::optional<Text>> words; // what each item writes; nullopt writes nothing
    int defaultItem = 0;
};

// What a map rewrites. A placeholder ("时间") is replaced by the word itself; a fragment of
// the widget configuration ("'interval':4") is replaced by the same fragment with its
// value ("4") exchanged for the word.
struct OptionTarget {
    Text fragment;
    Text value;  // empty: the fragment is a placeholder
    static OptionTarget Placeholder(Text word) { return {std::move(word), Text()}; }
    static OptionTarget Fragment(Text fragment, Text value) {
        return {std::move(fragment), std::move(value)};
    }
};

// "新窗口" keeps every "_blank"; "本窗口" writes "_self". Its target is always "_blank".
const OptionMap& LinkTargetRule();
OptionTarget LinkTargetTarget();

// "默认", "-20", "-10", "自定义" (labels "消除缝隙：").
const OptionMap& GapRuleMap();

enum class EffectOrder { VerticalFirst, HorizontalFirst };
// "垂直轮播"/"水平轮播"/"淡入淡出"/"普通效果"; the default item writes "scrollx".
OptionMap EffectMap(EffectOrder order, Text label = Text());

// 14 easing items; `variantCaptions` uses the spellings "先快后面-" and "先切换在抖动+" of
// some forms (the words are the same). Item 13 "匀速运动" writes nothing.
OptionMap EasingMap(int defaultItem = 3, bool variantCaptions = false, Text label = Text());

// "1秒".."9秒"; item i writes the digit i + 1.
OptionMap IntervalMap(int defaultItem = 3, Text label = Text());

// "正常", "慢", "快": each family fixes its own three durations in seconds.
OptionMap SpeedMap(double normal, double slow, double fast, Text label = Text());
// The same with the durations written exactly as given, for templates whose value reads
// "1.0": the normal item then writes "1.0" over itself and changes nothing.
OptionMap SpeedMap(Text normal, Text slow, Text fast, Text label = Text());

// "雪花样式：": the eight transparent movies laid over a poster ("小雪花", "大雪花", "飘元宝",
// "放烟花", "花瓣", "蝴蝶", "荧光", "萤火虫"). Templates hold the movie of item 0, which that item
// leaves in place; items 1..7 write their own movie's address over it. Those addresses are the
// settings "SnowStyleMovie1".."SnowStyleMovie7" (built in: the marketplace's static host), read
// when the map is made; an item whose setting is empty keeps the template's movie.
inline constexpr int kSnowStyleCount = 8;
// Item 0's movie: the literal a template holds and the map's target.
const Text& SnowStyleTemplateMovie();
OptionTarget SnowStyleTarget();
// The setting that holds item i's movie (1..7); empty for another item.
std::string SnowStyleSetting(int item);
OptionMap SnowStyleMap(Text label = Text());

// "宝贝划过动画：": the hover overlay of the item modules ("不显示效果", "颜色变暗", "大网格遮罩",
// "小网格遮罩", "斜线遮罩", "阳光泡泡"). Templates carry the darkening overlay picture; item 0
// writes the empty text over it, item 1 itself, items 2..5 the large-grid, small-grid, diagonal
// and bubbles overlays. The five addresses are fixed texts of the program, the same for every
// family.
inline constexpr int kOverlayCount = 6;
// The overlay picture of item i (1..5; item 1 the darkening one); empty for another item.
const Text& OverlayPicture(int item);
// The darkening overlay: the literal a template holds and the map's target.
const Text& DarkenOverlayPicture();
OptionTarget OverlayTarget();
OptionMap OverlayMap(Text label = Text());

// Applies a map other than the gap rule: every occurrence of the target, from the first
// byte, case-sensitive, as ReplaceInCode replaces (engine/code_replace.h). An item without a
// word (or out of range) leaves the code as it is.
Text ApplyOptionMap(Text code, const OptionMap& map, int item, const OptionTarget& target);

// The two values the gap rule writes for an item: what "消除缝隙" (the wrapper's height)
// becomes and what the family's gap literal becomes. "默认": H as typed and the zero word Z;
// "-20" / "-10": H - 20 / H - 10 and "top:-20px" / "top:-10px"; "自定义": H - C and "top:-" +
// C as typed + "px" (H and C read as their leading numbers). nullopt for any other item,
// which writes nothing. A map that fills its literals in one pass (OnePassStep) takes them
// from here.
struct GapValues {
    Text height;
    Text offset;
};
std::optional<GapValues> GapRuleValues(int item, const Text& height, const Text& custom, const Text& zeroWord);

// The gap rule by item: H is the height field's text, C the custom value box's text, X the
// family's gap literal ("top:-0px", "top:0px", ...) and Z the zero word "默认" writes; both
// replacements as ReplaceInCode replaces.
Text ApplyGapRule(Text code, int item, const Text& height, const Text& custom,
                  const Text& gapLiteral, const Text& zeroWord);

}  // namespace vornel
