// A count combo's other targets: the pages of a PageControl and sets of controls by item, and
// a count applied when the window opens (forms/CountTestWindow.json).
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine_test_support.h"

namespace vornel::test {
namespace {

void RegisterCounted(const std::string& id, std::vector<CountRows> counts) {
    auto profile = std::make_shared<GeneratorProfile>();
    profile->countRows = std::move(counts);
    std::shared_ptr<const GeneratorProfile> shared = profile;
    ui::RegisterWindow(id, "CountTestWindow", [shared] { return std::make_unique<GeneratorWindow>(shared); });
}

// "组合框1" ("2页".."5页") shows pages 1..n of "高级选择夹1" (five pages).
CountRows FivePages(bool whenCreated) {
    CountRows c{"组合框1", 2, {}, "高级选择夹1"};
    c.appliedWhenCreated = whenCreated;
    return c;
}

std::vector<bool> Hidden(const ui::ControlRef& pages) {
    std::vector<bool> out;
    for (int k = 0; k < pages.PageCount(); ++k) out.push_back(pages.PageHidden(k));
    return out;
}

std::vector<bool> Shown(const ui::WindowRef& w, std::initializer_list<const char*> names) {
    std::vector<bool> out;
    for (const char* n : names) out.push_back(w[n].Visible());
    return out;
}

class CountPagesTest : public EngineTest {};

TEST_F(CountPagesTest, PagesOneToNAreShownTheOthersHiddenAndAHiddenCurrentPageGivesWayToTheFirst) {
    RegisterCounted("TestPages", {FivePages(true)});
    ui::WindowRef w = d.Load("TestPages");
    ASSERT_TRUE(w.IsCreated());
    const ui::ControlRef pages = w["高级选择夹1"];
    // Opened on "2页": applied at creation.
    EXPECT_EQ(Hidden(pages), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(pages.CurrentPage(), 0);

    ASSERT_TRUE(d.Choose(w["组合框1"], 3));
    EXPECT_EQ(Hidden(pages), (std::vector<bool>{false, false, false, false, false}));
    pages.SetCurrentPage(3);
    w["编辑框4"].SetText(T("第四页的字"));
    ASSERT_TRUE(d.Choose(w["组合框1"], 1));  // "3页": page 4 goes, page 1 becomes current
    EXPECT_EQ(Hidden(pages), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(pages.CurrentPage(), 0);
    EXPECT_EQ(d.Field(w["编辑框4"]), T("第四页的字"));

    pages.SetCurrentPage(2);
    ASSERT_TRUE(d.Choose(w["组合框1"], 2));  // a current page that stays shown stays current
    EXPECT_EQ(Hidden(pages), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(pages.CurrentPage(), 2);
    ASSERT_TRUE(d.Choose(w["组合框1"], 2));  // the same choice again changes nothing
    EXPECT_EQ(Hidden(pages), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(pages.CurrentPage(), 2);
}

TEST_F(CountPagesTest, WithoutTheFlagOpeningShowsTheFormsPagesAndACountBeyondThePagesChangesNothing) {
    // "组合框3" ("一", "二") stands for 4 and 5 pages of "高级选择夹2", which has three.
    RegisterCounted("TestPagesLater", {FivePages(false), CountRows{"组合框3", 4, {}, "高级选择夹2"}});
    ui::WindowRef w = d.Load("TestPagesLater");
    EXPECT_EQ(Hidden(w["高级选择夹1"]), (std::vector<bool>{false, false, false, false, false}));
    ASSERT_TRUE(d.Choose(w["组合框1"], 0));
    EXPECT_EQ(Hidden(w["高级选择夹1"]), (std::vector<bool>{false, false, true, true, true}));
    ASSERT_TRUE(d.Choose(w["组合框3"], 0));
    EXPECT_EQ(Hidden(w["高级选择夹2"]), (std::vector<bool>{false, false, false}));
}

TEST_F(CountPagesTest, AnItemShowsItsSetAndHidesTheOtherSetsControlsThatItDoesNotHold) {
    // "组合框2" opens on "乙"; "丁" names no set.
    CountRows modes{"组合框2", 1, {}, "", {{"标签1", "按钮1"}, {"标签2", "按钮1"}, {"标签3", "按钮2"}}};
    modes.appliedWhenCreated = true;
    RegisterCounted("TestSets", {modes});
    ui::WindowRef w = d.Load("TestSets");
    const auto all = {"标签1", "标签2", "标签3", "按钮1", "按钮2"};
    EXPECT_EQ(Shown(w, all), (std::vector<bool>{false, true, false, true, false}));
    ASSERT_TRUE(d.Choose(w["组合框2"], 0));
    EXPECT_EQ(Shown(w, all), (std::vector<bool>{true, false, false, true, false}));
    ASSERT_TRUE(d.Choose(w["组合框2"], 2));
    EXPECT_EQ(Shown(w, all), (std::vector<bool>{false, false, true, false, true}));
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    EXPECT_EQ(Shown(w, all), (std::vector<bool>{false, false, true, false, true}));
    // Pages and rows of other counts are not touched.
    EXPECT_EQ(Hidden(w["高级选择夹1"]), (std::vector<bool>{false, false, false, false, false}));
}

}  // namespace
}  // namespace vornel::test
