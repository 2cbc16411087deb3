// The running-image poster's three windows, all the engine's but for two maps of the family's
// own: the fireworks rule and the band directions.
//
// Form RunningImagePoster: size fields "编辑框1"/"编辑框2" (written by the probe of "编辑框4"),
// link target "组合框1", gap "组合框2" with "编辑框3"; "背景海报：" "编辑框4" ("按钮4", "时钟2"),
// "跳转地址：" "编辑框5" ("按钮5", "时钟3"), "是否放烟花：" "组合框3"; band k (1..3): picture
// "编辑框(4k+2)", link "编辑框(4k+3)", top "编辑框(4k+4)", direction "组合框(k+3)", speed
// "编辑框(4k+5)"; template "编辑框20". The output buttons: "按钮1" generate, "按钮2" preview,
// "按钮3" tutorial, "按钮13" save, "按钮14" load, "按钮7" clear.
#include <cctype>
#include <string>
#include <utility>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/showcase_posters/sample_table.h"
#include "generators/showcase_posters/showcase_posters.h"
#include "platform/sys/sys.h"

namespace vornel::showcase {
namespace {

// The profile ties this box to the edition's template resource. It therefore stays out of the save
// and clear lists, which stop at "编辑框17".
constexpr const char* kTemplateBox = "编辑框20";
constexpr const char* kPosterField = "编辑框4";
constexpr const char* kPosterLinkField = "编辑框5";
constexpr const char* kFireworksCombo = "组合框3";
// OpeningWrite and SetRunningOpeningPictureForTests share this key; with two different keys a
// test's address would not reach the opening write.
constexpr const char* kSampleKey = "running_poster.poster";
// Positional, in the order generate, preview, tutorial, save, load, clear. The pick buttons in
// RunningProfile use the numbers left between these: 4 to 6 and 8 to 12.
constexpr OutputButtons kOutput{"按钮1", "按钮2", "按钮3", "按钮13", "按钮14", "按钮7"};

std::string N(const char* stem, int n) { return stem + std::to_string(n); }
// Each band takes four consecutive edit boxes, so band 1 has 6 to 9 and band 3 has 14 to 17. The
// save and clear loops in RunningProfile count on this unbroken run; another band or field per
// band means changing their upper bound too.
std::string BandPicture(int k) { return N("编辑框", 4 * k + 2); }
std::string BandLink(int k) { return N("编辑框", 4 * k + 3); }
std::string BandTop(int k) { return N("编辑框", 4 * k + 4); }
std::string BandSpeed(int k) { return N("编辑框", 4 * k + 5); }
std::string BandDirection(int k) { return N("组合框", k + 3); }

constexpr const char* kTemplateFiles[] = {
    "templates/showcase_posters/running_pro.html",
    "templates/showcase_posters/running_tmall.html",
    "templates/showcase_posters/running_basic.html",
};

// The query value of the player: the movie's address, every byte but letters, digits and
// "-._~" percent-encoded.
std::string PercentEncoded(const std::string& s) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type is needed: std::isalnum is undefined for negative values other than EOF,
    // and a negative c >> 4 would index before the start of hex.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Builds both the text to find in the template and the text to put there, so the two differ only
// in their hosts. A layer other than 1 or 2 gives an empty text, which also keeps the index below
// in range.
Text FireworksAt(const std::string& playerHost, const std::string& movieHost, int layer) {
    if (layer != 1 && layer != 2) return Text();
    // The two movies lie in the same folder of the movie host.
    const std::string movie = "https://" + movieHost + "/tfscom/" + samples::kFireworksMovies[layer - 1];
    // Only the movie's address is encoded, because it is a query value inside the player's
    // address; left plain, its own reserved characters could be read as part of the outer address.
    return T("https://" + playerHost + "/https/playercase0.0.1.swf?playerurl=" + PercentEncoded(movie));
}

// "是否放烟花：": "是" keeps both layers' movies (the settings' hosts), "否" empties each
// movie address, the first before the second.
GenerationStep FireworksStep(int layer) {
    // The search text uses the sample table's hosts, since that is what the template holds. The
    // layer is captured by value because the step outlives this call.
    return ComputedStep{TemplateFireworksAddress(layer),
                        [layer](const FormValues& form) {
                            // Only item 1 ("否") empties the address; item 0, or no selection,
                            // keeps the movie. The settings are read when the value is computed,
                            // not when the map is built.
                            return form.currentItem(T(kFireworksCombo)) == 1 ? Text() : FireworksAddress(layer);
                        },
                        {T(kFireworksCombo)}};
}

// "方向设置：": "从左到右" runs the band to the right, "从右到左" to the left.
OptionMap DirectionMap() {
    // Items and words pair by position, so a new direction has to be added at the same index in
    // both lists.
    OptionMap map;
    map.label = T("方向设置：");
    map.items = {T("从左到右"), T("从右到左")};
    map.words = {T("right"), T("left")};
    return map;
}

CreatedWrite OpeningWrite() { return CreatedWrite{kPosterField, RunningSample().poster, kSampleKey}; }

// Fills the link fields and the band pictures. The poster's picture is not among the patches,
// because OpeningWrite supplies it.
FormOverlay WindowOverlay() {
    const RunningSamples& s = RunningSample();
    FormOverlay overlay;
    overlay.patches = {{kPosterLinkField, "text", s.shop.ToUtf8()}};
    for (int k = 1; k <= 3; ++k) {
        overlay.patches.push_back({BandPicture(k), "text", s.bands[k - 1].ToUtf8()});
        overlay.patches.push_back({BandLink(k), "text", s.shop.ToUtf8()});
    }
    return overlay;
}

}  // namespace

// Built once, on the first call, and kept for the life of the program, so callers may hold the
// reference. The loops over bands read indexes 0 to 2, so kRunningBands needs at least three
// entries.
const RunningSamples& RunningSample() {
    static const RunningSamples samples = [] {
        RunningSamples s;
        s.poster = T(samples::kRunningPoster.address);
        for (const SamplePicture& band : samples::kRunningBands) s.bands.push_back(T(band.address));
        s.shop = T(samples::kShop);
        return s;
    }();
    return samples;
}

// Each host falls back on its own. With both settings empty the result equals
// TemplateFireworksAddress, and the fireworks step for "是" replaces the address with itself.
Text FireworksAddress(int layer) {
    const std::string player = GetSetting("FireworksPlayerHost").ToUtf8();
    const std::string movie = GetSetting("FireworksMovieHost").ToUtf8();
    return FireworksAt(player.empty() ? samples::kFireworksPlayerHost : player,
                       movie.empty() ? samples::kFireworksMovieHost : movie, layer);
}

Text TemplateFireworksAddress(int layer) {
    return FireworksAt(samples::kFireworksPlayerHost, samples::kFireworksMovieHost, layer);
}

std::string RunningWindowId(StoreEdition edition) {
    constexpr EditionNames kWindows{"RunningImagePosterPro", "RunningImagePosterTmall", "RunningImagePosterBasic"};
    return kWindows.Of(edition);
}

std::string RunningTemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles, EditionTemplateName("templates/showcase_posters/running_", edition, ".html"));
}

Text RunningTemplate(StoreEdition edition) { return EmbeddedTemplate(RunningTemplateResource(edition)); }

LiteralMap RunningLiteralMap() {
    const RunningSamples& s = RunningSample();
    // The order is part of the result, as each step also sees what earlier ones wrote. With width
    // "1565" and height "600", "1920" first becomes "1565", then the "565" inside it is replaced
    // and the width ends as "1600".
    LiteralMap steps{FieldStep{T("1920"), T(kStandardWidthField)}, FieldStep{T("565"), T(kStandardHeightField)},
                     FieldStep{s.poster, T(kPosterField)}, FieldStep{T("tzdz1"), T(kPosterLinkField)}};
    for (int k = 1; k <= 3; ++k) {
        // The number ends each placeholder, which is unambiguous only for single digits: with ten
        // bands, "ljdz1" would also match the start of "ljdz10".
        const Text n = ValueToText(k);
        steps.push_back(FieldStep{s.bands[k - 1], T(BandPicture(k))});
        steps.push_back(FieldStep{T("ljdz") + n, T(BandLink(k))});
        steps.push_back(FieldStep{T("距顶距离") + n, T(BandTop(k))});
        steps.push_back(FieldStep{T("奔跑速度") + n, T(BandSpeed(k))});
    }
    steps.push_back(OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(
        GapStep{T(kStandardGapCombo), T(kStandardHeightField), T(kStandardCustomGapField), T("top:0px"), T("top:0px")});
    steps.push_back(FireworksStep(1));
    steps.push_back(FireworksStep(2));
    // The directions come last and have placeholders of their own, "方向设置1" to "方向设置3", so each
    // band turns independently.
    for (int k = 1; k <= 3; ++k)
        steps.push_back(
            OptionStep{T(BandDirection(k)), DirectionMap(), OptionTarget::Placeholder(T("方向设置") + ValueToText(k))});
    return steps;
}

std::shared_ptr<const GeneratorProfile> RunningProfile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    GeneratorMode mode = StandardMode(kOutput, "时钟16");
    mode.templateBox = kTemplateBox;
    mode.templateResources = {{kTemplateBox, RunningTemplateResource(edition)}};
    mode.steps = RunningLiteralMap();
    mode.saveStem = T("全屏奔跑图软件数据");
    // The size fields and 4 to 17 are saved. "编辑框3", the custom gap, is cleared but not saved.
    mode.saveFields = {kStandardWidthField, kStandardHeightField};
    for (int n = 4; n <= 17; ++n) mode.saveFields.push_back(N("编辑框", n));
    for (int n = 1; n <= 17; ++n) mode.clearFields.push_back(N("编辑框", n));
    // This copies the mode, so a later change to the local one would not reach the profile; below
    // it is only read.
    p->modes = {mode};

    p->picks = {PickButton{"按钮4", PickKind::Image, "时钟2", kPosterField, {}},
                PickButton{"按钮5", PickKind::Item, "时钟3", "", {ItemLine{kItemLink, kPosterLinkField}}}};
    // The button numbers follow no formula and are listed by band. The timers do: band k uses 2k+2
    // and 2k+3, so 4 to 9 follow the poster's 2 and 3.
    const char* pictureButtons[] = {"按钮6", "按钮11", "按钮12"};
    const char* linkButtons[] = {"按钮8", "按钮9", "按钮10"};
    for (int k = 1; k <= 3; ++k) {
        p->picks.push_back(
            PickButton{pictureButtons[k - 1], PickKind::Image, N("时钟", 2 * k + 2), BandPicture(k), {}});
        // An item pick leaves the direct field empty and names its target in an ItemLine, which
        // puts the item's link into the band's link field; an image pick names its field directly.
        p->picks.push_back(PickButton{
            linkButtons[k - 1], PickKind::Item, N("时钟", 2 * k + 3), "", {ItemLine{kItemLink, BandLink(k)}}});
    }
    p->doubleClickFields = mode.clearFields;
    p->selectAllFields = mode.clearFields;
    p->gaps = {StandardGap()};
    p->probes = {StandardSizeProbe(kPosterField)};
    p->createdWrites = {OpeningWrite()};
    p->tutorialPath = T("/thread-55-1-1.html");
    return p;
}

GeneratorFamily RunningFamily() {
    GeneratorFamily family =
        AssembleFamily("showcase_posters/running", "RunningImagePoster", kStoreEditions, [](StoreEdition e) {
            // The inner function copies the edition because it can be called after the outer one
            // has returned, when a reference would dangle. The overlay is built at once.
            return FamilyWindow{RunningWindowId(e), [=] { return RunningProfile(e); }, WindowOverlay(), ""};
        });
    family.samplePictures = samples::kAllPictures;
    return family;
}

// Changes only the opening write. RunningSample, and with it the literal the map searches for,
// keeps its own address.
void SetRunningOpeningPictureForTests(std::optional<Text> address) {
    SetSampleForTests(kSampleKey, std::move(address));
}

}  // namespace vornel::showcase

namespace vornel {

// One call registers both families; StageFamily is defined in the stage carousel's own source
// file.
void RegisterShowcasePosterWindows() {
    RegisterFamily(showcase::StageFamily());
    RegisterFamily(showcase::RunningFamily());
}

}  // namespace vornel
