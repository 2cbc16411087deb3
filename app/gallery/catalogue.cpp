// The gallery's tables and the lookups over them.
#include "app/gallery/catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vornel::gallery {

namespace {

// Every tool button: number ("图形按钮N"), page, place on the page, caption, action and
// target. The 特效 page of an edition holds the same tools in the same places as its 全屏
// page, on buttons of its own, each opening what its twin opens.
constexpr CatalogueButton kButtons[] = {
    // Page 1 "专业特效"
    {1, 1, 0, "通用全屏", Action::Window, "FullScreenModulePro"},
    {7, 1, 1, "缩略图轮播", Action::Window, "ThumbnailCarouselPro"},
    {13, 1, 2, "圆点轮播", Action::Window, "DotCarouselPro"},
    {19, 1, 3, "长方形轮播", Action::Window, "BarCarouselPro"},
    {25, 1, 4, "数字轮播", Action::Window, "NumberCarouselPro"},
    {31, 1, 5, "视频海报", Action::Window, "HomeVideoPoster"},
    {32, 1, 6, "背景交替", Action::Window, "AlternatingBackgroundPosterPro"},
    {43, 1, 7, "分组轮播", Action::Window, "GroupedCarouselPro"},
    {49, 1, 8, "百叶窗轮播", Action::Window, "BlindsCarouselPro"},
    {55, 1, 9, "大缩略图轮播", Action::Window, "BigThumbnailCarouselPro"},
    {61, 1, 10, "陨石坠落海报", Action::Window, "MeteorPosterPro"},
    {67, 1, 11, "视频背景海报", Action::Window, "VideoBackgroundPosterPro"},
    {73, 1, 12, "反向海报", Action::Window, "ParallaxPosterPro"},
    {79, 1, 13, "倒计时海报", Action::Window, "CountdownPosterPro"},
    {85, 1, 14, "翻转海报", Action::Window, "FlipPosterPro"},
    {91, 1, 15, "背景层滚动", Action::Window, "LayerScrollPosterPro"},
    {101, 1, 16, "左右上开门", Action::Window, "DoorPosterPro"},
    {103, 1, 17, "全屏下雪", Action::Window, "SnowPosterPro"},
    {114, 1, 18, "双层文字轮播", Action::Window, "TwoLayerTextCarouselPro"},
    {115, 1, 19, "双层轮播", Action::Window, "TwoLayerPosterCarouselPro"},
    {121, 1, 20, "展台轮播", Action::Window, "StageCarouselPro"},
    {132, 1, 21, "三层嵌套", Action::Window, "ThreeLayerCarouselPro"},
    {133, 1, 22, "细节轮播", Action::Window, "DetailCarouselPro"},
    {144, 1, 23, "波动轮播", Action::Window, "WaveCarouselPro"},
    {145, 1, 24, "自定义轮播", Action::Window, "CustomCodeCarouselPro"},
    {156, 1, 25, "聚光轮播", Action::Window, "SpotlightCarouselPro"},
    {157, 1, 26, "全屏奔跑图", Action::Window, "RunningImagePosterPro"},
    {163, 1, 27, "带标题全屏", Action::Window, "TitledCarouselPro"},
    {169, 1, 28, "全屏下雪轮播", Action::Window, "SnowCarouselPro"},
    {170, 1, 29, "开门特效", Action::Window, "DoorEffectPro"},
    {278, 1, 30, "固定背景海报", Action::Window, "FixedBackgroundPosterPro"},

    // Page 2 "专业全屏"
    {2, 2, 0, "通用全屏", Action::Window, "FullScreenModulePro"},
    {8, 2, 1, "缩略图轮播", Action::Window, "ThumbnailCarouselPro"},
    {14, 2, 2, "圆点轮播", Action::Window, "DotCarouselPro"},
    {20, 2, 3, "长方形轮播", Action::Window, "BarCarouselPro"},
    {26, 2, 4, "数字轮播", Action::Window, "NumberCarouselPro"},
    {33, 2, 5, "视频海报", Action::Window, "HomeVideoPoster"},
    {34, 2, 6, "背景交替", Action::Window, "AlternatingBackgroundPosterPro"},
    {46, 2, 7, "分组轮播", Action::Window, "GroupedCarouselPro"},
    {50, 2, 8, "百叶窗轮播", Action::Window, "BlindsCarouselPro"},
    {56, 2, 9, "大缩略图轮播", Action::Window, "BigThumbnailCarouselPro"},
    {62, 2, 10, "陨石坠落海报", Action::Window, "MeteorPosterPro"},
    {68, 2, 11, "视频背景海报", Action::Window, "VideoBackgroundPosterPro"},
    {74, 2, 12, "反向海报", Action::Window, "ParallaxPosterPro"},
    {81, 2, 13, "倒计时海报", Action::Window, "CountdownPosterPro"},
    {86, 2, 14, "翻转海报", Action::Window, "FlipPosterPro"},
    {92, 2, 15, "背景层滚动", Action::Window, "LayerScrollPosterPro"},
    {102, 2, 16, "左右上开门", Action::Window, "DoorPosterPro"},
    {104, 2, 17, "全屏下雪", Action::Window, "SnowPosterPro"},
    {113, 2, 18, "双层文字轮播", Action::Window, "TwoLayerTextCarouselPro"},
    {116, 2, 19, "双层轮播", Action::Window, "TwoLayerPosterCarouselPro"},
    {122, 2, 20, "展台轮播", Action::Window, "StageCarouselPro"},
    {131, 2, 21, "三层嵌套", Action::Window, "ThreeLayerCarouselPro"},
    {134, 2, 22, "细节轮播", Action::Window, "DetailCarouselPro"},
    {143, 2, 23, "波动轮播", Action::Window, "WaveCarouselPro"},
    {146, 2, 24, "自定义轮播", Action::Window, "CustomCodeCarouselPro"},
    {155, 2, 25, "聚光轮播", Action::Window, "SpotlightCarouselPro"},
    {158, 2, 26, "全屏奔跑图", Action::Window, "RunningImagePosterPro"},
    {164, 2, 27, "带标题全屏", Action::Window, "TitledCarouselPro"},
    {171, 2, 28, "全屏下雪轮播", Action::Window, "SnowCarouselPro"},
    {176, 2, 29, "开门特效", Action::Window, "DoorEffectPro"},
    {277, 2, 30, "固定背景海报", Action::Window, "FixedBackgroundPosterPro"},

    // Page 3 "专业轮播"
    {181, 3, 0, "五图卡盘轮播", Action::Window, "CardCarouselPro"},
    {182, 3, 1, "四图卡盘轮播", Action::Window, "FourCardCarouselPro"},
    {187, 3, 2, "双图垂直滚动", Action::Window, "DualVerticalSliderPro"},
    {190, 3, 3, "百叶窗轮播", Action::Window, "BlindsSliderPro"},
    {193, 3, 4, "四图宝贝秀", Action::Window, "FourImageShowPro"},
    {195, 3, 5, "手风琴轮播", Action::Window, "AccordionCarouselPro"},
    {198, 3, 6, "多图旋转木马", Action::Window, "MultiImageCarouselPro"},
    {200, 3, 7, "八图双侧轮播", Action::Window, "TwoSideCarouselPro"},
    {202, 3, 8, "九图宝贝秀", Action::Window, "NineImageShowPro"},
    {205, 3, 9, "八图卡盘轮播", Action::Window, "EightCardCarouselPro"},

    // Page 4 "专业格子"
    {207, 4, 0, "三图新品展示", Action::Window, "ThreeNewItemsPro"},
    {212, 4, 1, "简约推荐宝贝", Action::Window, "SimpleRecommendPro"},
    {214, 4, 2, "详情关联", Action::Window, "DetailRelatedPro"},
    {216, 4, 3, "立即购买列表", Action::Window, "BuyNowListPro"},
    {220, 4, 4, "热卖宝贝列表", Action::Window, "HotSaleListPro"},
    {219, 4, 5, "热卖折扣专区", Action::Window, "DiscountZonePro"},
    {225, 4, 6, "弹出二维码", Action::Window, "QrPopupItemsPro"},
    {228, 4, 7, "宽屏长图宝贝", Action::Window, "WideLongItemsPro"},
    {231, 4, 8, "宽屏四图宝贝", Action::Window, "WideFourItemsPro"},
    {234, 4, 9, "二维码大图", Action::Window, "QrBigImagePro"},
    {237, 4, 10, "带遮罩宝贝", Action::Window, "MaskedPromotionPro"},
    {240, 4, 11, "开关灯特效", Action::Window, "LightSwitchTilesPro"},

    // Page 5 "专业其他"
    {243, 5, 0, "切片批量换图", Action::Window, "SliceImageReplacer"},
    {244, 5, 1, "详情采集", Action::Window, "TaobaoDetailCollector"},
    {245, 5, 2, "主图采集", Action::Window, "TaobaoMainImageDownloader"},
    {253, 5, 3, "详情加视频", Action::Window, "DetailVideoInserter"},
    {254, 5, 4, "去热点边框", Action::Window, "HotspotOutlineRemover"},
    {259, 5, 5, "在线热区", Action::WebPage, "/zxrd/index.html"},
    {260, 5, 6, "导航编辑器", Action::WebPage, "/zxdhbjq/navcss.html"},
    {265, 5, 7, "热点添加工具", Action::Window, "HotspotTool"},
    {268, 5, 8, "主图视频下载", Action::Window, "TaobaoMainVideoDownloader"},
    {271, 5, 9, "店招搜索框", Action::Window, "SignSearchBoxPro"},
    {274, 5, 10, "详情视频下载", Action::Window, "TaobaoDetailVideoDownloader"},

    // Page 6 "天猫特效"
    {3, 6, 0, "通用全屏", Action::Window, "FullScreenModuleTmall"},
    {9, 6, 1, "缩略图轮播", Action::Window, "ThumbnailCarouselTmall"},
    {17, 6, 2, "圆点轮播", Action::Window, "DotCarouselTmall"},
    {21, 6, 3, "长方形轮播", Action::Window, "BarCarouselTmall"},
    {27, 6, 4, "数字轮播", Action::Window, "NumberCarouselTmall"},
    {35, 6, 5, "视频海报", Action::Window, "HomeVideoPoster"},
    {39, 6, 6, "背景交替", Action::Window, "AlternatingBackgroundPosterTmall"},
    {44, 6, 7, "分组轮播", Action::Window, "GroupedCarouselTmall"},
    {51, 6, 8, "百叶窗轮播", Action::Window, "BlindsCarouselTmall"},
    {57, 6, 9, "大缩略图轮播", Action::Window, "BigThumbnailCarouselTmall"},
    {63, 6, 10, "陨石坠落海报", Action::Window, "MeteorPosterTmall"},
    {69, 6, 11, "视频背景海报", Action::Window, "VideoBackgroundPosterTmall"},
    {75, 6, 12, "反向海报", Action::Window, "ParallaxPosterTmall"},
    {80, 6, 13, "倒计时海报", Action::Window, "CountdownPosterTmall"},
    {88, 6, 14, "翻转海报", Action::Window, "FlipPosterTmall"},
    {94, 6, 15, "背景层滚动", Action::Window, "LayerScrollPosterTmall"},
    {100, 6, 16, "左右上开门", Action::Window, "DoorPosterTmall"},
    {105, 6, 17, "全屏下雪", Action::Window, "SnowPosterTmall"},
    {112, 6, 18, "双层文字轮播", Action::Window, "TwoLayerTextCarouselTmall"},
    {117, 6, 19, "双层轮播", Action::Window, "TwoLayerPosterCarouselTmall"},
    {124, 6, 20, "展台轮播", Action::Window, "StageCarouselTmall"},
    {130, 6, 21, "三层嵌套", Action::Window, "ThreeLayerCarouselTmall"},
    {135, 6, 22, "细节轮播", Action::Window, "DetailCarouselTmall"},
    {142, 6, 23, "波动轮播", Action::Window, "WaveCarouselTmall"},
    {148, 6, 24, "自定义轮播", Action::Window, "CustomCodeCarouselTmall"},
    {153, 6, 25, "聚光轮播", Action::Window, "SpotlightCarouselTmall"},
    {159, 6, 26, "全屏奔跑图", Action::Window, "RunningImagePosterTmall"},
    {165, 6, 27, "带标题全屏", Action::Window, "TitledCarouselTmall"},
    {172, 6, 28, "全屏下雪轮播", Action::Window, "SnowCarouselTmall"},
    {177, 6, 29, "开门特效", Action::Window, "DoorEffectTmall"},
    {279, 6, 30, "固定背景海报", Action::Window, "FixedBackgroundPosterPro"},

    // Page 7 "天猫全屏"
    {4, 7, 0, "通用全屏", Action::Window, "FullScreenModuleTmall"},
    {10, 7, 1, "缩略图轮播", Action::Window, "ThumbnailCarouselTmall"},
    {18, 7, 2, "圆点轮播", Action::Window, "DotCarouselTmall"},
    {22, 7, 3, "长方形轮播", Action::Window, "BarCarouselTmall"},
    {28, 7, 4, "数字轮播", Action::Window, "NumberCarouselTmall"},
    {36, 7, 5, "视频海报", Action::Window, "HomeVideoPoster"},
    {40, 7, 6, "背景交替", Action::Window, "AlternatingBackgroundPosterTmall"},
    {47, 7, 7, "分组轮播", Action::Window, "GroupedCarouselTmall"},
    {52, 7, 8, "百叶窗轮播", Action::Window, "BlindsCarouselTmall"},
    {58, 7, 9, "大缩略图轮播", Action::Window, "BigThumbnailCarouselTmall"},
    {64, 7, 10, "陨石坠落海报", Action::Window, "MeteorPosterTmall"},
    {70, 7, 11, "视频背景海报", Action::Window, "VideoBackgroundPosterTmall"},
    {76, 7, 12, "反向海报", Action::Window, "ParallaxPosterTmall"},
    {82, 7, 13, "倒计时海报", Action::Window, "CountdownPosterTmall"},
    {87, 7, 14, "翻转海报", Action::Window, "FlipPosterTmall"},
    {93, 7, 15, "背景层滚动", Action::Window, "LayerScrollPosterTmall"},
    {99, 7, 16, "左右上开门", Action::Window, "DoorPosterTmall"},
    {106, 7, 17, "全屏下雪", Action::Window, "SnowPosterTmall"},
    {111, 7, 18, "双层文字轮播", Action::Window, "TwoLayerTextCarouselTmall"},
    {118, 7, 19, "双层轮播", Action::Window, "TwoLayerPosterCarouselTmall"},
    {123, 7, 20, "展台轮播", Action::Window, "StageCarouselTmall"},
    {129, 7, 21, "三层嵌套", Action::Window, "ThreeLayerCarouselTmall"},
    {136, 7, 22, "细节轮播", Action::Window, "DetailCarouselTmall"},
    {141, 7, 23, "波动轮播", Action::Window, "WaveCarouselTmall"},
    {147, 7, 24, "自定义轮播", Action::Window, "CustomCodeCarouselTmall"},
    {154, 7, 25, "聚光轮播", Action::Window, "SpotlightCarouselTmall"},
    {160, 7, 26, "全屏奔跑图", Action::Window, "RunningImagePosterTmall"},
    {166, 7, 27, "带标题全屏", Action::Window, "TitledCarouselTmall"},
    {173, 7, 28, "全屏下雪轮播", Action::Window, "SnowCarouselTmall"},
    {178, 7, 29, "开门特效", Action::Window, "DoorEffectTmall"},
    {280, 7, 30, "固定背景海报", Action::Window, "FixedBackgroundPosterPro"},

    // Page 8 "天猫轮播"
    {183, 8, 0, "五图卡盘轮播", Action::Window, "CardCarouselTmall"},
    {184, 8, 1, "四图卡盘轮播", Action::Window, "FourCardCarouselTmall"},
    {188, 8, 2, "双图垂直滚动", Action::Window, "DualVerticalSliderTmall"},
    {191, 8, 3, "百叶窗轮播", Action::Window, "BlindsSliderTmall"},
    {194, 8, 4, "四图宝贝秀", Action::Window, "FourImageShowTmall"},
    {196, 8, 5, "手风琴轮播", Action::Window, "AccordionCarouselTmall"},
    {203, 8, 6, "九图宝贝秀", Action::Window, "NineImageShowTmall"},

    // Page 9 "天猫格子"
    {208, 9, 0, "三图新品展示", Action::Window, "ThreeNewItemsTmall"},
    {210, 9, 1, "简约推荐宝贝", Action::Window, "SimpleRecommendTmall"},
    {215, 9, 2, "详情关联", Action::Window, "DetailRelatedTmall"},
    {217, 9, 3, "立即购买列表", Action::Window, "BuyNowListTmall"},
    {221, 9, 4, "热卖宝贝列表", Action::Window, "HotSaleListTmall"},
    {223, 9, 5, "热卖折扣专区", Action::Window, "DiscountZoneTmall"},
    {226, 9, 6, "弹出二维码", Action::Window, "QrPopupItemsTmall"},
    {229, 9, 7, "宽屏长图宝贝", Action::Window, "WideLongItemsTmall"},
    {232, 9, 8, "宽屏四图宝贝", Action::Window, "WideFourItemsTmall"},
    {236, 9, 9, "二维码大图", Action::Window, "QrBigImageTmall"},
    {238, 9, 10, "带遮罩宝贝", Action::Window, "MaskedPromotionTmall"},
    {241, 9, 11, "开关灯特效", Action::Window, "LightSwitchTilesTmall"},

    // Page 10 "天猫其他"
    {246, 10, 0, "切片批量换图", Action::Window, "SliceImageReplacer"},
    {247, 10, 1, "详情采集", Action::Window, "TmallDetailCollector"},
    {248, 10, 2, "主图采集", Action::Window, "TmallMainImageDownloader"},
    {255, 10, 3, "详情加视频", Action::Window, "DetailVideoInserter"},
    {257, 10, 4, "去热点边框", Action::Window, "HotspotOutlineRemover"},
    {261, 10, 5, "在线热区", Action::WebPage, "/zxrd/index.html"},
    {262, 10, 6, "导航编辑器", Action::WebPage, "/zxdhbjq/navcss.html"},
    {266, 10, 7, "热点添加工具", Action::Window, "HotspotTool"},
    {269, 10, 8, "主图视频下载", Action::Window, "TmallMainVideoDownloader"},
    {272, 10, 9, "店招搜索框", Action::Window, "SignSearchBoxTmall"},
    {275, 10, 10, "详情视频下载", Action::Window, "TmallDetailVideoDownloader"},

    // Page 11 "基础特效"
    {5, 11, 0, "通用全屏", Action::Window, "FullScreenModuleBasic"},
    {11, 11, 1, "缩略图轮播", Action::Window, "ThumbnailCarouselBasic"},
    {15, 11, 2, "圆点轮播", Action::Window, "DotCarouselBasic"},
    {23, 11, 3, "长方形轮播", Action::Window, "BarCarouselBasic"},
    {29, 11, 4, "数字轮播", Action::Window, "NumberCarouselBasic"},
    {37, 11, 5, "视频海报", Action::Window, "HomeVideoPoster"},
    {41, 11, 6, "背景交替", Action::Window, "AlternatingBackgroundPosterBasic"},
    {45, 11, 7, "分组轮播", Action::Window, "GroupedCarouselBasic"},
    {53, 11, 8, "百叶窗轮播", Action::Window, "BlindsCarouselBasic"},
    {59, 11, 9, "大缩略图轮播", Action::Window, "BigThumbnailCarouselBasic"},
    {65, 11, 10, "陨石坠落海报", Action::Window, "MeteorPosterBasic"},
    {71, 11, 11, "视频背景海报", Action::Window, "VideoBackgroundPosterBasic"},
    {77, 11, 12, "反向海报", Action::Window, "ParallaxPosterBasic"},
    {83, 11, 13, "倒计时海报", Action::Window, "CountdownPosterBasic"},
    {90, 11, 14, "翻转海报", Action::Window, "FlipPosterBasic"},
    {95, 11, 15, "背景层滚动", Action::Window, "LayerScrollPosterBasic"},
    {98, 11, 16, "左右上开门", Action::Window, "DoorPosterBasic"},
    {107, 11, 17, "全屏下雪", Action::Window, "SnowPosterBasic"},
    {110, 11, 18, "双层文字轮播", Action::Window, "TwoLayerTextCarouselBasic"},
    {119, 11, 19, "双层轮播", Action::Window, "TwoLayerPosterCarouselBasic"},
    {125, 11, 20, "展台轮播", Action::Window, "StageCarouselBasic"},
    {127, 11, 21, "三层嵌套", Action::Window, "ThreeLayerCarouselBasic"},
    {138, 11, 22, "细节轮播", Action::Window, "DetailCarouselBasic"},
    {140, 11, 23, "波动轮播", Action::Window, "WaveCarouselBasic"},
    {149, 11, 24, "自定义轮播", Action::Window, "CustomCodeCarouselBasic"},
    {152, 11, 25, "聚光轮播", Action::Window, "SpotlightCarouselBasic"},
    {161, 11, 26, "全屏奔跑图", Action::Window, "RunningImagePosterBasic"},
    {167, 11, 27, "带标题全屏", Action::Window, "TitledCarouselBasic"},
    {174, 11, 28, "全屏下雪轮播", Action::Window, "SnowCarouselBasic"},
    {179, 11, 29, "开门特效", Action::Window, "DoorEffectBasic"},
    {281, 11, 30, "固定背景海报", Action::Window, "FixedBackgroundPosterBasic"},

    // Page 12 "基础全屏"
    {6, 12, 0, "通用全屏", Action::Window, "FullScreenModuleBasic"},
    {12, 12, 1, "缩略图轮播", Action::Window, "ThumbnailCarouselBasic"},
    {16, 12, 2, "圆点轮播", Action::Window, "DotCarouselBasic"},
    {24, 12, 3, "长方形轮播", Action::Window, "BarCarouselBasic"},
    {30, 12, 4, "数字轮播", Action::Window, "NumberCarouselBasic"},
    {38, 12, 5, "视频海报", Action::Window, "HomeVideoPoster"},
    {42, 12, 6, "背景交替", Action::Window, "AlternatingBackgroundPosterBasic"},
    {48, 12, 7, "分组轮播", Action::Window, "GroupedCarouselBasic"},
    {54, 12, 8, "百叶窗轮播", Action::Window, "BlindsCarouselBasic"},
    {60, 12, 9, "大缩略图轮播", Action::Window, "BigThumbnailCarouselBasic"},
    {66, 12, 10, "陨石坠落海报", Action::Window, "MeteorPosterBasic"},
    {72, 12, 11, "视频背景海报", Action::Window, "VideoBackgroundPosterBasic"},
    {78, 12, 12, "反向海报", Action::Window, "ParallaxPosterBasic"},
    {84, 12, 13, "倒计时海报", Action::Window, "CountdownPosterBasic"},
    {89, 12, 14, "翻转海报", Action::Window, "FlipPosterBasic"},
    {96, 12, 15, "背景层滚动", Action::Window, "LayerScrollPosterBasic"},
    {97, 12, 16, "左右上开门", Action::Window, "DoorPosterBasic"},
    {108, 12, 17, "全屏下雪", Action::Window, "SnowPosterBasic"},
    {109, 12, 18, "双层文字轮播", Action::Window, "TwoLayerTextCarouselBasic"},
    {120, 12, 19, "双层轮播", Action::Window, "TwoLayerPosterCarouselBasic"},
    {126, 12, 20, "展台轮播", Action::Window, "StageCarouselBasic"},
    {128, 12, 21, "三层嵌套", Action::Window, "ThreeLayerCarouselBasic"},
    {137, 12, 22, "细节轮播", Action::Window, "DetailCarouselBasic"},
    {139, 12, 23, "波动轮播", Action::Window, "WaveCarouselBasic"},
    {150, 12, 24, "自定义轮播", Action::Window, "CustomCodeCarouselBasic"},
    {151, 12, 25, "聚光轮播", Action::Window, "SpotlightCarouselBasic"},
    {162, 12, 26, "全屏奔跑图", Action::Window, "RunningImagePosterBasic"},
    {168, 12, 27, "带标题全屏", Action::Window, "TitledCarouselBasic"},
    {175, 12, 28, "全屏下雪轮播", Action::Window, "SnowCarouselBasic"},
    {180, 12, 29, "开门特效", Action::Window, "DoorEffectBasic"},
    {282, 12, 30, "固定背景海报", Action::Window, "FixedBackgroundPosterBasic"},

    // Page 13 "基础轮播"
    {185, 13, 0, "五图卡盘轮播", Action::Window, "CardCarouselBasic"},
    {186, 13, 1, "四图卡盘轮播", Action::Window, "FourCardCarouselBasic"},
    {189, 13, 2, "双图垂直滚动", Action::Window, "DualVerticalSliderBasic"},
    {192, 13, 3, "百叶窗轮播", Action::Window, "BlindsSliderBasic"},
    {197, 13, 4, "手风琴轮播", Action::Window, "AccordionCarouselBasic"},
    {199, 13, 5, "多图旋转木马", Action::Window, "MultiImageCarouselBasic"},
    {201, 13, 6, "八图双侧轮播", Action::Window, "TwoSideCarouselBasic"},
    {204, 13, 7, "九图宝贝秀", Action::Window, "NineImageShowBasic"},
    {206, 13, 8, "八图卡盘轮播", Action::Window, "EightCardCarouselBasic"},

    // Page 14 "基础格子"
    {209, 14, 0, "三图新品展示", Action::Window, "ThreeNewItemsBasic"},
    {211, 14, 1, "简约推荐宝贝", Action::Window, "SimpleRecommendBasic"},
    {213, 14, 2, "详情关联", Action::Window, "DetailRelatedPro"},
    {218, 14, 3, "立即购买列表", Action::Window, "BuyNowListBasic"},
    {222, 14, 4, "热卖宝贝列表", Action::Window, "HotSaleListBasic"},
    {224, 14, 5, "热卖折扣专区", Action::Window, "DiscountZoneBasic"},
    {227, 14, 6, "弹出二维码", Action::Window, "QrPopupItemsBasic"},
    {230, 14, 7, "宽屏长图宝贝", Action::Window, "WideLongItemsBasic"},
    {233, 14, 8, "宽屏四图宝贝", Action::Window, "WideFourItemsBasic"},
    {235, 14, 9, "二维码大图", Action::Window, "QrBigImagePro"},
    {239, 14, 10, "带遮罩宝贝", Action::Window, "MaskedPromotionBasic"},
    {242, 14, 11, "开关灯特效", Action::Window, "LightSwitchTilesPro"},

    // Page 15 "基础其他"
    {249, 15, 0, "切片批量换图", Action::Window, "SliceImageReplacer"},
    {250, 15, 1, "详情采集", Action::Window, "TaobaoDetailCollector"},
    {251, 15, 2, "主图采集", Action::Window, "TaobaoMainImageDownloader"},
    {252, 15, 3, "店招全屏", Action::Window, "BasicSignFullScreen"},
    {256, 15, 4, "详情加视频", Action::Window, "DetailVideoInserter"},
    {258, 15, 5, "去热点边框", Action::Window, "HotspotOutlineRemover"},
    {263, 15, 6, "在线热区", Action::WebPage, "/zxrd/index.html"},
    {264, 15, 7, "导航编辑器", Action::WebPage, "/zxdhbjq/navcss.html"},
    {267, 15, 8, "热点添加工具", Action::Window, "HotspotTool"},
    {270, 15, 9, "主图视频下载", Action::Window, "TaobaoMainVideoDownloader"},
    {273, 15, 10, "店招搜索框", Action::Window, "SignSearchBoxPro"},
    {276, 15, 11, "详情视频下载", Action::Window, "TaobaoDetailVideoDownloader"},
};

// Every window the tool buttons open, with its title and the edition it works for.
constexpr ToolWindow kWindows[] = {
    {"FullScreenModulePro", "【Vornel】全屏模块代码生成", WindowEdition::Pro},
    {"FullScreenModuleBasic", "【Vornel】全屏模块代码生成", WindowEdition::Basic},
    {"FullScreenModuleTmall", "【Vornel】全屏模块代码生成", WindowEdition::Tmall},
    {"DotCarouselPro", "【Vornel】圆点轮播代码生成", WindowEdition::Pro},
    {"DotCarouselBasic", "【Vornel】圆点轮播代码生成", WindowEdition::Basic},
    {"DotCarouselTmall", "【Vornel】圆点轮播代码生成", WindowEdition::Tmall},
    {"BarCarouselPro", "【Vornel】长方形轮播代码生成", WindowEdition::Pro},
    {"BarCarouselBasic", "【Vornel】长方形轮播代码生成", WindowEdition::Basic},
    {"BarCarouselTmall", "【Vornel】长方形轮播代码生成", WindowEdition::Tmall},
    {"NumberCarouselPro", "【Vornel】数字轮播代码生成", WindowEdition::Pro},
    {"NumberCarouselBasic", "【Vornel】数字轮播代码生成", WindowEdition::Basic},
    {"NumberCarouselTmall", "【Vornel】数字轮播代码生成", WindowEdition::Tmall},
    {"ThumbnailCarouselPro", "【Vornel】缩略图轮播代码生成", WindowEdition::Pro},
    {"ThumbnailCarouselBasic", "【Vornel】缩略图轮播代码生成", WindowEdition::Basic},
    {"ThumbnailCarouselTmall", "【Vornel】缩略图轮播代码生成", WindowEdition::Tmall},
    {"BigThumbnailCarouselPro", "【Vornel】大缩略图海报轮播", WindowEdition::Pro},
    {"BigThumbnailCarouselBasic", "【Vornel】大缩略图海报轮播", WindowEdition::Basic},
    {"BigThumbnailCarouselTmall", "【Vornel】大缩略图海报轮播", WindowEdition::Tmall},
    {"GroupedCarouselPro", "【Vornel】分组轮播海报代码生成", WindowEdition::Pro},
    {"GroupedCarouselBasic", "【Vornel】分组轮播海报代码生成", WindowEdition::Basic},
    {"GroupedCarouselTmall", "【Vornel】分组轮播海报代码生成", WindowEdition::Tmall},
    {"BlindsCarouselPro", "【Vornel】百叶窗轮播", WindowEdition::Pro},
    {"BlindsCarouselBasic", "【Vornel】百叶窗轮播", WindowEdition::Basic},
    {"BlindsCarouselTmall", "【Vornel】百叶窗轮播", WindowEdition::Tmall},
    {"BlindsSliderPro", "【Vornel】百叶窗宝贝轮播", WindowEdition::Pro},
    {"BlindsSliderBasic", "【Vornel】百叶窗宝贝轮播", WindowEdition::Basic},
    {"BlindsSliderTmall", "【Vornel】百叶窗宝贝轮播", WindowEdition::Tmall},
    {"DualVerticalSliderPro", "【Vornel】双图垂直滚动", WindowEdition::Pro},
    {"DualVerticalSliderBasic", "【Vornel】双图垂直滚动", WindowEdition::Basic},
    {"DualVerticalSliderTmall", "【Vornel】双图垂直滚动", WindowEdition::Tmall},
    {"AccordionCarouselPro", "【Vornel】手风琴轮播", WindowEdition::Pro},
    {"AccordionCarouselBasic", "【Vornel】手风琴轮播", WindowEdition::Basic},
    {"AccordionCarouselTmall", "【Vornel】手风琴轮播", WindowEdition::Tmall},
    {"CardCarouselPro", "【Vornel】5图卡盘轮播", WindowEdition::Pro},
    {"CardCarouselBasic", "【Vornel】5图卡盘轮播", WindowEdition::Basic},
    {"CardCarouselTmall", "【Vornel】5图卡盘轮播", WindowEdition::Tmall},
    {"FourCardCarouselPro", "【Vornel】四图卡盘轮播", WindowEdition::Pro},
    {"FourCardCarouselBasic", "【Vornel】四图卡盘轮播", WindowEdition::Basic},
    {"FourCardCarouselTmall", "【Vornel】四图卡盘轮播", WindowEdition::Tmall},
    {"EightCardCarouselPro", "【Vornel】八图卡盘轮播", WindowEdition::Pro},
    {"EightCardCarouselBasic", "【Vornel】八图卡盘轮播", WindowEdition::Basic},
    {"MultiImageCarouselPro", "【Vornel】多图旋转木马", WindowEdition::Pro},
    {"MultiImageCarouselBasic", "【Vornel】多图旋转木马", WindowEdition::Basic},
    {"TwoSideCarouselPro", "【Vornel】八图双侧轮播", WindowEdition::Pro},
    {"TwoSideCarouselBasic", "【Vornel】八图双侧轮播", WindowEdition::Basic},
    {"FourImageShowPro", "【Vornel】四图宝贝秀", WindowEdition::Pro},
    {"FourImageShowTmall", "【Vornel】四图宝贝秀", WindowEdition::Tmall},
    {"NineImageShowPro", "【Vornel】九图宝贝秀", WindowEdition::Pro},
    {"NineImageShowBasic", "【Vornel】九图宝贝秀", WindowEdition::Basic},
    {"NineImageShowTmall", "【Vornel】九图宝贝秀", WindowEdition::Tmall},
    {"ThreeLayerCarouselPro", "【Vornel】三层全屏轮播嵌套", WindowEdition::Pro},
    {"ThreeLayerCarouselBasic", "【Vornel】三层全屏轮播嵌套", WindowEdition::Basic},
    {"ThreeLayerCarouselTmall", "【Vornel】三层全屏轮播嵌套", WindowEdition::Tmall},
    {"DetailCarouselPro", "【Vornel】细节全屏轮播", WindowEdition::Pro},
    {"DetailCarouselBasic", "【Vornel】细节全屏轮播", WindowEdition::Basic},
    {"DetailCarouselTmall", "【Vornel】细节全屏轮播", WindowEdition::Tmall},
    {"CustomCodeCarouselPro", "【Vornel】自定义代码轮播", WindowEdition::Pro},
    {"CustomCodeCarouselBasic", "【Vornel】自定义代码轮播", WindowEdition::Basic},
    {"CustomCodeCarouselTmall", "【Vornel】自定义代码轮播", WindowEdition::Tmall},
    {"TitledCarouselPro", "【Vornel】带标题全屏轮播", WindowEdition::Pro},
    {"TitledCarouselBasic", "【Vornel】带标题全屏轮播", WindowEdition::Basic},
    {"TitledCarouselTmall", "【Vornel】带标题全屏轮播", WindowEdition::Tmall},
    {"SnowCarouselPro", "【Vornel】全屏下雪花轮播", WindowEdition::Pro},
    {"SnowCarouselBasic", "【Vornel】全屏下雪花轮播", WindowEdition::Basic},
    {"SnowCarouselTmall", "【Vornel】全屏下雪花轮播", WindowEdition::Tmall},
    {"WaveCarouselPro", "【Vornel】波动全屏海报轮播", WindowEdition::Pro},
    {"WaveCarouselBasic", "【Vornel】波动全屏海报轮播", WindowEdition::Basic},
    {"WaveCarouselTmall", "【Vornel】波动全屏海报轮播", WindowEdition::Tmall},
    {"SpotlightCarouselPro", "【Vornel】聚光全屏海报轮播", WindowEdition::Pro},
    {"SpotlightCarouselBasic", "【Vornel】聚光全屏海报轮播", WindowEdition::Basic},
    {"SpotlightCarouselTmall", "【Vornel】聚光全屏海报轮播", WindowEdition::Tmall},
    {"TwoLayerTextCarouselPro", "【Vornel】双层文字轮播", WindowEdition::Pro},
    {"TwoLayerTextCarouselBasic", "【Vornel】双层文字轮播", WindowEdition::Basic},
    {"TwoLayerTextCarouselTmall", "【Vornel】双层文字轮播", WindowEdition::Tmall},
    {"TwoLayerPosterCarouselPro", "【Vornel】两层全屏海报轮播", WindowEdition::Pro},
    {"TwoLayerPosterCarouselBasic", "【Vornel】两层全屏海报轮播", WindowEdition::Basic},
    {"TwoLayerPosterCarouselTmall", "【Vornel】两层全屏海报轮播", WindowEdition::Tmall},
    {"AlternatingBackgroundPosterPro", "【Vornel】背景交替全屏海报代码生成", WindowEdition::Pro},
    {"AlternatingBackgroundPosterBasic", "【Vornel】背景交替全屏海报代码生成", WindowEdition::Basic},
    {"AlternatingBackgroundPosterTmall", "【Vornel】背景交替全屏海报代码生成", WindowEdition::Tmall},
    {"MeteorPosterPro", "【Vornel】陨石坠落全屏海报", WindowEdition::Pro},
    {"MeteorPosterBasic", "【Vornel】陨石坠落全屏海报", WindowEdition::Basic},
    {"MeteorPosterTmall", "【Vornel】陨石坠落全屏海报", WindowEdition::Tmall},
    {"VideoBackgroundPosterPro", "【Tessmark】全屏视频背景海报", WindowEdition::Pro},
    {"VideoBackgroundPosterBasic", "【Tessmark】全屏视频背景海报", WindowEdition::Basic},
    {"VideoBackgroundPosterTmall", "【Tessmark】全屏视频背景海报", WindowEdition::Tmall},
    {"ParallaxPosterPro", "【Vornel】反向/分层运动海报", WindowEdition::Pro},
    {"ParallaxPosterBasic", "【Vornel】反向/分层运动海报", WindowEdition::Basic},
    {"ParallaxPosterTmall", "【Vornel】反向/分层运动海报", WindowEdition::Tmall},
    {"FlipPosterPro", "【Vornel】全屏海报翻转", WindowEdition::Pro},
    {"FlipPosterBasic", "【Vornel】全屏海报翻转", WindowEdition::Basic},
    {"FlipPosterTmall", "【Vornel】全屏海报翻转", WindowEdition::Tmall},
    {"LayerScrollPosterPro", "【Vornel】背景层滚动", WindowEdition::Pro},
    {"LayerScrollPosterBasic", "【Vornel】背景层滚动", WindowEdition::Basic},
    {"LayerScrollPosterTmall", "【Vornel】背景层滚动", WindowEdition::Tmall},
    {"DoorPosterPro", "【Vornel】左右上开门特效", WindowEdition::Pro},
    {"DoorPosterBasic", "【Vornel】左右上开门特效", WindowEdition::Basic},
    {"DoorPosterTmall", "【Vornel】左右上开门特效", WindowEdition::Tmall},
    {"SnowPosterPro", "【Vornel】全屏下雪花", WindowEdition::Pro},
    {"SnowPosterBasic", "【Vornel】全屏下雪花", WindowEdition::Basic},
    {"SnowPosterTmall", "【Vornel】全屏下雪花", WindowEdition::Tmall},
    {"DoorEffectPro", "【Vornel】开门特效", WindowEdition::Pro},
    {"DoorEffectBasic", "【Vornel】开门特效", WindowEdition::Basic},
    {"DoorEffectTmall", "【Vornel】开门特效", WindowEdition::Tmall},
    {"StageCarouselPro", "【Vornel】全屏展台轮播", WindowEdition::Pro},
    {"StageCarouselBasic", "【Vornel】全屏展台轮播", WindowEdition::Basic},
    {"StageCarouselTmall", "【Vornel】全屏展台轮播", WindowEdition::Tmall},
    {"RunningImagePosterPro", "【Vornel】全屏海报+奔跑图", WindowEdition::Pro},
    {"RunningImagePosterBasic", "【Vornel】全屏海报+奔跑图", WindowEdition::Basic},
    {"RunningImagePosterTmall", "【Vornel】全屏海报+奔跑图", WindowEdition::Tmall},
    {"HomeVideoPoster", "【Vornel】天猫（淘宝）通用首页视频海报代码生成", WindowEdition::All},
    {"CountdownPosterPro", "【Vornel】倒计时海报", WindowEdition::Pro},
    {"CountdownPosterBasic", "【Vornel】倒计时海报", WindowEdition::Basic},
    {"CountdownPosterTmall", "【Vornel】倒计时海报", WindowEdition::Tmall},
    {"FixedBackgroundPosterPro", "【Vornel】全屏固定背景海报", WindowEdition::Pro},
    {"FixedBackgroundPosterBasic", "【Vornel】全屏固定背景海报", WindowEdition::Basic},
    {"HotspotTool", "【Vornel】通用热点工具", WindowEdition::All},
    {"QrPopupItemsPro", "【Vornel】弹出二维码", WindowEdition::Pro},
    {"QrPopupItemsBasic", "【Vornel】弹出二维码", WindowEdition::Basic},
    {"QrPopupItemsTmall", "【Vornel】弹出二维码", WindowEdition::Tmall},
    {"QrBigImagePro", "【Vornel】二维码大图", WindowEdition::Pro},
    {"QrBigImageTmall", "【Vornel】二维码大图", WindowEdition::Tmall},
    {"LightSwitchTilesPro", "【Vornel】开关灯特效", WindowEdition::Pro},
    {"LightSwitchTilesTmall", "【Vornel】开关灯特效", WindowEdition::Tmall},
    {"ThreeNewItemsPro", "【Vornel】三图新品展示", WindowEdition::Pro},
    {"ThreeNewItemsBasic", "【Vornel】三图新品展示", WindowEdition::Basic},
    {"ThreeNewItemsTmall", "【Vornel】三图新品展示", WindowEdition::Tmall},
    {"SimpleRecommendPro", "【Vornel】简约推荐宝贝", WindowEdition::Pro},
    {"SimpleRecommendBasic", "【Vornel】简约推荐宝贝", WindowEdition::Basic},
    {"SimpleRecommendTmall", "【Vornel】简约推荐宝贝", WindowEdition::Tmall},
    {"DetailRelatedPro", "【Vornel】详情关联", WindowEdition::Pro},
    {"DetailRelatedTmall", "【Vornel】详情关联", WindowEdition::Tmall},
    {"BuyNowListPro", "【Vornel】立即购买列表", WindowEdition::Pro},
    {"BuyNowListBasic", "【Vornel】立即购买列表", WindowEdition::Basic},
    {"BuyNowListTmall", "【Vornel】立即购买列表", WindowEdition::Tmall},
    {"WideLongItemsPro", "【Vornel】宽屏长图宝贝", WindowEdition::Pro},
    {"WideLongItemsBasic", "【Vornel】宽屏长图宝贝", WindowEdition::Basic},
    {"WideLongItemsTmall", "【Vornel】宽屏长图宝贝", WindowEdition::Tmall},
    {"WideFourItemsPro", "【Vornel】宽屏四图宝贝", WindowEdition::Pro},
    {"WideFourItemsBasic", "【Vornel】宽屏四图宝贝", WindowEdition::Basic},
    {"WideFourItemsTmall", "【Vornel】宽屏四图宝贝", WindowEdition::Tmall},
    {"HotSaleListPro", "【Vornel】热卖宝贝列表", WindowEdition::Pro},
    {"HotSaleListBasic", "【Vornel】热卖宝贝列表", WindowEdition::Basic},
    {"HotSaleListTmall", "【Vornel】热卖宝贝列表", WindowEdition::Tmall},
    {"DiscountZonePro", "【Vornel】热卖折扣专区", WindowEdition::Pro},
    {"DiscountZoneBasic", "【Vornel】热卖折扣专区", WindowEdition::Basic},
    {"DiscountZoneTmall", "【Vornel】热卖折扣专区", WindowEdition::Tmall},
    {"MaskedPromotionPro", "【Vornel】带遮罩宝贝推广", WindowEdition::Pro},
    {"MaskedPromotionBasic", "【Vornel】带遮罩宝贝推广", WindowEdition::Basic},
    {"MaskedPromotionTmall", "【Vornel】带遮罩宝贝推广", WindowEdition::Tmall},
    {"SignSearchBoxPro", "【Vornel】店招搜索框", WindowEdition::Pro},
    {"SignSearchBoxTmall", "【Vornel】店招搜索框", WindowEdition::Tmall},
    {"SliceImageReplacer", "切片批量换图", WindowEdition::All},
    {"BasicSignFullScreen", "【Vornel】基础店招全屏", WindowEdition::Basic},
    {"HotspotOutlineRemover", "【Vornel】去热点边框", WindowEdition::All},
    {"DetailVideoInserter", "【Vornel】详情页加视频", WindowEdition::All},
    {"TaobaoDetailCollector", "【Vornel】淘宝详情页采集", WindowEdition::Taobao},
    {"TmallDetailCollector", "【Vornel】天猫详情页采集", WindowEdition::Tmall},
    {"TaobaoMainImageDownloader", "【Vornel】淘宝主图下载", WindowEdition::Taobao},
    {"TmallMainImageDownloader", "【Vornel】天猫主图下载", WindowEdition::Tmall},
    {"TaobaoMainVideoDownloader", "【Vornel】淘宝主图视频下载", WindowEdition::Taobao},
    {"TmallMainVideoDownloader", "【Vornel】天猫主图视频下载", WindowEdition::Tmall},
    {"TaobaoDetailVideoDownloader", "【Vornel】淘宝详情页视频下载", WindowEdition::Taobao},
    {"TmallDetailVideoDownloader", "【Vornel】天猫详情页视频下载", WindowEdition::Tmall},
};

// One icon per distinct caption; the key names the picture file.
constexpr ToolIcon kIcons[] = {
    {"通用全屏", "full_screen_module"},
    {"缩略图轮播", "thumbnail_carousel"},
    {"圆点轮播", "dot_carousel"},
    {"长方形轮播", "bar_carousel"},
    {"数字轮播", "number_carousel"},
    {"视频海报", "video_poster"},
    {"背景交替", "alternating_background"},
    {"分组轮播", "grouped_carousel"},
    {"百叶窗轮播", "blinds_carousel"},
    {"大缩略图轮播", "big_thumbnail_carousel"},
    {"陨石坠落海报", "meteor_poster"},
    {"视频背景海报", "video_background_poster"},
    {"反向海报", "parallax_poster"},
    {"倒计时海报", "countdown_poster"},
    {"翻转海报", "flip_poster"},
    {"背景层滚动", "layer_scroll_poster"},
    {"左右上开门", "door_poster"},
    {"全屏下雪", "snow_poster"},
    {"双层文字轮播", "two_layer_text_carousel"},
    {"双层轮播", "two_layer_poster_carousel"},
    {"展台轮播", "stage_carousel"},
    {"三层嵌套", "three_layer_carousel"},
    {"细节轮播", "detail_carousel"},
    {"波动轮播", "wave_carousel"},
    {"自定义轮播", "custom_code_carousel"},
    {"聚光轮播", "spotlight_carousel"},
    {"全屏奔跑图", "running_image_poster"},
    {"带标题全屏", "titled_carousel"},
    {"全屏下雪轮播", "snow_carousel"},
    {"开门特效", "door_effect"},
    {"固定背景海报", "fixed_background_poster"},
    {"五图卡盘轮播", "card_carousel"},
    {"四图卡盘轮播", "four_card_carousel"},
    {"双图垂直滚动", "dual_vertical_slider"},
    {"四图宝贝秀", "four_image_show"},
    {"手风琴轮播", "accordion_carousel"},
    {"多图旋转木马", "multi_image_carousel"},
    {"八图双侧轮播", "two_side_carousel"},
    {"九图宝贝秀", "nine_image_show"},
    {"八图卡盘轮播", "eight_card_carousel"},
    {"三图新品展示", "three_new_items"},
    {"简约推荐宝贝", "simple_recommend"},
    {"详情关联", "detail_related"},
    {"立即购买列表", "buy_now_list"},
    {"热卖宝贝列表", "hot_sale_list"},
    {"热卖折扣专区", "discount_zone"},
    {"弹出二维码", "qr_popup_items"},
    {"宽屏长图宝贝", "wide_long_items"},
    {"宽屏四图宝贝", "wide_four_items"},
    {"二维码大图", "qr_big_image"},
    {"带遮罩宝贝", "masked_promotion"},
    {"开关灯特效", "light_switch_tiles"},
    {"切片批量换图", "slice_image_replacer"},
    {"详情采集", "detail_collector"},
    {"主图采集", "main_image_downloader"},
    {"店招全屏", "basic_sign_full_screen"},
    {"详情加视频", "detail_video_inserter"},
    {"去热点边框", "hotspot_outline_remover"},
    {"在线热区", "online_hotspot"},
    {"导航编辑器", "navigation_editor"},
    {"热点添加工具", "hotspot_tool"},
    {"主图视频下载", "main_video_downloader"},
    {"店招搜索框", "sign_search_box"},
    {"详情视频下载", "detail_video_downloader"},
};

// The navigation entries. The first field is what FindNavigationEntry matches, and the second goes
// into the picture file name built by NavigationPictureResource. Home and WebPage rows also carry
// PageEdition::Pro and kHomePage, so a reader must look at the kind before trusting the edition or
// page: only an Edition row names an edition by it. Only WebPage rows have a path, and it has no
// host. The tops of the first five rows step by 70, which is also their height, so these entries
// stack without a gap.
constexpr NavigationEntry kNavigation[] = {
    {"首页", "home", NavigationKind::Home, PageEdition::Pro, kHomePage, "", {0, 109, 158, 70}},
    {"专业特效", "pro", NavigationKind::Edition, PageEdition::Pro, PageIndex(PageEdition::Pro, PageKind::Effects), "",
     {0, 179, 158, 70}},
    {"天猫特效", "tmall", NavigationKind::Edition, PageEdition::Tmall, PageIndex(PageEdition::Tmall, PageKind::Effects), "",
     {0, 249, 158, 70}},
    {"基础特效", "basic", NavigationKind::Edition, PageEdition::Basic, PageIndex(PageEdition::Basic, PageKind::Effects), "",
     {0, 319, 158, 70}},
    {"网址导航", "sites", NavigationKind::WebPage, PageEdition::Pro, kHomePage, "/daohang/", {0, 389, 158, 70}},
    {"在线布局", "layout", NavigationKind::WebPage, PageEdition::Pro, kHomePage, "/buju/index.html", {0, 456, 158, 70}},
};

// Places a category button by its kind alone. The edition plays no part, so the same kind lands on
// the same spot in every edition, and the buttons of two editions would cover each other if shown
// at once.
constexpr ButtonPlace CategoryPlace(PageKind k) {
    // The kind's number picks the slot, counted from 1 for FullScreen: that gives left 163,
    // Carousel gives 163 + 184 = 347, Grid 531 and Other 715. With a width of 170 and a step of
    // 184, 14 is left between neighbours. Effects has number 0 and would come out at -21, so it
    // must not be passed here. Reordering PageKind moves these buttons as well as changing
    // KindOfPage.
    return {163 + 184 * (static_cast<int>(k) - 1), 37, 170, 64};
}

// Builds one row of kCategories, deriving the page and the place from edition and kind so that
// they can't drift apart from them. The name is still given by hand and has to match the pair. It
// is held as a view, so it must outlive the row; the string literals used below do.
constexpr CategoryButton Category(std::string_view name, PageEdition e, PageKind k) {
    // PageIndex has to stay constexpr, because this result initialises a constexpr table. It also
    // has to agree with EditionOfPage and KindOfPage, which split a page number back into the same
    // pair.
    return {name, e, k, PageIndex(e, k), CategoryPlace(k)};
}

// Four buttons for each of three editions. Effects has no row, since the Effects page of each
// edition is the page its entry in kNavigation carries. Each name is also the text kPageNames
// holds for that page, for example "天猫格子" at index 9, so a renamed page needs changing in both
// tables. Names must stay distinct because FindCategoryButton returns the first match.
constexpr CategoryButton kCategories[] = {
    Category("专业全屏", PageEdition::Pro, PageKind::FullScreen),
    Category("专业轮播", PageEdition::Pro, PageKind::Carousel),
    Category("专业格子", PageEdition::Pro, PageKind::Grid),
    Category("专业其他", PageEdition::Pro, PageKind::Other),
    Category("天猫全屏", PageEdition::Tmall, PageKind::FullScreen),
    Category("天猫轮播", PageEdition::Tmall, PageKind::Carousel),
    Category("天猫格子", PageEdition::Tmall, PageKind::Grid),
    Category("天猫其他", PageEdition::Tmall, PageKind::Other),
    Category("基础全屏", PageEdition::Basic, PageKind::FullScreen),
    Category("基础轮播", PageEdition::Basic, PageKind::Carousel),
    Category("基础格子", PageEdition::Basic, PageKind::Grid),
    Category("基础其他", PageEdition::Basic, PageKind::Other),
};

// Indexed directly by page number, so the order is fixed: 0 is the home page, 1 to 5 are the Pro
// pages, 6 to 10 Tmall, 11 to 15 Basic, and 16 is the last name. Inside each block of five the
// order is Effects, FullScreen, Carousel, Grid, Other, as KindOfPage assumes. Moving a name would
// leave the page numbers in kButtons pointing at the wrong title. Fewer names than kPageCount
// would still compile and leave empty ones at the end.
constexpr std::string_view kPageNames[kPageCount] = {
    "首页",     "专业特效", "专业全屏", "专业轮播", "专业格子", "专业其他",
    "天猫特效", "天猫全屏", "天猫轮播", "天猫格子", "天猫其他",
    "基础特效", "基础全屏", "基础轮播", "基础格子", "基础其他", "网址导航",
};

// Kept as an array with static storage so that BannerGroup can hand out a span over it without
// copying; the span shows the names in this order.
constexpr std::string_view kBannerGroup[] = {kBanner, kBannerBrowser, kVideoParseField, kVideoParseButton};

// Tops of the first four rows of tool buttons. They are listed rather than computed because the
// steps are uneven: 97, 95 and 92. ToolButtonPlace carries on below the last one with an even
// step, so adding a value here also moves where that even spacing begins.
constexpr int kRowTops[] = {8, 105, 200, 292};

// Shared by ButtonName, which writes it, and FindButtonByName, which strips it. Keeping it in one
// constant is what makes the two exact opposites.
constexpr std::string_view kButtonPrefix = "图形按钮";

// Gives the last part of a picture file name, for both the navigation and the category pictures.
// The words are part of the names of files on disk, so changing one means renaming the pictures of
// both sets.
const char* StateWord(PictureState s) {
    switch (s) {
        case PictureState::Hover: return "hover";
        case PictureState::Pressed: return "pressed";
        // Normal leaves the switch and shares the return below with any value outside the
        // enumeration, so the function has a result for every input. Without a default label,
        // compilers that check switches can still warn when a new state is added and not handled
        // here.
        case PictureState::Normal: break;
    }
    return "normal";
}

}  // namespace

// Splits a page number into its edition. Only pages 1 to 15 belong to one; the home page and the
// last named page, 16, give nullopt, so callers must test the result before using it.
std::optional<PageEdition> EditionOfPage(int page) {
    // The range test has to come before the division. Integer division rounds towards zero, so
    // page 0 would give (0 - 1) / 5 = 0 and pass for a page of the first edition, while page 16
    // would give 3, which is no edition.
    if (page < 1 || page > 15) return std::nullopt;
    // Pages come in blocks of five, one block per edition. Page 5 gives 4 / 5 = 0 (Pro), page 6
    // gives 5 / 5 = 1 (Tmall) and page 15 gives 14 / 5 = 2 (Basic). The cast depends on the
    // enumerators of PageEdition being numbered from 0 in that order.
    return static_cast<PageEdition>((page - 1) / 5);
}

// The other half of the split made by EditionOfPage. Both accept the same range, so for a given
// page either both have a value or neither has.
std::optional<PageKind> KindOfPage(int page) {
    // In C++ the remainder takes the sign of the left operand, so without this test page 0 would
    // give -1 and be cast to a value that is no kind.
    if (page < 1 || page > 15) return std::nullopt;
    // The position inside the block of five: page 8 gives 7 % 5 = 2, which is Carousel, and page
    // 10 gives 9 % 5 = 4, which is Other. PageKind has to keep the order Effects, FullScreen,
    // Carousel, Grid, Other for this to hold.
    return static_cast<PageKind>((page - 1) % 5);
}

// Unlike EditionOfPage and KindOfPage this covers the home page and the last page too. The view
// refers to a string literal, so it stays valid for the whole run.
std::string_view PageName(int page) {
    // An unknown page gives an empty view instead of reading past the table. The data() pointer of
    // such a view is null, so it must not be passed on as a C string.
    if (page < 0 || page >= kPageCount) return {};
    return kPageNames[page];
}

// Gives the first half of a page name. Followed by CategoryWord it makes the full name: "天猫" and
// "格子" give "天猫格子", the entry for page 9 in kPageNames.
std::string_view EditionWord(PageEdition e) {
    switch (e) {
        case PageEdition::Tmall: return "天猫";
        case PageEdition::Basic: return "基础";
        // Pro shares the return after the switch with any value that is no edition, so this never
        // returns an empty view.
        case PageEdition::Pro: break;
    }
    return "专业";
}

// Builds the control name that FindButtonByName can turn back into this button, for example
// "图形按钮7" for number 7. The number is written without leading zeros, and the parser insists on
// that form.
std::string CatalogueButton::ButtonName() const {
    // The prefix is a string_view, which has no + with std::string in C++20, so it is copied into
    // a string first.
    return std::string(kButtonPrefix) + std::to_string(number);
}

// The caption label that goes with a button takes its number plus 1000, so button 7 has "标签1007"
// and button 282 has "标签1282". FindButtonByName doesn't accept these names, as they lack the
// button prefix.
std::string CatalogueButton::LabelName() const {
    return "标签" + std::to_string(1000 + number);
}

// A view of the constant table, in table order: by page, then by place, not by number. The index
// in this span is therefore not the button number; use FindButton for that. Nothing is copied, and
// the span stays valid for the whole run.
std::span<const CatalogueButton> Catalogue() { return kButtons; }

// Finds a button by its number in constant time. The result points into the constant table, so
// callers don't own it and may keep it. It is null when the number is out of range or no row
// carries it.
const CatalogueButton* FindButton(int number) {
    // A table by number, made once.
    static const std::array<const CatalogueButton*, kToolButtonCount + 1> byNumber = [] {
        // The braces set every slot to null, so a number without a row reads as not found instead
        // of as a stray pointer. Slot 0 stays null; the extra element lets numbers index the array
        // directly, without subtracting 1.
        std::array<const CatalogueButton*, kToolButtonCount + 1> a{};
        // A row numbered outside 1 to kToolButtonCount is left out rather than written past the
        // array. Such a button would still turn up in Catalogue and PageButtons but could not be
        // found by number, so kToolButtonCount must grow with the table. If two rows had the same
        // number, the later one would win here.
        for (const CatalogueButton& b : kButtons)
            if (b.number >= 1 && b.number <= kToolButtonCount) a[b.number] = &b;
        // The table is filled on the first call. C++ runs the initialiser of a static local once
        // even if several threads arrive together, and the array is const afterwards, so later
        // calls only read it.
        return a;
    }();
    // operator[] on std::array does no range check, so this test is what keeps a bad number out of
    // the table. FindButtonByName relies on it as well, since it passes on any number it manages
    // to parse.
    if (number < 1 || number > kToolButtonCount) return nullptr;
    return byNumber[number];
}

// The reverse of CatalogueButton::ButtonName. It accepts only the exact text that ButtonName
// writes, so each button has a single valid name: "图形按钮12" finds number 12, while "图形按钮012",
// "图形按钮12a" and the bare prefix all give null.
const CatalogueButton* FindButtonByName(std::string_view controlName) {
    if (!controlName.starts_with(kButtonPrefix)) return nullptr;
    // size() counts bytes, not characters. That is right here because the prefix has just been
    // matched byte for byte, so the cut falls exactly behind it.
    std::string_view digits = controlName.substr(kButtonPrefix.size());
    // The empty test must stand first, because front() on an empty view is undefined. Three digits
    // are enough for the numbers in the table, up to 282, and keep the value at 999 or less, so
    // the conversion can't overflow an int. Refusing a leading 0 rules out "0" as well as padded
    // forms such as "007".
    if (digits.empty() || digits.size() > 3 || digits.front() == '0') return nullptr;
    int number = 0;
    // from_chars works on a pointer range, so the view needs no terminating zero. It skips no
    // spaces and takes no plus sign, and it reports errors through ec instead of throwing.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing stops at the first character that doesn't fit and still counts as a success, so
    // "12a" would yield 12. Comparing end with the end of the text is what rejects such a tail.
    if (ec != std::errc() || end != digits.data() + digits.size()) return nullptr;
    // from_chars does accept a minus sign, so "-5" gets this far as -5. The range test in
    // FindButton turns it into null, as it does for a number above the last button.
    return FindButton(number);
}

// Collects the buttons of one page, ordered by their place. A page without tools, such as the home
// page 0, gives an empty vector rather than an error. The vector belongs to the caller, but its
// pointers lead into the constant table and outlive it.
std::vector<const CatalogueButton*> PageButtons(int page) {
    std::vector<const CatalogueButton*> result;
    // The whole table is scanned on each call, so the rows of a page need not stand together in
    // it.
    for (const CatalogueButton& b : kButtons)
        if (b.page == page) result.push_back(&b);
    // Orders by place, not by number: on page 4 button 220 at place 4 comes before button 219 at
    // place 5. The rows already stand in this order within their page, so the sort only matters
    // once a row is added out of turn. Being stable, it would leave two rows with the same place
    // in table order.
    std::stable_sort(result.begin(), result.end(),
                     [](const CatalogueButton* a, const CatalogueButton* b) { return a->place < b->place; });
    // An element's index matches its place only while the places of the page run from 0 without
    // gaps, as they do in the table now. Layout code should use the button's own place.
    return result;
}

// Turns a place on the page into a rectangle, filling each row from left to right before starting
// the next. The same place number gives the same rectangle on every page.
ButtonPlace ToolButtonPlace(int place) {
    // A negative place is treated as the first one. Without this, the remainder would be negative
    // and put the button left of the first column, and a row below zero would index in front of
    // kRowTops.
    if (place < 0) place = 0;
    int row = place / kToolsPerRow;
    int column = place % kToolsPerRow;
    // std::size returns an unsigned type. Converting it to int keeps the comparison and the
    // subtraction below in signed arithmetic.
    int rows = static_cast<int>(std::size(kRowTops));
    // Rows 0 to 3 take their listed tops; later rows go on from the last one in steps of 95. Row 4
    // gives 292 + 95 * (4 - 4 + 1) = 387 and row 5 gives 482. A page with more tools than the list
    // covers thus still gets separate rows.
    int top = row < rows ? kRowTops[row] : kRowTops[rows - 1] + 95 * (row - rows + 1);
    // Columns start at 18 and are 80 apart with buttons 60 wide, which leaves 20 between them:
    // column 2 starts at 18 + 160 = 178. The label layout depends on both the 60 and the 80.
    return {18 + 80 * column, top, 60, 60};
}

// Places the caption under its button by starting from the button's own rectangle, so a change to
// rows or columns carries over to the labels. A negative place is clamped there too.
ButtonPlace ToolLabelPlace(int place) {
    ButtonPlace b = ToolButtonPlace(place);
    // The label is 80 wide against the button's 60, so moving it 10 to the left centres it. It
    // starts 1 below the button's lower edge. For place 0 this gives left 8 and top 69. Being as
    // wide as the column step, neighbouring labels touch without overlapping. The label ends 79
    // below the button's top, clear of the next row, which is at least 92 down.
    return {b.left - 10, b.top + 61, 80, 18};
}

// The table holds each caption once, although the same caption may stand on buttons of several
// pages, so this span is much shorter than Catalogue.
std::span<const ToolIcon> ToolIcons() { return kIcons; }

// Finds the picture by caption rather than by button number, so tools with the same caption share
// one picture in all editions: "圆点轮播" gives "pictures/gallery/tool_dot_carousel.png" whether the
// button is Pro, Tmall or Basic.
std::string ToolIconResource(std::string_view caption) {
    // The match is exact, byte for byte. Changing a caption in kButtons therefore means changing
    // it in kIcons too, or its buttons lose their picture.
    for (const ToolIcon& icon : kIcons)
        if (icon.caption == caption) return "pictures/gallery/tool_" + std::string(icon.key) + ".png";
    // An empty string means that the caption has no icon. Callers should test for it before
    // loading, since it is not a path. Whether the file exists is not checked here.
    return {};
}

// The entries come in table order, which is also their order from top to bottom by the tops they
// carry.
std::span<const NavigationEntry> NavigationEntries() { return kNavigation; }

// Looks an entry up by its visible name, such as "天猫特效", not by the short key used for its
// picture; passing "tmall" gives null. The pointer leads into the constant table and stays valid.
const NavigationEntry* FindNavigationEntry(std::string_view name) {
    for (const NavigationEntry& e : kNavigation)
        if (e.name == name) return &e;
    return nullptr;
}

// Returns the categories of all three editions together. Code that shows them has to pick one
// edition first, because buttons of the same kind have identical places.
std::span<const CategoryButton> CategoryButtons() { return kCategories; }

// The name includes the edition, so it settles both edition and kind: "基础轮播" finds the Basic
// Carousel row. The kind word alone, or the name of an Effects page, finds nothing and gives null.
const CategoryButton* FindCategoryButton(std::string_view name) {
    for (const CategoryButton& c : kCategories)
        if (c.name == name) return &c;
    return nullptr;
}

// Gives the second half of a page name, the part that EditionWord leaves out. It covers Effects
// too, although that kind has no category button, so the names of all fifteen edition pages can be
// put together from the two words.
std::string_view CategoryWord(PageKind k) {
    switch (k) {
        case PageKind::Carousel: return "轮播";
        case PageKind::Grid: return "格子";
        case PageKind::Other: return "其他";
        case PageKind::Effects: return "特效";
        // FullScreen shares the final return with any value that is no kind, so the word is never
        // empty. CategoryKey falls back to the same kind, which keeps word and key in step.
        case PageKind::FullScreen: break;
    }
    return "全屏";
}

// The counterpart of CategoryWord for file names, in plain ASCII. CategoryPictureResource puts it
// into a path, so a changed key needs its picture files renamed.
std::string_view CategoryKey(PageKind k) {
    switch (k) {
        case PageKind::Carousel: return "carousel";
        case PageKind::Grid: return "grid";
        case PageKind::Other: return "other";
        case PageKind::Effects: return "effects";
        case PageKind::FullScreen: break;
    }
    return "full_screen";
}

// Each entry has one picture per state, chosen by its key: the Tmall entry under the mouse gives
// "pictures/gallery/nav_tmall_hover.png". Only the path is built; nothing is loaded or checked.
std::string NavigationPictureResource(const NavigationEntry& e, PictureState s) {
    // The key is turned into a std::string first so that the literal before it and the pieces
    // after it can be joined with +; a literal and a string_view can't be added in C++20.
    return "pictures/gallery/nav_" + std::string(e.key) + "_" + StateWord(s) + ".png";
}

// Takes only the kind, so the three editions share the pictures of their category buttons. Grid
// while pressed gives "pictures/gallery/category_grid_pressed.png" for each of them. A new kind
// needs a case in CategoryKey, or it would quietly show the FullScreen pictures.
std::string CategoryPictureResource(PageKind k, PictureState s) {
    return "pictures/gallery/category_" + std::string(CategoryKey(k)) + "_" + StateWord(s) + ".png";
}

// Hands out the names as one unit, so code that treats these controls alike can loop over the span
// instead of repeating the list.
std::span<const std::string_view> BannerGroup() { return kBannerGroup; }

// Lists each window once, although several buttons may open the same one: "HotspotTool" is the
// target of a button on pages 5, 10 and 15.
std::span<const ToolWindow> ToolWindows() { return kWindows; }

// The id is the target of a button whose action is Action::Window. It has to be taken from the
// button and not put together from a tool name and the page's edition: button 235 on the Basic
// page 14 opens "QrBigImagePro", and there is no Basic window of that name. The comparison is
// exact and case-sensitive.
const ToolWindow* FindToolWindow(std::string_view id) {
    for (const ToolWindow& w : kWindows)
        if (w.id == id) return &w;
    // The target of an Action::WebPage button, such as "/zxrd/index.html", is a path and ends up
    // here as well, so callers should look at the action first and still be ready for null.
    return nullptr;
}

}  // namespace vornel::gallery
