// The gallery's controls as form data.
#include "app/gallery/gallery_form.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/gallery/catalogue.h"

namespace vornel::gallery {

namespace {

using nlohmann::json;

json Place(const ButtonPlace& p) { return json::array({p.left, p.top, p.width, p.height}); }

json Pictures(const std::string& normal, const std::string& hover, const std::string& pressed) {
    return {{"normal", normal}, {"hover", hover}, {"pressed", pressed}, {"disabled", pressed}};
}

json OnPage(json control, int page) {
    control["parent"] = std::string(kGalleryTab);
    control["page"] = page;
    return control;
}

}  // namespace

json GalleryFormControls() {
    json controls = json::array();
    for (const NavigationEntry& e : NavigationEntries())
        controls.push_back({{"kind", "PicBtn"},
                            {"name", std::string(e.name)},
                            {"place", Place(e.place)},
                            {"pictures", Pictures(NavigationPictureResource(e, PictureState::Normal),
                                                  NavigationPictureResource(e, PictureState::Hover),
                                                  NavigationPictureResource(e, PictureState::Pressed))}});
    for (const CategoryButton& c : CategoryButtons())
        controls.push_back({{"kind", "PicBtn"},
                            {"name", std::string(c.name)},
                            {"place", Place(c.place)},
                            {"pictures", Pictures(CategoryPictureResource(c.kind, PictureState::Normal),
                                                  CategoryPictureResource(c.kind, PictureState::Hover),
                                                  CategoryPictureResource(c.kind, PictureState::Pressed))}});
    // The banner group; the banner covers the category strip whenever it is shown.
    controls.push_back({{"kind", "PicBox"},
                        {"name", std::string(kBanner)},
                        {"place", {147, 36, 756, 70}},
                        {"picture", std::string(kBannerPicture)}});
    controls.push_back({{"kind", "HtmlViewer"},
                        {"name", std::string(kBannerBrowser)},
                        {"parent", std::string(kBanner)},
                        {"place", {-4, -4, 805, 112}}});
    controls.push_back({{"kind", "Button"},
                        {"name", std::string(kVideoParseButton)},
                        {"place", {158, 544, 128, 20}},
                        {"caption", "通用解析"}});
    controls.push_back({{"kind", "EditBox"},
                        {"name", std::string(kVideoParseField)},
                        {"place", {296, 544, 594, 20}}});

    json pages = json::array();
    for (int p = 0; p < kPageCount; ++p) pages.push_back(std::string(PageName(p)));
    controls.push_back({{"kind", "Tab"},
                        {"name", std::string(kGalleryTab)},
                        {"place", {158, 102, 746, 464}},
                        {"pages", pages},
                        {"headers", false},
                        {"current", kHomePage}});
    controls.push_back(OnPage({{"kind", "HtmlViewer"}, {"name", std::string(kHomeBrowser)}, {"place", {-2, 7, 780, 432}}},
                              kHomePage));
    controls.push_back(OnPage({{"kind", "PicBox"},
                               {"name", std::string(kHomePictureBox)},
                               {"place", {0, 7, 744, 432}},
                               {"picture", std::string(kHomePicture)}},
                              kHomePage));
    controls.push_back(OnPage({{"kind", "HtmlViewer"},
                               {"name", std::string(kNavigationBrowser)},
                               {"place", {0, 0, 746, 464}},
                               {"visible", false}},
                              kNavigationPage));
    for (const CatalogueButton& b : Catalogue()) {
        controls.push_back(OnPage({{"kind", "PicBtn"},
                                   {"name", b.ButtonName()},
                                   {"place", Place(ToolButtonPlace(b.place))},
                                   {"pictures", {{"normal", ToolIconResource(b.caption)}}}},
                                  b.page));
        controls.push_back(OnPage({{"kind", "Label"},
                                   {"name", b.LabelName()},
                                   {"place", Place(ToolLabelPlace(b.place))},
                                   {"caption", std::string(b.caption)}},
                                  b.page));
    }
    return controls;
}

int MergeGalleryControls(json& form) {
    if (!form.is_object()) return 0;
    json& controls = form["controls"];
    if (controls.is_null()) controls = json::array();
    if (!controls.is_array()) return 0;
    static const std::string kNoName;
    auto nameOf = [](const json& c) -> const std::string& {
        if (!c.is_object()) return kNoName;
        const auto it = c.find("name");
        return it != c.end() && it->is_string() ? it->get_ref<const std::string&>() : kNoName;
    };
    std::set<std::string> existing;
    for (const json& c : controls) existing.insert(nameOf(c));
    json fragment = GalleryFormControls();
    // A missing control goes right before the next control of the gallery's order that the
    // form already has (before the first control of that name), so the gallery's stacking
    // holds (the category strip under the banner); with none after it, at the end. The
    // controls going before one control keep the gallery's order.
    std::vector<std::string> nextExisting(fragment.size());
    std::string next;
    for (std::size_t i = fragment.size(); i-- > 0;) {
        nextExisting[i] = next;
        const std::string& name = nameOf(fragment[i]);
        if (existing.count(name)) next = name;
    }
    std::map<std::string, std::vector<std::size_t>> before;  // by the form's control they go before
    std::vector<std::size_t> atEnd;
    int added = 0;
    for (std::size_t i = 0; i < fragment.size(); ++i) {
        if (!existing.insert(nameOf(fragment[i])).second) continue;
        (nextExisting[i].empty() ? atEnd : before[nextExisting[i]]).push_back(i);
        ++added;
    }
    if (added == 0) return 0;
    json merged = json::array();
    merged.get_ref<json::array_t&>().reserve(controls.size() + static_cast<std::size_t>(added));
    for (json& c : controls) {
        if (const auto it = before.find(nameOf(c)); it != before.end()) {
            for (std::size_t i : it->second) merged.push_back(std::move(fragment[i]));
            before.erase(it);  // only before the first control of that name
        }
        merged.push_back(std::move(c));
    }
    for (std::size_t i : atEnd) merged.push_back(std::move(fragment[i]));
    controls = std::move(merged);
    return added;
}

}  // namespace vornel::gallery
