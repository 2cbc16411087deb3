// The grouped carousel tests' form, goldens and window fixture.
#pragma once

#include <optional>

#include "generators/thumb_carousels/grouped/grouped.h"
#include "generators/thumb_carousels/poster_test_support.h"

namespace vornel::groupedtest {

using namespace vornel::grouped;

using namespace postertest;

constexpr const char* kShop = "https://vornel.taobao.com/";
// The picks use 时钟2 to 时钟13; with the load timer 时钟16 that makes the 13 periods the window tests
// compare.
constexpr int kLastPickTimer = 13;

inline std::string Picture(int k) {
    return "https://img.alicdn.com/imgextra/i6/vornel/grouped-picture-" + std::to_string(k) + ".jpg";
}
inline std::string Arrow(const char* side, const char* pair) {
    return std::string("https://img.alicdn.com/imgextra/i5/vornel/grouped-arrow-") + side + "-" + pair + ".png";
}

// The form as a new professional or Tmall window holds it.
struct TestForm : FormMaps {
    // These values must match what the real windows open with, since the golden files are
    // generated from them and the window tests compare field by field. Basic differs only in its
    // arrow pair.
    TestForm() {
        fields = {{"编辑框25", "#ffffff"}, {"编辑框34", "#d1d1d1"}, {"编辑框35", "#4d4d4d"}, {"编辑框36", "#4d4d4d"},
                  {"编辑框39", "#0a0a0a"}, {"编辑框40", "#eb2323"}, {"编辑框37", "#ffffff"}, {"编辑框38", "#0a0a0a"},
                  {"编辑框6", Arrow("left", "a")}, {"编辑框7", Arrow("right", "a")},
                  {"编辑框1", "智能手机"}, {"编辑框2", "本周冠军"}, {"编辑框4", "明星单品"}, {"编辑框5", "本季主题"},
                  {"编辑框26", "热卖推荐"}, {"编辑框28", "INTELLIGENT PHONE"}, {"编辑框29", "CHAMPION WEEK"},
                  {"编辑框30", "SINGLE STAR"}, {"编辑框31", "SEASON"}, {"编辑框32", "HOT SALE"},
                  {"编辑框3", ""}, {"编辑框18", "507"}};
        // Picture and link fields alternate: k = 1 fills 编辑框8 and 编辑框9, k = 5 fills 编辑框16 and
        // 编辑框17.
        for (int k = 1; k <= 5; ++k) {
            fields["编辑框" + std::to_string(6 + 2 * k)] = Picture(k);
            fields["编辑框" + std::to_string(7 + 2 * k)] = kShop;
        }
        combos = {{"组合框10", 0}, {"组合框1", 0}, {"组合框2", 0}};
    }
    Text Generate(StoreEdition edition = StoreEdition::Pro) const {
        // One reading of the arrow choice picks both the template and the map, because the two
        // have to agree: the map with arrows has two steps more.
        const bool arrows = Values().currentItem(T("组合框10")) == 0;
        return ApplyLiteralMap(GroupedTemplate(edition, arrows), GroupedLiteralMap(arrows), Values());
    }
};

inline Text Golden(const std::string& name) {
    return GoldenIn(std::filesystem::path(__FILE__).parent_path(), name);
}
inline std::vector<int> Periods(const ui::WindowRef& w) { return postertest::Periods(w, kLastPickTimer); }
inline std::vector<int> OnlyRunning(const std::string& timer, int period) {
    return postertest::OnlyRunning(kLastPickTimer, timer, period);
}

class GroupedWindowTest : public PosterWindowTest {
protected:
    // The opening picture is overridden before the windows are registered, and the override
    // outlives the fixture unless it is taken back.
    GroupedWindowTest() {
        SetGroupedOpeningPictureForTests(Text());
        RegisterEngineWindows();
        RegisterGroupedCarouselWindows();
    }
    // Dropping the override brings back the built-in address, so the next test does not inherit
    // this one's picture.
    ~GroupedWindowTest() override { SetGroupedOpeningPictureForTests(std::nullopt); }
};

}  // namespace vornel::groupedtest
