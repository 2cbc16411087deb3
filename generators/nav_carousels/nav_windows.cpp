// The nine navigation carousel windows on the generator engine.
#include "generators/nav_carousels/nav_windows.h"

#include <nlohmann/json.hpp>
#include "engine/standard_form.h"
#include "generators/nav_carousels/sample_table.h"

namespace vornel::nav {
namespace {

// The two flags are set window by window and follow neither family nor edition: the basic bar
// window has both, the other two bar windows none, the professional number window just one.
// NavCarouselProfile reads them when it fills the double-click list. The table has static storage,
// so the span and pointers handed out below stay valid.
const NavWindowInfo kWindows[] = {
    {"DotCarouselPro", NavFamily::Dot, StoreEdition::Pro, true, true},
    {"DotCarouselBasic", NavFamily::Dot, StoreEdition::Basic, true, true},
    {"DotCarouselTmall", NavFamily::Dot, StoreEdition::Tmall, true, true},
    {"BarCarouselPro", NavFamily::Bar, StoreEdition::Pro, false, false},
    {"BarCarouselBasic", NavFamily::Bar, StoreEdition::Basic, true, true},
    {"BarCarouselTmall", NavFamily::Bar, StoreEdition::Tmall, false, false},
    {"NumberCarouselPro", NavFamily::Number, StoreEdition::Pro, true, false},
    {"NumberCarouselBasic", NavFamily::Number, StoreEdition::Basic, false, false},
    {"NumberCarouselTmall", NavFamily::Number, StoreEdition::Tmall, false, false},
};

// The left edges of the link label and the link field in the number family's rows.
constexpr int kNumberLinkLabelLeft = 276;
constexpr int kNumberLinkFieldLeft = 319;

// The tests' stand-in for the opening picture of every family.
constexpr const char* kOpeningSample = "nav_carousels.opening";

// What the window's family and edition change in the common form.
FormOverlay WindowOverlay(const NavWindowInfo& window) {
    FormOverlay overlay;
    overlay.title = NavWindowTitle(window.family);
    overlay.patches.push_back({nav::kTab, "pages", nlohmann::json::array({NavPageCaption(window.family).ToUtf8()})});
    // Picture 1 stays empty: opening writes it, which starts its probe.
    const NavFormSamples& samples = FormSamples(window.family);
    // Slide k sits at index k - 1; the size test keeps a shorter sample list from being read past
    // its end. Patch values are JSON, hence the conversion to UTF-8.
    for (int k = 2; k <= nav::kMaxSlides && k <= static_cast<int>(samples.pictures.size()); ++k)
        overlay.patches.push_back({NavPictureField(k), "text", samples.pictures[k - 1].ToUtf8()});
    // Unlike the pictures, the links start at row 1, since the opening write touches only the
    // first picture field.
    for (int k = 1; k <= nav::kMaxSlides; ++k)
        overlay.patches.push_back({NavLinkField(k), "text", samples.shopAddress.ToUtf8()});
    // The dot and bar families keep the left edges of the common form; here the label and field of
    // all six rows move together, 43 units apart.
    if (window.family == NavFamily::Number) {
        for (int k = 1; k <= nav::kMaxSlides; ++k) {
            overlay.patches.push_back({NavLinkLabel(k), "left", kNumberLinkLabelLeft});
            overlay.patches.push_back({NavLinkField(k), "left", kNumberLinkFieldLeft});
        }
    }
    return overlay;
}

}  // namespace

// These six give the control numbers of row k, each pair interleaved: row 3 has picture button 13
// and link button 14, timers 6 and 7, labels 20 and 21. They must agree with the names in the
// common form, and no range is checked.
std::string NavPictureButton(int slide) { return Numbered("按钮", 7 + 2 * slide); }
std::string NavLinkButton(int slide) { return Numbered("按钮", 8 + 2 * slide); }
std::string NavPictureTimer(int slide) { return Numbered("时钟", 2 * slide); }
std::string NavLinkTimer(int slide) { return Numbered("时钟", 2 * slide + 1); }
std::string NavPictureLabel(int slide) { return Numbered("透明标签", 14 + 2 * slide); }
std::string NavLinkLabel(int slide) { return Numbered("透明标签", 15 + 2 * slide); }

std::span<const NavWindowInfo> NavCarouselWindows() { return kWindows; }

// Exact, case-sensitive match; an unknown identifier gives a null pointer, which the caller has to
// test.
const NavWindowInfo* FindNavCarouselWindow(std::string_view id) {
    for (const NavWindowInfo& w : kWindows)
        if (id == w.id) return &w;
    return nullptr;
}

Text NavWindowTitle(NavFamily family) { return T("【Vornel】") + NavPageCaption(family) + T("代码生成"); }

// Dot leaves the switch and shares the final return, so a value outside the enum also gets the dot
// caption. The window title and the save stem are built from this text, so changing a caption
// changes both.
Text NavPageCaption(NavFamily family) {
    switch (family) {
        case NavFamily::Bar: return T("长方形轮播");
        case NavFamily::Number: return T("数字轮播");
        case NavFamily::Dot: break;
    }
    return T("圆点轮播");
}

Text NavTutorialPath(NavFamily family) {
    switch (family) {
        case NavFamily::Bar: return T("/thread-36-1-2.html");
        case NavFamily::Number: return T("/thread-37-1-2.html");
        case NavFamily::Dot: break;
    }
    return T("/thread-35-1-1.html");
}

// Depends on the family alone: the professional, basic and Tmall windows of one family get the
// same stem.
Text NavSaveStem(NavFamily family) { return NavPageCaption(family) + T("软件数据"); }

// Builds a fresh profile on each call. The custom gap and the two colour fields are left out of
// the save and clear lists, though they have their own entries further down.
std::shared_ptr<const GeneratorProfile> NavCarouselProfile(const NavWindowInfo& window) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = window.edition;

    // Width, height, then picture and link of each row: the save order and the clear order.
    std::vector<std::string> fields = {nav::kWidthField, nav::kHeightField};
    for (int k = 1; k <= nav::kMaxSlides; ++k) {
        fields.push_back(NavPictureField(k));
        fields.push_back(NavLinkField(k));
    }

    GeneratorMode mode = StandardMode(kPreviewSecondOutput, nav::kSettingsLoadTimer);
    mode.templateCombo = nav::kSlideCountCombo;
    // Boxes are added in the order of the combo's items, the same order in which NavLiteralMaps
    // returns its maps. Item 2 ("4张") thus means box "编辑框22", template N = 4 and the map at index
    // 2; reordering one list alone would pair a template with steps for another slide count.
    for (int n = nav::kMinSlides; n <= nav::kMaxSlides; ++n) {
        mode.templateBoxes.push_back(NavTemplateBox(n));
        mode.templateResources[NavTemplateBox(n)] = NavTemplateResource(window.family, window.edition, n);
    }
    mode.stepsByTemplate = NavLiteralMaps(window.family, window.edition);
    mode.saveStem = NavSaveStem(window.family);
    mode.saveFields = fields;
    mode.clearFields = fields;
    mode.clearDeletesImagePickFile = true;
    // The mode is copied here, so it has to be complete by now; later changes to the local
    // variable would not reach the profile.
    p->modes = {mode};

    // Picture then link of each row: the polling timers in the order "时钟2".."时钟13".
    for (int k = 1; k <= nav::kMaxSlides; ++k) {
        // The image pick names its target field directly, while the item pick leaves that name
        // empty and sends only the item's link to the row's link field.
        p->picks.push_back(PickButton{NavPictureButton(k), PickKind::Image, NavPictureTimer(k), NavPictureField(k), {}});
        p->picks.push_back(
            PickButton{NavLinkButton(k), PickKind::Item, NavLinkTimer(k), "", {ItemLine{kItemLink, NavLinkField(k)}}});
    }

    // Only width, height and custom gap depend on the window's flags; the picture and link fields
    // join the double-click list in all nine windows.
    if (window.doubleClickEmptiesSize) {
        p->doubleClickFields.push_back(nav::kWidthField);
        p->doubleClickFields.push_back(nav::kHeightField);
    }
    if (window.doubleClickEmptiesCustomGap) p->doubleClickFields.push_back(nav::kCustomGapField);
    // This assignment replaces the whole list, so it has to stay ahead of the loop that appends
    // the row fields.
    p->selectAllFields = {nav::kWidthField, nav::kHeightField, nav::kCustomGapField};
    for (int k = 1; k <= nav::kMaxSlides; ++k) {
        p->doubleClickFields.push_back(NavPictureField(k));
        p->doubleClickFields.push_back(NavLinkField(k));
        p->selectAllFields.push_back(NavPictureField(k));
        p->selectAllFields.push_back(NavLinkField(k));
    }

    p->colors = {ColorPair{nav::kTurnColorPicker, nav::kTurnColorField},
                 ColorPair{nav::kNavColorPicker, nav::kNavColorField}};
    p->gaps = {StandardGap()};
    // Only the first picture is probed; changing pictures 2 to 6 starts no size probe from this
    // list.
    p->probes = {StandardSizeProbe(NavPictureField(1))};
    // Opening writes the first sample picture, whose probe fills the size and the picture box.
    const NavFormSamples& samples = FormSamples(window.family);
    // The emptiness test comes before front(), which is undefined on an empty vector.
    // NavOpeningPicture repeats this write with the same field, text and sample key, so the two
    // have to change together.
    p->createdWrites = {CreatedWrite{NavPictureField(1), samples.pictures.empty() ? Text() : samples.pictures.front(),
                                     kOpeningSample}};
    // The slide count shows rows 1..n: labels, fields and buttons of each row.
    CountRows rows{nav::kSlideCountCombo, nav::kMinSlides, {}};
    // The six controls of a row form one group, at index k - 1. With kMinSlides as the base, combo
    // item 1 ("3张") stands for rows 1 to 3.
    for (int k = 1; k <= nav::kMaxSlides; ++k)
        rows.rows.push_back({NavPictureLabel(k), NavLinkLabel(k), NavPictureField(k), NavLinkField(k),
                             NavPictureButton(k), NavLinkButton(k)});
    p->countRows = {std::move(rows)};
    p->tutorialPath = NavTutorialPath(window.family);
    p->generateStopsTimers = true;
    return p;
}

// The inner lambda captures the window entry by copy, so the profile can be built later, after the
// parameter is gone. The overlay, by contrast, is computed at once for every window.
GeneratorFamily NavCarouselFamily() {
    return AssembleFamily(
        "nav_carousels", kNavCarouselForm, kWindows,
        [](const NavWindowInfo& w) { return FamilyWindow{w.id, [=] { return NavCarouselProfile(w); }, WindowOverlay(w), ""}; }, {},
        nav::samples::kAllPictures);
}

std::string NavWindowFormName(const NavWindowInfo& window) { return std::string(kNavCarouselForm) + "/" + window.id; }

// Assembles the whole family again on each call and picks the window by identifier. When none
// matches, the form is reset to an empty one, so the caller's earlier content is lost along with
// the false result.
bool NavWindowForm(const NavWindowInfo& window, ui::Form& form) {
    const GeneratorFamily family = NavCarouselFamily();
    for (const FamilyWindow& w : family.windows)
        if (w.id == window.id) return FamilyWindowForm(family, w, form);
    form = ui::Form{};
    return false;
}

Text NavOpeningPicture(NavFamily family) {
    const NavFormSamples& samples = FormSamples(family);
    return CreatedWriteText(
        CreatedWrite{NavPictureField(1), samples.pictures.empty() ? Text() : samples.pictures.front(), kOpeningSample});
}

// The key is shared by the three families, so one call affects the opening picture of all nine
// windows.
void SetNavOpeningPictureForTests(std::optional<Text> address) { SetSampleForTests(kOpeningSample, std::move(address)); }

}  // namespace vornel::nav

namespace vornel {
void RegisterNavCarouselWindows() { RegisterFamily(nav::NavCarouselFamily()); }
}  // namespace vornel
