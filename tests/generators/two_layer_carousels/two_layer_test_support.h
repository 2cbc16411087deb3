// The two-layer carousel tests' forms as their windows open, goldens, polling timers and
// window fixture.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "generators/thumb_carousels/poster_test_support.h"  // the pick check, item records
#include "generators/two_layer_carousels/two_layer_carousels.h"
#include "support/generator_test_support.h"
#include "support/loopback_server.h"

namespace vornel::twolayertest {

using namespace vornel::twolayer;

using test::BmpHeader;
using test::Count;
using test::MapForm;
using postertest::CheckPicks;
using postertest::PickRow;
using postertest::Record;

inline constexpr StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic};
constexpr const char* kShop = "https://vornel.taobao.com/";
constexpr const char* kTextHost = "https://img.alicdn.com/imgextra/i7/vornel/";
constexpr const char* kPosterHost = "https://img.alicdn.com/imgextra/i8/vornel/";
constexpr const char* kDescription =
    "Fashion is the armour to survive the reality of everyday life. Our new collection pairs soft wool coats with "
    "bold silk scarves, clean lines and warm autumn colours, so every look feels effortless from the office to the "
    "city at night. Find your own style in here.";

inline std::string N(const char* stem, int n) { return stem + std::to_string(n); }
inline std::string TextBig(int k) { return std::string(kTextHost) + "twolayer-text-back-" + std::to_string(k) + ".jpg"; }
inline std::string TextSmall(int k) { return std::string(kTextHost) + "twolayer-text-tilt-" + std::to_string(k) + ".jpg"; }
inline std::string Plain(const std::string& secure) { return "http://" + secure.substr(8); }
inline std::string PosterBack(int k) {
    return std::string(kPosterHost) + "twolayer-poster-back-" + std::to_string(k) + (k <= 3 ? ".jpg" : ".png");
}
inline std::string PosterTop(int k) { return std::string(kPosterHost) + "twolayer-poster-over-" + std::to_string(k) + ".png"; }
inline std::string PosterArrow(const char* side) {
    return std::string(kPosterHost) + "twolayer-poster-arrow-" + side + ".png";
}

// The text carousel's form once a window has opened (the first big picture as opening wrote
// it, the other pictures with the plain scheme).
struct TextForm : MapForm {
    TextForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "600"}, {"编辑框3", ""},
                  {"编辑框23", "#000000"}, {"编辑框24", "#363636"}, {"编辑框25", "#ffffff"}, {"编辑框26", "#ff0000"}};
        for (int k = 1; k <= 3; ++k) {
            fields[N("编辑框", 2 + 3 * k)] = k == 1 ? TextBig(1) : Plain(TextBig(k));
            fields[N("编辑框", 3 + 3 * k)] = Plain(TextSmall(k));
            fields[N("编辑框", 4 + 3 * k)] = kShop;
            fields[N("编辑框", 11 + 3 * k)] = "DESIGN BY";
            fields[N("编辑框", 12 + 3 * k)] = "点击这里";
            fields[N("编辑框", 13 + 3 * k)] = kDescription;
        }
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 1}, {"组合框4", 3}, {"组合框5", 0}, {"组合框6", 3}};
    }
    Text Generate(StoreEdition edition = StoreEdition::Pro) const {
        const bool vertical = Values().currentItem(T("组合框3")) == 0;
        return ApplyLiteralMap(TwoLayerTextTemplate(edition, vertical), TwoLayerTextLiteralMap(vertical), Values());
    }
};

// The poster carousel's form once a window has opened.
struct PosterForm : MapForm {
    PosterForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "695"}, {"编辑框3", ""}, {"编辑框5", PosterArrow("left")},
                  {"编辑框6", PosterArrow("right")}, {"编辑框7", "#ffffff"}, {"编辑框8", "#000000"}};
        for (int k = 1; k <= 6; ++k) {
            fields[N("编辑框", 6 + 3 * k)] = PosterBack(k);
            fields[N("编辑框", 7 + 3 * k)] = PosterTop(k);
            fields[N("编辑框", 8 + 3 * k)] = kShop;
        }
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 0}, {"组合框4", 3},  {"组合框5", 4}, {"组合框6", 1},
                  {"组合框7", 3}, {"组合框8", 0}, {"组合框9", 0}, {"组合框10", 2}, {"组合框11", 0}};
    }
    Text Generate(StoreEdition edition = StoreEdition::Pro) const {
        const int slides = Values().currentItem(T("组合框5")) + 2;
        return ApplyLiteralMap(TwoLayerPosterTemplate(edition, slides), TwoLayerPosterLiteralMap(slides), Values());
    }
};

inline Text Golden(const std::string& name) { return test::GoldenNextTo(__FILE__, name); }

// The polling timers in the order the windows write them: the picks, then the load.
inline std::vector<std::string> TextTimers() {
    std::vector<std::string> t;
    for (int n = 2; n <= 10; ++n) t.push_back(N("时钟", n));
    t.push_back("时钟16");
    return t;
}
inline std::vector<std::string> PosterTimers() {
    std::vector<std::string> t;
    for (int n = 2; n <= 22; ++n) t.push_back(N("时钟", n));
    return t;
}

// One case of a generation table: fields and combos away from the opened form, and how often
// the code of every edition then holds each text (`sought` may adjust a text to the edition).
struct GenerationCase {
    const char* name;
    std::map<std::string, std::string> fields;
    std::map<std::string, int> combos;
    std::vector<std::pair<std::string, int>> counts;
};
template <class Form>
void CheckCases(std::span<const GenerationCase> cases,
                const std::function<std::string(const std::string&, StoreEdition)>& sought =
                    [](const std::string& text, StoreEdition) { return text; }) {
    for (const GenerationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Form form;
        for (const auto& [k, v] : c.fields) form.fields[k] = v;
        for (const auto& [k, v] : c.combos) form.combos[k] = v;
        for (StoreEdition e : kEditions) {
            const Text code = form.Generate(e);
            for (const auto& [text, n] : c.counts) EXPECT_EQ(Count(code, T(sought(text, e))), n) << sought(text, e);
        }
    }
}

// A window test with its own picture server ("/first.bmp", "/second.bmp") and the window's
// polling timers.
class TwoLayerWindowTest : public test::GeneratorWindowTestBase {
protected:
    TwoLayerWindowTest(std::vector<std::string> timers, std::pair<int, int> first, std::pair<int, int> second)
        : timers_(std::move(timers)), first_(first), second_(second) {
        SetTwoLayerOpeningPicturesForTests(Text());
        RegisterEngineWindows();
        RegisterTwoLayerCarouselWindows();
    }
    ~TwoLayerWindowTest() override { SetTwoLayerOpeningPicturesForTests(std::nullopt); }
    void SetUp() override {
        server.Reply("/first.bmp", 200, BmpHeader(first_.first, first_.second), "image/bmp");
        server.Reply("/second.bmp", 200, BmpHeader(second_.first, second_.second), "image/bmp");
        ASSERT_TRUE(server.Start());
    }
    std::vector<int> Periods(const ui::WindowRef& w) const { return test::PeriodsOf(w, timers_); }
    std::vector<int> OnlyRunning(const std::string& timer, int period) const {
        return test::OnlyRunningOf(timers_, timer, period);
    }
    std::vector<int> Stopped() const { return std::vector<int>(timers_.size(), 0); }
    // A window as it opens with "/second.bmp" as its opening picture: its title, the picture in
    // `probed`, its size in the size fields and the picture box, the form's other defaults and
    // combo items, no poll running, the gap timer running and the custom gap value hidden.
    void ExpectOpened(const ui::WindowRef& w, const MapForm& form, const char* title, const std::string& probed) {
        EXPECT_EQ(w.Self().Text(), T(title));
        EXPECT_EQ(d.Field(w[probed]), T(server.Url("/second.bmp")));
        EXPECT_EQ(d.Field(w["编辑框1"]), ValueToText(second_.first));
        EXPECT_EQ(d.Field(w["编辑框2"]), ValueToText(second_.second));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(second_.first, second_.second));
        for (const auto& [f, text] : form.fields) {
            if (f != "编辑框1" && f != "编辑框2" && f != probed) {
                EXPECT_EQ(d.Field(w[f]), T(text)) << f;
            }
        }
        for (const auto& [combo, item] : form.combos) EXPECT_EQ(w[combo].CurrentItem(), item) << combo;
        EXPECT_EQ(Periods(w), Stopped());
        EXPECT_EQ(w["时钟1"].Period(), 1);
        d.Advance(1);
        EXPECT_FALSE(w["编辑框3"].Visible());
    }
    // Ctrl+A (Ctrl alone) and a double-click in each field "编辑框<n>" of `fields`, while the pick
    // timer `running` of field "编辑框<picked>" runs: both do nothing in the fields `inert`
    // names; elsewhere Ctrl+A selects all and a double-click empties the field, stopping the
    // pick once its own field is emptied.
    void ExpectGestures(const ui::WindowRef& w, const std::vector<int>& fields, const std::function<bool(int)>& inert,
                        const std::string& running, int picked) {
        for (int n : fields) {
            const std::string f = "编辑框" + std::to_string(n);
            SCOPED_TRACE(f);
            w[f].SetText(T("abc"));
            w[f].SetSelectionLength(0);
            ASSERT_TRUE(d.PressKey(w[f], 65, 3));  // Ctrl+Shift+A
            ASSERT_TRUE(d.PressKey(w[f], 65, 5));  // Ctrl+Alt+A
            EXPECT_EQ(w[f].SelectionLength(), 0);
            ASSERT_TRUE(d.PressKey(w[f], 65, 1));
            EXPECT_EQ(w[f].SelectionLength() != 0, !inert(n));
            ASSERT_TRUE(d.DoubleClick(w[f]));
            EXPECT_EQ(d.Field(w[f]), inert(n) ? T("abc") : Text());
            EXPECT_EQ(w[running].Period(), n >= picked ? 0 : 300);
        }
    }
    // The custom gap value shows only under "自定义" and hints on a press; the tutorial opens
    // its page on the maker's site.
    void ExpectGapFieldAndTutorial(const ui::WindowRef& w, const std::string& tutorialPath) {
        SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
        ASSERT_TRUE(d.Choose(w["组合框2"], 3));
        d.Advance(1);
        EXPECT_TRUE(w["编辑框3"].Visible());
        ASSERT_TRUE(d.Click(w["编辑框3"]));
        ASSERT_FALSE(d.backend().balloons().empty());
        EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
        for (int item : {0, 1, 2}) {
            ASSERT_TRUE(d.Choose(w["组合框2"], item));
            d.Advance(1);
            EXPECT_FALSE(w["编辑框3"].Visible());
        }
        ASSERT_TRUE(d.Click(w["按钮3"]));
        ASSERT_FALSE(d.OpenedUrls().empty());
        EXPECT_EQ(d.OpenedUrls().back(), "https://forum.example.com" + tutorialPath);
    }

    test::LoopbackServer server;

private:
    std::vector<std::string> timers_;
    std::pair<int, int> first_, second_;
};

}  // namespace vornel::twolayertest
