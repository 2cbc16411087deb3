// The gallery's controls as form data, and the pictures they name.
#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "app/gallery/gallery_form.h"
#include "gallery_test_support.h"
#include "platform/ui/form.h"
#include "platform/ui/resources.h"

namespace vornel::test {
namespace {

using namespace gallery;
using nlohmann::json;

const ui::Control* Find(const ui::Form& f, std::string_view name) {
    for (const ui::Control& c : f.controls)
        if (c.name() == name) return &c;
    return nullptr;
}

TEST(GalleryForm, ParsesCleanlyWithEveryPictureEmbedded) {
    json form = {{"window", {{"title", "Vornel"}}}, {"controls", json::array()}};
    EXPECT_EQ(MergeGalleryControls(form), 6 + 12 + 4 + 1 + 3 + 2 * 282);
    ui::Form parsed;
    ASSERT_TRUE(ui::ParseForm(form.dump(), parsed));
    EXPECT_TRUE(parsed.problems.empty()) << (parsed.problems.empty() ? "" : parsed.problems.front());
}

TEST(GalleryForm, ToolButtonsAndLabelsStandByTheLayoutRule) {
    json form = {{"controls", GalleryFormControls()}};
    ui::Form f;
    ASSERT_TRUE(ui::ParseForm(form.dump(), f));
    struct Case {
        const char* button;
        const char* label;
        int page, left, top;
        const char* caption;
    };
    const Case cases[] = {
        {"图形按钮14", "标签1014", 2, 178, 8, "圆点轮播"},
        {"图形按钮203", "标签1203", 8, 498, 8, "九图宝贝秀"},
        {"图形按钮96", "标签1096", 12, 498, 105, "背景层滚动"},
        {"图形按钮282", "标签1282", 12, 258, 292, "固定背景海报"},
        {"图形按钮276", "标签1276", 15, 178, 105, "详情视频下载"},
    };
    for (const Case& c : cases) {
        const ui::Control* b = Find(f, c.button);
        const ui::Control* l = Find(f, c.label);
        ASSERT_NE(b, nullptr) << c.button;
        ASSERT_NE(l, nullptr) << c.label;
        EXPECT_EQ(b->kind(), ui::Kind::PicBtn);
        EXPECT_EQ(b->parent, "软件图标展示");
        EXPECT_EQ(b->page, c.page) << c.button;
        EXPECT_EQ(b->Raw("Left").AsInt(), c.left) << c.button;
        EXPECT_EQ(b->Raw("Top").AsInt(), c.top) << c.button;
        EXPECT_EQ(b->Raw("Width").AsInt(), 60);
        EXPECT_EQ(b->Raw("Height").AsInt(), 60);
        EXPECT_EQ(PngSize(b->Raw("NormalPicture").AsBytes()), (PictureSize{60, 60}));
        EXPECT_EQ(l->kind(), ui::Kind::Label);
        EXPECT_EQ(l->page, c.page);
        EXPECT_EQ(l->Raw("Caption").AsText(), T(c.caption));
        EXPECT_EQ(l->Raw("Top").AsInt(), c.top + 61);
        EXPECT_EQ(l->Raw("Left").AsInt() + l->Raw("Width").AsInt() / 2, c.left + 30);
    }
    const ui::Control* tab = Find(f, "软件图标展示");
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->Raw("Headers").AsBool());
    EXPECT_EQ(tab->Raw("Pages").AsList().size(), 17u);
    const ui::Control* hidden = Find(f, "超文本浏览框2");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->page, 16);
    EXPECT_FALSE(hidden->Raw("Visible").AsBool());
}

TEST(GalleryForm, BannerLiesAboveTheCategoryStrip) {
    json controls = GalleryFormControls();
    int banner = -1, lastCategory = -1;
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        std::string name = controls[i]["name"];
        if (name == "软件顶部广告") banner = i;
        if (FindCategoryButton(name)) lastCategory = i;
    }
    EXPECT_GT(banner, lastCategory);
    EXPECT_GE(lastCategory, 0);
}

TEST(GalleryForm, AFormsOwnControlsWin) {
    json form = {{"controls", json::array({{{"kind", "Button"}, {"name", "按钮1"}, {"caption", "自己的"}}})}};
    int added = MergeGalleryControls(form);
    EXPECT_EQ(added, 6 + 12 + 4 + 1 + 3 + 2 * 282 - 1);
    int count = 0;
    for (const json& c : form["controls"])
        if (c["name"] == "按钮1") {
            ++count;
            EXPECT_EQ(c["caption"], "自己的");
        }
    EXPECT_EQ(count, 1);
    // The strip goes under a banner the form has already, the tool buttons after its tab.
    json host = {{"controls", json::array({{{"kind", "PicBox"}, {"name", "界面底图"}},
                                           {{"kind", "PicBox"}, {"name", "软件顶部广告"}},
                                           {{"kind", "Tab"}, {"name", "软件图标展示"}, {"pages", {"首页"}}},
                                           {{"kind", "PicBtn"}, {"name", "设置"}}})}};
    MergeGalleryControls(host);
    std::map<std::string, int> at;
    for (int i = 0; i < static_cast<int>(host["controls"].size()); ++i) at[host["controls"][i]["name"]] = i;
    EXPECT_EQ(at["界面底图"], 0);
    EXPECT_LT(at["首页"], at["软件顶部广告"]);
    EXPECT_LT(at["基础其他"], at["软件顶部广告"]);
    EXPECT_GT(at["超文本浏览框1"], at["软件顶部广告"]);
    EXPECT_GT(at["图形按钮1"], at["软件图标展示"]);
    EXPECT_LT(at["图形按钮1"], at["图形按钮7"]);
    EXPECT_EQ(host["controls"].size(), 4u + 6 + 12 + 4 + 1 + 3 + 2 * 282 - 2);

    json notAForm = json::array();
    EXPECT_EQ(MergeGalleryControls(notAForm), 0);
    json badControls = {{"controls", "x"}};
    EXPECT_EQ(MergeGalleryControls(badControls), 0);
}

TEST(Pictures, OneIconPerDistinctCaption) {
    std::set<std::string_view> captions;
    for (const CatalogueButton& b : Catalogue()) captions.insert(b.caption);
    EXPECT_EQ(captions.size(), 64u);
    EXPECT_EQ(ToolIcons().size(), 64u);
    std::set<std::string> files;
    for (std::string_view c : captions) {
        std::string name = ToolIconResource(c);
        ASSERT_FALSE(name.empty()) << c;
        files.insert(name);
        const Bytes* b = ui::FindResource(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(PngSize(*b), (PictureSize{60, 60})) << name;
    }
    EXPECT_EQ(files.size(), 64u);
    EXPECT_EQ(ToolIconResource("没有的工具"), "");
}

TEST(Pictures, EntriesCategoriesBannerAndHome) {
    for (PictureState s : {PictureState::Normal, PictureState::Hover, PictureState::Pressed}) {
        for (const NavigationEntry& e : NavigationEntries()) {
            const Bytes* b = ui::FindResource(NavigationPictureResource(e, s));
            ASSERT_NE(b, nullptr) << e.name;
            EXPECT_EQ(PngSize(*b), (PictureSize{158, 70}));
        }
        for (PageKind k : {PageKind::FullScreen, PageKind::Carousel, PageKind::Grid, PageKind::Other}) {
            const Bytes* b = ui::FindResource(CategoryPictureResource(k, s));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(PngSize(*b), (PictureSize{170, 64}));
        }
    }
    // The three states differ, so a marked button can be told from one at rest.
    const NavigationEntry& home = NavigationEntries()[0];
    EXPECT_NE(*ui::FindResource(NavigationPictureResource(home, PictureState::Normal)),
              *ui::FindResource(NavigationPictureResource(home, PictureState::Pressed)));
    ASSERT_NE(ui::FindResource(std::string(kBannerPicture)), nullptr);
    EXPECT_EQ(PngSize(*ui::FindResource(std::string(kBannerPicture))), (PictureSize{756, 70}));
    ASSERT_NE(ui::FindResource(std::string(kHomePicture)), nullptr);
    EXPECT_EQ(PngSize(*ui::FindResource(std::string(kHomePicture))), (PictureSize{744, 432}));
}

}  // namespace
}  // namespace vornel::test
