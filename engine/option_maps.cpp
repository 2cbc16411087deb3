#include "engine/option_maps.h"

#include "engine/code_replace.h"
#include "platform/sys/sys.h"

namespace vornel {
namespace {

OptionMap MakeMap(Text label, std::initializer_list<const char*> items,
                  std::vector<std::optional<Text>> words, int defaultItem) {
    OptionMap map;
    map.label = std::move(label);
    for (const char* item : items) map.items.push_back(T(item));
    map.words = std::move(words);
    map.defaultItem = defaultItem;
    return map;
}

}  // namespace

const OptionMap& LinkTargetRule() {
    static const OptionMap map =
        MakeMap(T("链接方式："), {"新窗口", "本窗口"}, {T("_blank"), T("_self")}, 0);
    return map;
}

OptionTarget LinkTargetTarget() { return OptionTarget::Placeholder(T("_blank")); }

const OptionMap& GapRuleMap() {
    // The words are not used: the gap rule computes what it writes (ApplyGapRule).
    static const OptionMap map = MakeMap(T("消除缝隙："), {"默认", "-20", "-10", "自定义"},
                                         {std::nullopt, std::nullopt, std::nullopt, std::nullopt}, 0);
    return map;
}

OptionMap EffectMap(EffectOrder order, Text label) {
    if (order == EffectOrder::VerticalFirst) {
        return MakeMap(label.empty() ? T("轮播效果：") : std::move(label),
                       {"垂直轮播", "水平轮播", "淡入淡出", "普通效果"},
                       {T("scrolly"), T("scrollx"), T("fade"), T("none")}, 1);
    }
    return MakeMap(label.empty() ? T("播放效果：") : std::move(label),
                   {"水平轮播", "垂直轮播", "淡入淡出", "普通效果"},
                   {T("scrollx"), T("scrolly"), T("fade"), T("none")}, 0);
}

OptionMap EasingMap(int defaultItem, bool variantCaptions, Text label) {
    return MakeMap(label.empty() ? T("轮播动画：") : std::move(label),
                   {"加速度", "弹性动画", "先慢后快+", "先快后慢+", "先慢后快-",
                    variantCaptions ? "先快后面-" : "先快后慢-", "先抖动再切换+",
                    variantCaptions ? "先切换在抖动+" : "先切换再抖动+", "先抖动再切换-",
                    "先切换再抖动-", "双重抖动切换", "超过返回", "普通滚动", "匀速运动"},
                   {T("backIn"), T("easeBothStrong"), T("easeInStrong"), T("easeOutStrong"),
                    T("easeIn"), T("easeOut"), T("bounceIn"), T("bounceOut"), T("elasticIn"),
                    T("elasticOut"), T("bounceBoth"), T("backOut"), T("easeBoth"), std::nullopt},
                   defaultItem);
}

OptionMap IntervalMap(int defaultItem, Text label) {
    std::vector<std::optional<Text>> words;
    for (int i = 1; i <= 9; ++i) words.push_back(ValueToText(i));
    return MakeMap(label.empty() ? T("静止时间：") : std::move(label),
                   {"1秒", "2秒", "3秒", "4秒", "5秒", "6秒", "7秒", "8秒", "9秒"},
                   std::move(words), defaultItem);
}

OptionMap SpeedMap(double normal, double slow, double fast, Text label) {
    return SpeedMap(ValueToText(normal), ValueToText(slow), ValueToText(fast), std::move(label));
}

OptionMap SpeedMap(Text normal, Text slow, Text fast, Text label) {
    return MakeMap(label.empty() ? T("轮播速度：") : std::move(label), {"正常", "慢", "快"},
                   {std::move(normal), std::move(slow), std::move(fast)}, 0);
}

const Text& SnowStyleTemplateMovie() {
    static const Text movie = T("https://img.alicdn.com/tfscom/T1lmk2Fk8bXXXtxVjX.swf");
    return movie;
}

OptionTarget SnowStyleTarget() { return OptionTarget::Placeholder(SnowStyleTemplateMovie()); }

std::string SnowStyleSetting(int item) {
    if (item < 1 || item >= kSnowStyleCount) return {};
    return "SnowStyleMovie" + std::to_string(item);
}

OptionMap SnowStyleMap(Text label) {
    std::vector<std::optional<Text>> words = {std::nullopt};
    for (int item = 1; item < kSnowStyleCount; ++item) {
        Text movie = GetSetting(SnowStyleSetting(item));
        words.push_back(movie.empty() ? std::nullopt : std::optional<Text>(std::move(movie)));
    }
    return MakeMap(label.empty() ? T("雪花样式：") : std::move(label),
                   {"小雪花", "大雪花", "飘元宝", "放烟花", "花瓣", "蝴蝶", "荧光", "萤火虫"}, std::move(words), 0);
}

const Text& OverlayPicture(int item) {
    static const Text pictures[kOverlayCount] = {
        Text(),
        T("https://img.alicdn.com/imgextra/i1/vornel/hover-overlay-darken_!!0-overlay.png"),
        T("https://img.alicdn.com/imgextra/i2/vornel/hover-overlay-large-grid_!!0-overlay.gif"),
        T("https://img.alicdn.com/imgextra/i3/vornel/hover-overlay-small-grid_!!0-overlay.gif"),
        T("https://img.alicdn.com/imgextra/i4/vornel/hover-overlay-diagonal_!!0-overlay.gif"),
        T("https://img.alicdn.com/imgextra/i1/vornel/hover-overlay-bubbles_!!0-overlay.gif"),
    };
    return item >= 1 && item < kOverlayCount ? pictures[item] : pictures[0];
}

const Text& DarkenOverlayPicture() { return OverlayPicture(1); }

OptionTarget OverlayTarget() { return OptionTarget::Placeholder(DarkenOverlayPicture()); }

OptionMap OverlayMap(Text label) {
    std::vector<std::optional<Text>> words = {Text()};
    for (int item = 1; item < kOverlayCount; ++item) words.push_back(OverlayPicture(item));
    return MakeMap(label.empty() ? T("宝贝划过动画：") : std::move(label),
                   {"不显示效果", "颜色变暗", "大网格遮罩", "小网格遮罩", "斜线遮罩", "阳光泡泡"}, std::move(words), 0);
}

Text ApplyOptionMap(Text code, const OptionMap& map, int item, const OptionTarget& target) {
    if (item < 0 || item >= static_cast<int>(map.words.size()) || !map.words[item]) return code;
    const Text& word = *map.words[item];
    Text written = target.value.empty() ? word : ReplaceText(target.fragment, target.value, word, 1, 1);
    return ReplaceInCode(std::move(code), target.fragment, written);
}

std::optional<GapValues> GapRuleValues(int item, const Text& height, const Text& custom, const Text& zeroWord) {
    const double h = TextToNumber(height);
    switch (item) {
        case 0: return GapValues{height, zeroWord};
        case 1: return GapValues{ValueToText(h - 20), T("top:-20px")};
        case 2: return GapValues{ValueToText(h - 10), T("top:-10px")};
        case 3: return GapValues{ValueToText(h - TextToNumber(custom)), T("top:-") + custom + T("px")};
        default: return std::nullopt;
    }
}

Text ApplyGapRule(Text code, int item, const Text& height, const Text& custom,
                  const Text& gapLiteral, const Text& zeroWord) {
    const std::optional<GapValues> values = GapRuleValues(item, height, custom, zeroWord);
    if (!values) return code;
    const Text wrapper = T("消除缝隙");
    // "默认" and "自定义" write the height first, "-20" and "-10" the offset first: a value
    // written first is rewritten by the second replacement where it holds its literal.
    if (item == 0 || item == 3)
        return ReplaceInCode(ReplaceInCode(std::move(code), wrapper, values->height), gapLiteral, values->offset);
    return ReplaceInCode(ReplaceInCode(std::move(code), gapLiteral, values->offset), wrapper, values->height);
}

}  // namespace vornel
