// The real-size poster preview: the poster sized in its viewport with the scroll maxima set as
// computed (below the minimum for a poster smaller than its view), scrolling by moving the
// poster, the layer placed in poster pixels, numbers read as the preview reads them, also from
// the width and height fields (forms/ViewportTestWindow.json).
#include "engine/poster_viewport.h"

#include <array>
#include <memory>

#include "engine_test_support.h"

namespace vornel::test {
namespace {

const PosterViewport kView{"外", "里", "层", "横", "纵", "宽", "高"};

class PosterViewportTest : public EngineTest {
protected:
    PosterViewportTest() {
        std::shared_ptr<const GeneratorProfile> profile = std::make_shared<GeneratorProfile>();
        ui::RegisterWindow("ViewportTest", "ViewportTestWindow",
                           [profile] { return std::make_unique<GeneratorWindow>(profile); });
        w = d.Load("ViewportTest");
    }
    ui::WindowRef w;
};

TEST_F(PosterViewportTest, SizesSetTheMaximaAsComputed) {
    struct Case {
        int width, height, hmax, vmax;
    };
    const Case cases[] = {{1920, 2500, 1620, 2300}, {300, 200, 0, 0}, {0, 0, -300, -200}, {100, 50, -200, -150}};
    for (const Case& c : cases) {
        SetPosterWidth(w, kView, c.width);
        SetPosterHeight(w, kView, c.height);
        EXPECT_EQ(w["里"].Width(), c.width);
        EXPECT_EQ(w["里"].Height(), c.height);
        EXPECT_EQ(w["横"].Get("Maximum").AsInt(), c.hmax) << c.width;
        EXPECT_EQ(w["纵"].Get("Maximum").AsInt(), c.vmax) << c.height;
        EXPECT_EQ(w["外"].Width(), 300);  // the viewport never changes
        EXPECT_EQ(w["外"].Height(), 200);
    }
    // Sized from its two fields, each read as the preview reads a number.
    w["宽"].SetText(T("1920.7"));
    w["高"].SetText(T("五百"));
    SizePosterFromFields(w, kView);
    EXPECT_EQ(w["里"].Width(), 1920);
    EXPECT_EQ(w["里"].Height(), 0);
    EXPECT_EQ(w["横"].Get("Maximum").AsInt(), 1620);
    EXPECT_EQ(w["纵"].Get("Maximum").AsInt(), -200);
    // A number of any size reaches the controls within the limit.
    SetPosterWidth(w, kView, PosterNumber(T("99999999999999999999")));
    EXPECT_EQ(w["里"].Width(), kPosterLimit);
    EXPECT_EQ(w["横"].Get("Maximum").AsInt(), kPosterLimit - 300);
}

TEST_F(PosterViewportTest, ScrollingMovesThePosterAndTheLayerStandsInPosterPixels) {
    SetPosterWidth(w, kView, 1920);
    SetPosterHeight(w, kView, 2500);
    ScrollPoster(w, kView, true, 818);
    ScrollPoster(w, kView, false, 40);
    EXPECT_EQ(w["里"].Left(), -818);
    EXPECT_EQ(w["里"].Top(), -40);
    PlaceLayer(w, kView, LayerEdge::Left, 510);
    PlaceLayer(w, kView, LayerEdge::Top, 100);
    PlaceLayer(w, kView, LayerEdge::Width, 900);
    PlaceLayer(w, kView, LayerEdge::Height, 2390);
    EXPECT_EQ((std::array<int, 4>{w["层"].Left(), w["层"].Top(), w["层"].Width(), w["层"].Height()}),
              (std::array<int, 4>{510, 100, 900, 2390}));
    // Moving the poster leaves the layer where it stands on the poster.
    ScrollPoster(w, kView, true, 0);
    EXPECT_EQ(w["层"].Left(), 510);
}

TEST(PosterNumbers, LeadingWholeNumbersWithinTheLimit) {
    const std::pair<const char*, int> cases[] = {{"510", 510}, {"510.9", 510}, {"-0.5", 0},
                                                 {"", 0},      {"abc", 0},     {"12px", 12},
                                                 {"-20", -20}, {"２０", 20},   {"-99999999999", -kPosterLimit}};
    for (const auto& [text, n] : cases) EXPECT_EQ(PosterNumber(T(text)), n) << text;
}

}  // namespace
}  // namespace vornel::test
