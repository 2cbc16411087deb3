// The gallery on a window made of its form controls, driven like a user: navigation
// entries, category buttons, marked and restored pictures, banner, tool buttons.
#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "app/gallery/gallery.h"
#include "app/gallery/gallery_form.h"
#include "gallery_test_support.h"
#include "platform/ui/ui.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

using namespace gallery;

// Drives a host window, built from the gallery's own controls, through a headless driver and
// checks what a user would see. A click goes from the driver to the host's bound handler and on to
// HandleGalleryClick, which changes the tab page, the button pictures and the visible controls, or
// opens a tool. The window registrations outlive a single test, so the counters they write to are
// function statics that SetUp clears before it loads the host. The picture checks compare a
// control's bytes with the embedded resources or with its own disabled picture.
constexpr const char* kHost = "GalleryHost";

int& FocusCount() {
    static int n = 0;
    return n;
}
int& SplashCount() {
    static int n = 0;
    return n;
}

// A window carrying the gallery's controls, its clicks bound the way the main window binds
// them.
void RegisterHost() {
    // The form starts with an empty control list that MergeGalleryControls fills, so the tests run
    // on the gallery's real control definitions. The dump has to be registered as a resource
    // before the window that names this form is loaded.
    nlohmann::json form = {{"window", {{"title", "Vornel"}, {"place", {0, 0, 900, 600}}}},
                           {"controls", nlohmann::json::array()}};
    MergeGalleryControls(form);
    ui::RegisterResource("forms/GalleryHost.json", form.dump());
    // The name is captured by value because the loop variable is gone when a click arrives. The
    // handler is captured by reference, and its window is asked for at click time, not at binding
    // time.
    RegisterBound(kHost, kHost, [](BoundHandler& h) {
        for (const std::string& name : GalleryClickControls())
            h.On(name, ui::Ev::Clicked, [&h, name] { HandleGalleryClick(h.window(), name); });
        // Counts focus arriving at the home entry, so the tests can tell an entry that moves focus
        // there from one that merely shows page 0.
        h.On("首页", ui::Ev::GotFocus, [] { ++FocusCount(); });
    });
    // Replaces the splash with one that just counts its creations. It runs no events while being
    // created, so a click in these tests is not interleaved with other events.
    RegisterBound(std::string(kLoadingSplash), std::string(kPlaceholderForm),
                  [](BoundHandler& h) { h.OnWindow(ui::Ev::Created, [] { ++SplashCount(); }); });
}

// A name with no resource gives empty bytes instead of a null pointer, so the comparisons below
// need no check of their own.
Bytes Resource(const std::string& name) {
    const Bytes* b = ui::FindResource(name);
    return b ? *b : Bytes();
}

class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        FocusCount() = 0;
        SplashCount() = 0;
        RegisterHost();
        w = d.Load(kHost);
        ASSERT_TRUE(w.IsCreated());
    }
    // The address setting is global to the program. Clearing the override keeps one test's site
    // address from reaching the next.
    void TearDown() override { SetSettingForTests("MakerSiteAddress", std::nullopt); }

    int Page() { return w[kGalleryTab].CurrentPage(); }
    // Not the opposite of BannerHidden: a group that is only partly visible fails both, so each
    // test states the whole group's condition.
    bool BannerShown() {
        for (std::string_view n : BannerGroup())
            if (!w[n].Visible()) return false;
        return true;
    }
    bool BannerHidden() {
        for (std::string_view n : BannerGroup())
            if (w[n].Visible()) return false;
        return true;
    }
    // The category buttons shown, in table order.
    std::vector<std::string> ShownCategories() {
        std::vector<std::string> shown;
        for (const CategoryButton& c : CategoryButtons())
            if (w[c.name].Visible()) shown.emplace_back(c.name);
        return shown;
    }
    // A marked button carries its disabled picture in the normal, hover and pressed states as
    // well. The check for empty bytes keeps a button with no pictures at all from counting as
    // marked.
    bool Marked(std::string_view name) {
        ui::ControlRef c = w[name];
        Bytes pressed = c.PictureBytes(ui::Picture::Disabled);
        return !pressed.empty() && c.PictureBytes(ui::Picture::Normal) == pressed &&
               c.PictureBytes(ui::Picture::Hover) == pressed && c.PictureBytes(ui::Picture::Pressed) == pressed;
    }
    // At rest means that the three states show the entry's own resources. The name must be one of
    // the navigation entries, since the lookup result is dereferenced unchecked.
    bool NavigationAtRest(const char* name) {
        const NavigationEntry* e = FindNavigationEntry(name);
        ui::ControlRef c = w[name];
        return c.PictureBytes(ui::Picture::Normal) == Resource(NavigationPictureResource(*e, PictureState::Normal)) &&
               c.PictureBytes(ui::Picture::Hover) == Resource(NavigationPictureResource(*e, PictureState::Hover)) &&
               c.PictureBytes(ui::Picture::Pressed) == Resource(NavigationPictureResource(*e, PictureState::Pressed));
    }
    bool CategoryAtRest(const char* name) {
        const CategoryButton* b = FindCategoryButton(name);
        ui::ControlRef c = w[name];
        return c.PictureBytes(ui::Picture::Normal) == Resource(CategoryPictureResource(b->kind, PictureState::Normal)) &&
               c.PictureBytes(ui::Picture::Hover) == Resource(CategoryPictureResource(b->kind, PictureState::Hover)) &&
               c.PictureBytes(ui::Picture::Pressed) == Resource(CategoryPictureResource(b->kind, PictureState::Pressed));
    }
    // Only `marked` of the six entries is marked; the others show their own pictures.
    void ExpectOnlyEntryMarked(const char* marked) {
        for (const NavigationEntry& e : NavigationEntries()) {
            std::string name(e.name);
            if (marked && name == marked) {
                EXPECT_TRUE(Marked(name)) << name;
            } else {
                EXPECT_TRUE(NavigationAtRest(name.c_str())) << name;
            }
        }
    }

    // Declaration order matters: the data directory exists before the driver starts and outlives
    // it, and the window reference is destroyed before the driver.
    TempDataDir dir;
    headless::Driver d;
    ui::WindowRef w;
    // These lists are compared as vectors, so they fix the order of the buttons as well as which
    // ones are shown.
    const std::vector<std::string> pro{"专业全屏", "专业轮播", "专业格子", "专业其他"};
    const std::vector<std::string> tmall{"天猫全屏", "天猫轮播", "天猫格子", "天猫其他"};
    const std::vector<std::string> all{"专业全屏", "专业轮播", "专业格子", "专业其他", "天猫全屏", "天猫轮播",
                                       "天猫格子", "天猫其他", "基础全屏", "基础轮播", "基础格子", "基础其他"};
};

// Before any edition is chosen, all twelve category buttons are visible together with the banner,
// and nothing is marked.
TEST_F(GalleryTest, StartsInTheFormState) {
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(ShownCategories(), all);
    ExpectOnlyEntryMarked(nullptr);
    for (const std::string& c : all) EXPECT_TRUE(CategoryAtRest(c.c_str())) << c;
    EXPECT_EQ(w[kGalleryTab].PageCount(), 17);
}

TEST_F(GalleryTest, EditionEntryShowsItsEffectsPageAndItsCategoryStrip) {
    EXPECT_TRUE(d.Click(w["专业特效"]));
    // Each edition takes five pages, its effects page followed by its four categories: 1 to 5, 6
    // to 10 and 11 to 15, with home at 0.
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(BannerHidden());
    EXPECT_EQ(ShownCategories(), pro);
    ExpectOnlyEntryMarked("专业特效");
    for (const std::string& c : pro) EXPECT_TRUE(CategoryAtRest(c.c_str())) << c;

    EXPECT_TRUE(d.Click(w["天猫特效"]));
    EXPECT_EQ(Page(), 6);
    EXPECT_EQ(ShownCategories(), tmall);
    ExpectOnlyEntryMarked("天猫特效");

    EXPECT_TRUE(d.Click(w["基础特效"]));
    EXPECT_EQ(Page(), 11);
    ExpectOnlyEntryMarked("基础特效");
}

TEST_F(GalleryTest, CategoryButtonsMoveWithinTheEditionAndMarkThemselves) {
    d.Click(w["专业特效"]);
    EXPECT_TRUE(d.Click(w["专业轮播"]));
    // The carousel is the second category, so its page is 1 + 2 = 3. The fourth category below
    // gives 1 + 4 = 5.
    EXPECT_EQ(Page(), 3);
    EXPECT_TRUE(Marked("专业轮播"));
    EXPECT_TRUE(CategoryAtRest("专业全屏"));
    EXPECT_TRUE(Marked("专业特效"));  // the entry stays marked
    EXPECT_TRUE(BannerHidden());

    EXPECT_TRUE(d.Click(w["专业其他"]));
    EXPECT_EQ(Page(), 5);
    EXPECT_TRUE(Marked("专业其他"));
    EXPECT_TRUE(CategoryAtRest("专业轮播"));
    EXPECT_EQ(ShownCategories(), pro);

    // The current button pressed again stays marked.
    EXPECT_TRUE(d.Click(w["专业其他"]));
    EXPECT_EQ(Page(), 5);
    EXPECT_TRUE(Marked("专业其他"));
}

TEST_F(GalleryTest, HomeKeepsTheCategoryStripUnderTheBannerUntilTheNextEditionEntry) {
    d.Click(w["专业特效"]);
    d.Click(w["专业轮播"]);
    EXPECT_TRUE(d.Click(w["首页"]));
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(BannerShown());
    ExpectOnlyEntryMarked("首页");
    EXPECT_EQ(FocusCount(), 1);
    // Going home brings the banner back but leaves the strip and its mark alone. Only the next
    // edition entry, clicked below, clears the mark.
    EXPECT_EQ(ShownCategories(), pro);
    EXPECT_TRUE(Marked("专业轮播"));

    d.Click(w["专业特效"]);
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(CategoryAtRest("专业轮播"));
}

TEST_F(GalleryTest, NavigationPageEntryOpensTheMakersPageAndShowsHome) {
    SetSettingForTests("MakerSiteAddress", T("https://maker.example.com"));
    d.Click(w["天猫特效"]);
    d.Click(w["天猫格子"]);
    EXPECT_TRUE(d.Click(w["网址导航"]));
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(BannerShown());
    ExpectOnlyEntryMarked("网址导航");
    EXPECT_EQ(ShownCategories(), tmall);
    EXPECT_TRUE(Marked("天猫格子"));
    // The splash is created during the click, but its close is handled only when events run, so it
    // is still up until ProcessEvents.
    EXPECT_EQ(SplashCount(), 1);
    EXPECT_TRUE(ui::IsCreated(kLoadingSplash));
    d.ProcessEvents();
    EXPECT_FALSE(ui::IsCreated(kLoadingSplash));

    EXPECT_TRUE(d.Click(w["在线布局"]));
    ExpectOnlyEntryMarked("在线布局");
    // The addresses are the configured site followed by each entry's path, listed in click order.
    EXPECT_EQ(d.OpenedUrls(), (std::vector<std::string>{"https://maker.example.com/daohang/",
                                                         "https://maker.example.com/buju/index.html"}));
    // Both entries show the home page without moving focus to the home button, unlike a click on
    // the home entry itself.
    EXPECT_EQ(FocusCount(), 0);
}

TEST_F(GalleryTest, ToolButtonsOnTheShownPageOpenTheirTools) {
    d.Click(w["基础特效"]);
    d.Click(w["基础格子"]);
    EXPECT_TRUE(d.Click(w["图形按钮213"]));  // "详情关联" of the basic page
    EXPECT_TRUE(ui::IsCreated("DetailRelatedPro"));
    // The driver refuses a click on a control that is not shown, so the handler never runs and no
    // tool window appears.
    EXPECT_FALSE(d.Click(w["图形按钮215"]));  // on "天猫格子", not shown
    EXPECT_FALSE(ui::IsCreated("DetailRelatedTmall"));
    d.Click(w["专业特效"]);
    d.Click(w["专业全屏"]);
    EXPECT_TRUE(d.Click(w["图形按钮86"]));  // "翻转海报", as on "专业特效"
    // Lets the pending splash closes finish; otherwise a splash could be among the loaded windows
    // counted below.
    d.ProcessEvents();
    EXPECT_TRUE(ui::IsCreated("FlipPosterPro"));
    std::vector<ui::WindowRef> loaded = d.runtime().LoadedWindows();
    ASSERT_EQ(loaded.size(), 3u);  // the host and the two tools
    EXPECT_FALSE(ui::IsCreated(kLoadingSplash));
}

TEST_F(GalleryTest, NamesThatAreNoGalleryControlAreNotHandled) {
    // The result says whether the name belongs to the gallery, not whether anything changed. That
    // is why an empty window reference with a valid entry name still gives true below.
    EXPECT_FALSE(HandleGalleryClick(w, "按钮2"));
    EXPECT_FALSE(HandleGalleryClick(w, "图形按钮283"));
    EXPECT_TRUE(HandleGalleryClick(w, "基础其他"));
    // The fourth category of the basic edition: 11 + 4 = 15.
    EXPECT_EQ(Page(), 15);
    // A window that is gone: nothing happens.
    EXPECT_TRUE(HandleGalleryClick(ui::WindowRef(), "专业特效"));
    EXPECT_EQ(Page(), 15);
}

TEST_F(GalleryTest, MarkingReadsTheDisabledPictureForEachOfTheThree) {
    ui::ControlRef c = w["首页"];
    // A picture that matches no resource proves that marking copies what the control holds now,
    // not the entry's embedded picture.
    c.SetPicture(Bytes("D"), ui::Picture::Disabled);
    MarkButton(c);
    EXPECT_EQ(c.PictureBytes(ui::Picture::Normal), "D");
    EXPECT_EQ(c.PictureBytes(ui::Picture::Hover), "D");
    EXPECT_EQ(c.PictureBytes(ui::Picture::Pressed), "D");
    // Restoring takes the three pictures from the resources again, so the substitute "D"
    // disappears from them.
    RestoreNavigationEntry(w, *FindNavigationEntry("首页"));
    EXPECT_TRUE(NavigationAtRest("首页"));
}

TEST_F(GalleryTest, ClickableControlsAreTheEntriesCategoriesAndToolButtonsWithAction) {
    std::vector<std::string> names = GalleryClickControls();
    // Six entries, twelve categories and 282 tool buttons make 300 names. The counts below check
    // that sample names occur exactly once, since a repeated name would be bound twice.
    EXPECT_EQ(names.size(), 6u + 12u + 282u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "图形按钮86"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "图形按钮85"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "在线布局"), 1);
}

}  // namespace
}  // namespace vornel::test
