// The catalogue's invariants and spot checks against the gallery as the seller sees it.
#include <algorithm>
#include <map>
#include <set>

#include "gallery_test_support.h"

namespace vornel::test {
namespace {

using namespace gallery;

TEST(Catalogue, EveryButtonNumberFromOneTo282ExactlyOnce) {
    std::multiset<int> numbers;
    for (const CatalogueButton& b : Catalogue()) numbers.insert(b.number);
    ASSERT_EQ(numbers.size(), 282u);
    for (int n = 1; n <= 282; ++n) {
        EXPECT_EQ(numbers.count(n), 1u) << n;
        ASSERT_NE(FindButton(n), nullptr) << n;
        EXPECT_EQ(FindButton(n)->number, n);
    }
    EXPECT_EQ(FindButton(0), nullptr);
    EXPECT_EQ(FindButton(283), nullptr);
}

TEST(Catalogue, ButtonsPerPage) {
    const int expected[kPageCount] = {0, 31, 31, 10, 12, 11, 31, 31, 7, 12, 11, 31, 31, 9, 12, 12, 0};
    for (int page = 0; page < kPageCount; ++page)
        EXPECT_EQ(PageButtons(page).size(), static_cast<std::size_t>(expected[page])) << PageName(page);
    EXPECT_TRUE(PageButtons(-1).empty());
    EXPECT_TRUE(PageButtons(17).empty());
}

TEST(Catalogue, PlacesCloseUpWithoutGaps) {
    for (int page = 1; page <= 15; ++page) {
        std::vector<const CatalogueButton*> buttons = PageButtons(page);
        for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->place, static_cast<int>(i)) << page;
    }
}

TEST(Catalogue, EffectsPageHoldsTheToolsOfTheFullScreenPage) {
    for (PageEdition e : {PageEdition::Pro, PageEdition::Tmall, PageEdition::Basic}) {
        auto effects = PageButtons(PageIndex(e, PageKind::Effects));
        auto full = PageButtons(PageIndex(e, PageKind::FullScreen));
        ASSERT_EQ(effects.size(), full.size());
        for (std::size_t i = 0; i < effects.size(); ++i) {
            EXPECT_EQ(effects[i]->caption, full[i]->caption);
            EXPECT_NE(effects[i]->number, full[i]->number);
            EXPECT_EQ(effects[i]->action, full[i]->action);
            EXPECT_EQ(effects[i]->target, full[i]->target) << effects[i]->caption;
        }
    }
}

TEST(Catalogue, ActionsCount276Windows6WebPagesAndNoButtonWithout) {
    int windows = 0, web = 0;
    std::vector<int> none;
    for (const CatalogueButton& b : Catalogue()) {
        if (b.action == Action::Window) ++windows;
        if (b.action == Action::WebPage) ++web;
        if (b.action == Action::None) none.push_back(b.number);
    }
    EXPECT_EQ(windows, 276);
    EXPECT_EQ(web, 6);
    EXPECT_EQ(none, std::vector<int>{});
}

TEST(Catalogue, WebPageButtonsAreTheOnlineHotspotAndNavigationEditorOfTheOtherPages) {
    struct Case {
        int number, page;
        const char* caption;
        const char* path;
    };
    const Case cases[] = {
        {259, 5, "在线热区", "/zxrd/index.html"},   {260, 5, "导航编辑器", "/zxdhbjq/navcss.html"},
        {261, 10, "在线热区", "/zxrd/index.html"},  {262, 10, "导航编辑器", "/zxdhbjq/navcss.html"},
        {263, 15, "在线热区", "/zxrd/index.html"},  {264, 15, "导航编辑器", "/zxdhbjq/navcss.html"},
    };
    for (const Case& c : cases) {
        const CatalogueButton* b = FindButton(c.number);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->page, c.page);
        EXPECT_EQ(b->caption, c.caption);
        EXPECT_EQ(b->action, Action::WebPage);
        EXPECT_EQ(b->target, c.path);
    }
}

// Buttons checked one by one: the cross-edition windows, the pages that lack tools, the
// numbering that runs against the places.
TEST(Catalogue, SpotChecks) {
    struct Case {
        int number, page, place;
        const char* caption;
        const char* window;
    };
    const Case cases[] = {
        {1, 1, 0, "通用全屏", "FullScreenModulePro"},
        {6, 12, 0, "通用全屏", "FullScreenModuleBasic"},
        {15, 11, 2, "圆点轮播", "DotCarouselBasic"},
        {18, 7, 2, "圆点轮播", "DotCarouselTmall"},
        {31, 1, 5, "视频海报", "HomeVideoPoster"},
        {36, 7, 5, "视频海报", "HomeVideoPoster"},
        {38, 12, 5, "视频海报", "HomeVideoPoster"},
        {85, 1, 14, "翻转海报", "FlipPosterPro"},
        {88, 6, 14, "翻转海报", "FlipPosterTmall"},
        {89, 12, 14, "翻转海报", "FlipPosterBasic"},
        {278, 1, 30, "固定背景海报", "FixedBackgroundPosterPro"},
        {277, 2, 30, "固定背景海报", "FixedBackgroundPosterPro"},
        {279, 6, 30, "固定背景海报", "FixedBackgroundPosterPro"},
        {280, 7, 30, "固定背景海报", "FixedBackgroundPosterPro"},
        {282, 12, 30, "固定背景海报", "FixedBackgroundPosterBasic"},
        {190, 3, 3, "百叶窗轮播", "BlindsSliderPro"},
        {49, 1, 8, "百叶窗轮播", "BlindsCarouselPro"},
        {196, 8, 5, "手风琴轮播", "AccordionCarouselTmall"},
        {203, 8, 6, "九图宝贝秀", "NineImageShowTmall"},
        {197, 13, 4, "手风琴轮播", "AccordionCarouselBasic"},
        {206, 13, 8, "八图卡盘轮播", "EightCardCarouselBasic"},
        {205, 3, 9, "八图卡盘轮播", "EightCardCarouselPro"},
        {212, 4, 1, "简约推荐宝贝", "SimpleRecommendPro"},
        {213, 14, 2, "详情关联", "DetailRelatedPro"},
        {215, 9, 2, "详情关联", "DetailRelatedTmall"},
        {235, 14, 9, "二维码大图", "QrBigImagePro"},
        {236, 9, 9, "二维码大图", "QrBigImageTmall"},
        {242, 14, 11, "开关灯特效", "LightSwitchTilesPro"},
        {241, 9, 11, "开关灯特效", "LightSwitchTilesTmall"},
        {243, 5, 0, "切片批量换图", "SliceImageReplacer"},
        {246, 10, 0, "切片批量换图", "SliceImageReplacer"},
        {253, 5, 3, "详情加视频", "DetailVideoInserter"},
        {250, 15, 1, "详情采集", "TaobaoDetailCollector"},
        {247, 10, 1, "详情采集", "TmallDetailCollector"},
        {251, 15, 2, "主图采集", "TaobaoMainImageDownloader"},
        {252, 15, 3, "店招全屏", "BasicSignFullScreen"},
        {256, 15, 4, "详情加视频", "DetailVideoInserter"},
        {258, 15, 5, "去热点边框", "HotspotOutlineRemover"},
        {265, 5, 7, "热点添加工具", "HotspotTool"},
        {267, 15, 8, "热点添加工具", "HotspotTool"},
        {270, 15, 9, "主图视频下载", "TaobaoMainVideoDownloader"},
        {269, 10, 8, "主图视频下载", "TmallMainVideoDownloader"},
        {273, 15, 10, "店招搜索框", "SignSearchBoxPro"},
        {272, 10, 9, "店招搜索框", "SignSearchBoxTmall"},
        {276, 15, 11, "详情视频下载", "TaobaoDetailVideoDownloader"},
        {274, 5, 10, "详情视频下载", "TaobaoDetailVideoDownloader"},
        {275, 10, 10, "详情视频下载", "TmallDetailVideoDownloader"},
    };
    for (const Case& c : cases) {
        const CatalogueButton* b = FindButton(c.number);
        ASSERT_NE(b, nullptr) << c.number;
        EXPECT_EQ(b->page, c.page) << c.number;
        EXPECT_EQ(b->place, c.place) << c.number;
        EXPECT_EQ(b->caption, c.caption) << c.number;
        EXPECT_EQ(b->action, Action::Window) << c.number;
        EXPECT_EQ(b->target, c.window) << c.number;
    }
    const CatalogueButton* flip = FindButton(86);
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->page, 2);
    EXPECT_EQ(flip->place, 14);
    EXPECT_EQ(flip->caption, "翻转海报");
    EXPECT_EQ(flip->action, Action::Window);
    EXPECT_EQ(flip->target, "FlipPosterPro");  // as its twin on "专业特效"
}

TEST(Catalogue, PagesThatLackTools) {
    auto captions = [](int page) {
        std::set<std::string_view> s;
        for (auto* b : PageButtons(page)) s.insert(b->caption);
        return s;
    };
    auto tmallCarousel = captions(8), basicCarousel = captions(13);
    for (const char* c : {"多图旋转木马", "八图双侧轮播", "八图卡盘轮播"}) EXPECT_FALSE(tmallCarousel.count(c)) << c;
    EXPECT_FALSE(basicCarousel.count("四图宝贝秀"));
    EXPECT_FALSE(captions(5).count("店招全屏"));
    EXPECT_FALSE(captions(10).count("店招全屏"));
    EXPECT_TRUE(captions(15).count("店招全屏"));
}

TEST(Catalogue, CaptionAndNamesAsProgramText) {
    const CatalogueButton* b = FindButton(203);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Caption(), T("九图宝贝秀"));
    EXPECT_EQ(b->Caption().length(), 10);  // GBK: two bytes a character
    EXPECT_EQ(b->ButtonName(), "图形按钮203");
    EXPECT_EQ(b->LabelName(), "标签1203");
}

TEST(Catalogue, ButtonByControlName) {
    ASSERT_NE(FindButtonByName("图形按钮86"), nullptr);
    EXPECT_EQ(FindButtonByName("图形按钮86")->number, 86);
    EXPECT_EQ(FindButtonByName("图形按钮282")->number, 282);
    for (const char* bad : {"图形按钮0", "图形按钮283", "图形按钮086", "图形按钮", "图形按钮1x", "图形按钮-1",
                            "按钮1", "图形按钮1000", ""})
        EXPECT_EQ(FindButtonByName(bad), nullptr) << bad;
}

TEST(Layout, RowsOfNineFromTheLeft) {
    struct Case {
        int place, left, top;
    };
    const Case cases[] = {{0, 18, 8},    {1, 98, 8},    {8, 658, 8},    {9, 18, 105},
                          {17, 658, 105}, {18, 18, 200}, {26, 658, 200}, {27, 18, 292},
                          {30, 258, 292}};
    for (const Case& c : cases) {
        ButtonPlace p = ToolButtonPlace(c.place);
        EXPECT_EQ(p.left, c.left) << c.place;
        EXPECT_EQ(p.top, c.top) << c.place;
        EXPECT_EQ(p.width, 60);
        EXPECT_EQ(p.height, 60);
    }
    ButtonPlace label = ToolLabelPlace(10);  // under the button at 98, 105
    EXPECT_EQ(label.left + label.width / 2, 98 + 30);
    EXPECT_EQ(label.top, 105 + 61);
}

TEST(Pages, IndexNameEditionAndKind) {
    EXPECT_EQ(PageIndex(PageEdition::Pro, PageKind::Effects), 1);
    EXPECT_EQ(PageIndex(PageEdition::Tmall, PageKind::Carousel), 8);
    EXPECT_EQ(PageIndex(PageEdition::Basic, PageKind::Other), 15);
    const char* names[] = {"首页",     "专业特效", "专业全屏", "专业轮播", "专业格子", "专业其他",
                           "天猫特效", "天猫全屏", "天猫轮播", "天猫格子", "天猫其他", "基础特效",
                           "基础全屏", "基础轮播", "基础格子", "基础其他", "网址导航"};
    for (int p = 0; p < kPageCount; ++p) EXPECT_EQ(PageName(p), names[p]);
    EXPECT_EQ(PageName(17), "");
    EXPECT_EQ(EditionOfPage(9), PageEdition::Tmall);
    EXPECT_EQ(KindOfPage(9), PageKind::Grid);
    EXPECT_EQ(EditionOfPage(0), std::nullopt);
    EXPECT_EQ(KindOfPage(16), std::nullopt);
}

TEST(Navigation, SixEntriesInColumnOrder) {
    struct Case {
        const char* name;
        NavigationKind kind;
        int page, top;
        const char* path;
    };
    const Case cases[] = {
        {"首页", NavigationKind::Home, 0, 109, ""},
        {"专业特效", NavigationKind::Edition, 1, 179, ""},
        {"天猫特效", NavigationKind::Edition, 6, 249, ""},
        {"基础特效", NavigationKind::Edition, 11, 319, ""},
        {"网址导航", NavigationKind::WebPage, 0, 389, "/daohang/"},
        {"在线布局", NavigationKind::WebPage, 0, 456, "/buju/index.html"},
    };
    ASSERT_EQ(NavigationEntries().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const NavigationEntry& e = NavigationEntries()[i];
        EXPECT_EQ(e.name, cases[i].name);
        EXPECT_EQ(e.kind, cases[i].kind);
        EXPECT_EQ(e.page, cases[i].page);
        EXPECT_EQ(e.webPath, cases[i].path);
        EXPECT_EQ(e.place.left, 0);
        EXPECT_EQ(e.place.top, cases[i].top);
        EXPECT_EQ(e.place.width, 158);
        EXPECT_EQ(e.place.height, 70);
        EXPECT_EQ(FindNavigationEntry(cases[i].name), &e);
    }
    EXPECT_EQ(FindNavigationEntry("专业全屏"), nullptr);
}

TEST(Navigation, TwelveCategoryButtons) {
    struct Case {
        const char* name;
        int page, left;
    };
    const Case cases[] = {{"专业全屏", 2, 163}, {"专业轮播", 3, 347}, {"专业格子", 4, 531}, {"专业其他", 5, 715},
                          {"天猫全屏", 7, 163}, {"天猫轮播", 8, 347}, {"天猫格子", 9, 531}, {"天猫其他", 10, 715},
                          {"基础全屏", 12, 163}, {"基础轮播", 13, 347}, {"基础格子", 14, 531}, {"基础其他", 15, 715}};
    ASSERT_EQ(CategoryButtons().size(), 12u);
    for (const Case& c : cases) {
        const CategoryButton* b = FindCategoryButton(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->page, c.page) << c.name;
        EXPECT_EQ(b->place.left, c.left);
        EXPECT_EQ(b->place.top, 37);
        EXPECT_EQ(b->place.width, 170);
        EXPECT_EQ(b->place.height, 64);
        EXPECT_EQ(std::string(EditionWord(b->edition)) + std::string(CategoryWord(b->kind)), c.name);
    }
}

}  // namespace
}  // namespace vornel::test
