// The card carousel's templates, samples and LiteralMaps. Every step replaces every
// occurrence of its literal in the whole current text, so later steps also rewrite what
// earlier ones put in (a background colour typed as "#ff0000" ends up as the arrow colour).
#include <cstdio>

#include "generators/card_carousel/card_carousel.h"
#include "platform/ui/resources.h"
#include "engine/standard_form.h"

namespace vornel {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/card_carousel/basic_10.html",
    "templates/card_carousel/basic_5.html",
    "templates/card_carousel/basic_6.html",
    "templates/card_carousel/basic_7.html",
    "templates/card_carousel/basic_8.html",
    "templates/card_carousel/basic_9.html",
    "templates/card_carousel/pro_10.html",
    "templates/card_carousel/pro_5.html",
    "templates/card_carousel/pro_6.html",
    "templates/card_carousel/pro_7.html",
    "templates/card_carousel/pro_8.html",
    "templates/card_carousel/pro_9.html",
    "templates/card_carousel/tmall_10.html",
    "templates/card_carousel/tmall_5.html",
    "templates/card_carousel/tmall_6.html",
    "templates/card_carousel/tmall_7.html",
    "templates/card_carousel/tmall_8.html",
    "templates/card_carousel/tmall_9.html",
};

bool ValidCount(int items) { return items >= card::kMinItems && items <= card::kMaxItems; }

}  // namespace

std::string CardField(int number) { return "编辑框" + std::to_string(number); }
std::string CardItemField(int item, CardRole role) { return CardField(12 + 6 * (item - 1) + static_cast<int>(role)); }
std::string CardColorField(int k) { return CardField(k + 1); }
std::string CardColorPicker(int k) { return "颜色选择器" + std::to_string(k); }
std::string CardPickButton(int item) { return "按钮" + std::to_string(6 + item); }
std::string CardPickTimer(int item) { return "时钟" + std::to_string(item); }
std::string CardTemplateBox(int items) { return ValidCount(items) ? CardField(895 + items) : std::string(); }

std::string CardTemplateResource(StoreEdition edition, int items) {
    if (!ValidCount(items)) return {};
    return ListedTemplate(kTemplateFiles, std::string("templates/card_carousel/") + EditionWord(edition) + "_" + std::to_string(items) + ".html");
}

Text CardTemplate(StoreEdition edition, int items) {
    const std::string name = CardTemplateResource(edition, items);
    if (name.empty()) return {};
    return EmbeddedTemplate(name);
}

const std::vector<CardSample>& CardTemplateSamples() {
    static const std::vector<CardSample> samples = [] {
        const char* const titles[] = {
            "春季新款韩版宽松百搭纯棉圆领短袖T恤女学生上衣潮流小清新款",
            "加厚保暖羽绒服女中长款过膝连帽大毛领冬季外套 新款显瘦修身款",
            "北欧风格简约陶瓷马克杯带盖勺子 办公室咖啡杯情侣水杯礼盒装",
            "男士商务休闲皮鞋真皮系带英伦风青年透气软底工作鞋 黑色款",
            "儿童益智积木拼装玩具 3到6岁男孩女孩早教大颗粒城堡套装",
            "实木书桌简约现代家用学生写字台卧室小户型电脑桌带抽屉书架",
            "无线蓝牙耳机入耳式运动跑步超长续航降噪通话 适用手机通用款",
            "复古文艺棉麻连衣裙女夏季宽松显瘦中长款碎花长裙 度假沙滩裙",
            "厨房置物架落地多层不锈钢收纳架微波炉烤箱架调料架 免安装",
            "天然乳胶枕头护颈椎助睡眠单人成人枕芯 泰国进口原料 一对装",
        };
        const char* const ids[] = {"639201745813", "640318852926", "651427963031", "662536074142", "673645185253",
                                   "684754296364", "695863307475", "706972418586", "717081529697", "728190630708"};
        std::vector<CardSample> out;
        for (int k = 1; k <= card::kMaxItems; ++k) {
            char picture[128];
            std::snprintf(picture, sizeof picture,
                          "https://img.alicdn.com/bao/uploaded/i4/vornel/card-carousel-item-%02d_!!0-item_pic.jpg_180x180.jpg",
                          k);
            out.push_back(CardSample{T(titles[k - 1]), T(picture),
                                     T(std::string("https://item.taobao.com/item.htm?id=") + ids[k - 1]), T(ids[k - 1])});
        }
        return out;
    }();
    return samples;
}

const std::vector<Text>& CardColorLiterals() {
    static const std::vector<Text> colors = {T("#ffffff"), T("#f1f1f1"), T("#666666"), T("#525252"), T("#b80000"),
                                             T("#d6d6d6"), T("#bfbfbf"), T("#0066ff"), T("#ff0000"), T("#ffcc00")};
    return colors;
}

LiteralMap CardLiteralMap(int items) {
    if (!ValidCount(items)) return {};
    LiteralMap steps;
    steps.push_back(FieldStep{T("热卖宝贝"), T(card::kTitleField)});
    for (int k = 1; k <= card::kColors; ++k) steps.push_back(FieldStep{CardColorLiterals()[k - 1], T(CardColorField(k))});
    const auto price = [](int k) { return FieldStep{T("价格") + ValueToText(k), T(CardItemField(k, CardRole::Price))}; };
    const std::vector<CardSample>& samples = CardTemplateSamples();
    for (int k = 1; k <= items; ++k) {
        const CardSample& s = samples[k - 1];
        steps.push_back(FieldStep{s.title, T(CardItemField(k, CardRole::Title))});
        steps.push_back(FieldStep{s.picture, T(CardItemField(k, CardRole::Picture))});
        steps.push_back(FieldStep{s.link, T(CardItemField(k, CardRole::Link))});
        steps.push_back(FieldStep{s.id, T(CardItemField(k, CardRole::Id))});
        // "价格1" begins "价格10": card 10's price is filled first, from its own field.
        if (k == 1 && items == 10) steps.push_back(price(10));
        if (k == 10) continue;  // applied before "价格1"
        steps.push_back(price(k));
    }
    steps.push_back(OptionStep{T(card::kEasingCombo), EasingMap(3), OptionTarget::Placeholder(T("easeOutStrong"))});
    return steps;
}

std::vector<LiteralMap> CardLiteralMaps() {
    std::vector<LiteralMap> maps;
    for (int n = card::kMinItems; n <= card::kMaxItems; ++n) maps.push_back(CardLiteralMap(n));
    return maps;
}

}  // namespace vornel
