// The big-thumbnail tests' form, goldens and window fixture.
#pragma once

#include <optional>

#include "generators/thumb_carousels/big_thumbnail/big_thumbnail.h"
#include "generators/thumb_carousels/poster_test_support.h"

namespace vornel::bigthumbtest {

using namespace vornel::bigthumb;

using namespace postertest;

constexpr const char* kShop = "https://vornel.taobao.com/";
constexpr const char* kHost = "https://img.alicdn.com/imgextra/i3/vornel/";
// The picks run on "时钟2" to "时钟10"; Periods and OnlyRunning pass this bound on, and the settings
// load on "时钟16" is reported beside them.
constexpr int kLastPickTimer = 10;

inline std::string Poster(int k) { return std::string(kHost) + "bigthumb-poster-" + std::to_string(k) + ".jpg"; }
inline std::string Thumbnail(int k) { return std::string(kHost) + "bigthumb-portrait-" + std::to_string(k) + ".jpg"; }

// The form as a new window holds it once its probe of the sample poster measured 1920 x 620.
struct TestForm : FormMaps {
    TestForm() {
        // "编辑框3" is the custom gap and starts empty. "编辑框25" colours the borders, "编辑框4" the
        // backgrounds.
        fields = {{"编辑框1", "1920"}, {"编辑框2", "620"}, {"编辑框3", ""}, {"编辑框4", "#ffffff"}, {"编辑框25", "#000000"},
                  {"编辑框8", Poster(1)}, {"编辑框10", Poster(2)}, {"编辑框12", Poster(3)},
                  {"编辑框5", Thumbnail(1)}, {"编辑框6", Thumbnail(2)}, {"编辑框7", Thumbnail(3)},
                  {"编辑框9", kShop}, {"编辑框11", kShop}, {"编辑框13", kShop}};
        // Items count from 0, so 3 in "组合框4" gives 'interval':4 and 9 in "组合框6" gives
        // 'elasticOut'.
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 0}, {"组合框4", 3},
                  {"组合框5", 0}, {"组合框6", 9}, {"组合框8", 0}};
    }
    // The edition picks only the template; map and values are shared, so the outputs differ just
    // where the templates do.
    Text Generate(StoreEdition edition = StoreEdition::Pro) const {
        return ApplyLiteralMap(BigThumbnailTemplate(edition), BigThumbnailLiteralMap(), Values());
    }
};

// The folder comes from this header's own path, so the goldens have to move with it.
inline Text Golden(const std::string& name) {
    return GoldenIn(std::filesystem::path(__FILE__).parent_path(), name);
}
inline std::vector<int> Periods(const ui::WindowRef& w) { return postertest::Periods(w, kLastPickTimer); }
inline std::vector<int> OnlyRunning(const std::string& timer, int period) {
    return postertest::OnlyRunning(kLastPickTimer, timer, period);
}

class BigThumbnailWindowTest : public PosterWindowTest {
protected:
    BigThumbnailWindowTest() {
        // An empty poster 1 is fetched from nowhere.
        SetBigThumbnailOpeningPosterForTests(Text());
        RegisterEngineWindows();
        RegisterBigThumbnailWindows();
    }
    // nullopt drops the override and brings the sample poster back; an empty Text would stay in
    // force for later tests.
    ~BigThumbnailWindowTest() override { SetBigThumbnailOpeningPosterForTests(std::nullopt); }
};

}  // namespace vornel::bigthumbtest
