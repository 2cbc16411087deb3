// Gallery clicks: pages, banner, category strip, marked pictures.
#include "app/gallery/gallery.h"

#include "app/gallery/open_tool.h"
#include "platform/ui/ui.h"

namespace vornel::gallery {

namespace {

Bytes KeptPicture(const std::string& resource) {
    const Bytes* bytes = ui::FindResource(resource);
    return bytes ? *bytes : Bytes();
}

void Restore(const ui::ControlRef& c, const std::string& normal, const std::string& hover,
             const std::string& pressed) {
    c.SetPicture(KeptPicture(normal), ui::Picture::Normal);
    c.SetPicture(KeptPicture(hover), ui::Picture::Hover);
    c.SetPicture(KeptPicture(pressed), ui::Picture::Pressed);
}

void ShowBannerGroup(const ui::WindowRef& w, bool shown) {
    for (std::string_view name : BannerGroup()) w[name].SetVisible(shown);
}

// Shows the four category buttons of `e` and hides the eight others.
void ShowCategoryStrip(const ui::WindowRef& w, PageEdition e) {
    for (const CategoryButton& c : CategoryButtons()) w[c.name].SetVisible(c.edition == e);
}

void MarkOnly(const ui::WindowRef& w, const NavigationEntry& entry) {
    MarkButton(w[entry.name]);
    for (const NavigationEntry& other : NavigationEntries())
        if (other.name != entry.name) RestoreNavigationEntry(w, other);
}

}  // namespace

void MarkButton(const ui::ControlRef& button) {
    button.SetPicture(button.PictureBytes(ui::Picture::Disabled), ui::Picture::Normal);
    button.SetPicture(button.PictureBytes(ui::Picture::Disabled), ui::Picture::Hover);
    button.SetPicture(button.PictureBytes(ui::Picture::Disabled), ui::Picture::Pressed);
}

void RestoreNavigationEntry(const ui::WindowRef& window, const NavigationEntry& entry) {
    Restore(window[entry.name], NavigationPictureResource(entry, PictureState::Normal),
            NavigationPictureResource(entry, PictureState::Hover),
            NavigationPictureResource(entry, PictureState::Pressed));
}

void RestoreCategoryButton(const ui::WindowRef& window, const CategoryButton& button) {
    Restore(window[button.name], CategoryPictureResource(button.kind, PictureState::Normal),
            CategoryPictureResource(button.kind, PictureState::Hover),
            CategoryPictureResource(button.kind, PictureState::Pressed));
}

void ClickNavigation(const ui::WindowRef& w, const NavigationEntry& entry) {
    ui::ControlRef tab = w[kGalleryTab];
    switch (entry.kind) {
        case NavigationKind::Edition:
            tab.SetCurrentPage(entry.page);
            ShowBannerGroup(w, false);
            ShowCategoryStrip(w, entry.edition);
            MarkOnly(w, entry);
            // The 特效 page is none of the category pages: no category is current.
            for (const CategoryButton& c : CategoryButtons())
                if (c.edition == entry.edition) RestoreCategoryButton(w, c);
            break;
        case NavigationKind::Home:
            tab.SetCurrentPage(kHomePage);
            ShowBannerGroup(w, true);
            MarkOnly(w, entry);
            w[entry.name].SetFocus();
            break;
        case NavigationKind::WebPage:
            ui::LoadWindow(kLoadingSplash, false);
            tab.SetCurrentPage(kHomePage);
            ShowBannerGroup(w, true);
            OpenMakerPage(w, entry.webPath);
            MarkOnly(w, entry);
            ui::UnloadWindow(kLoadingSplash);
            break;
    }
}

void ClickCategory(const ui::WindowRef& w, const CategoryButton& button) {
    w[kGalleryTab].SetCurrentPage(button.page);
    ShowCategoryStrip(w, button.edition);
    MarkButton(w[button.name]);
    for (const CategoryButton& c : CategoryButtons())
        if (c.edition == button.edition && c.name != button.name) RestoreCategoryButton(w, c);
}

bool HandleGalleryClick(const ui::WindowRef& window, std::string_view controlName) {
    if (const NavigationEntry* e = FindNavigationEntry(controlName)) {
        ClickNavigation(window, *e);
        return true;
    }
    if (const CategoryButton* c = FindCategoryButton(controlName)) {
        ClickCategory(window, *c);
        return true;
    }
    if (const CatalogueButton* b = FindButtonByName(controlName)) {
        if (b->action == Action::None) return false;
        OpenTool(*b, window);
        return true;
    }
    return false;
}

std::vector<std::string> GalleryClickControls() {
    std::vector<std::string> names;
    for (const NavigationEntry& e : NavigationEntries()) names.emplace_back(e.name);
    for (const CategoryButton& c : CategoryButtons()) names.emplace_back(c.name);
    for (const CatalogueButton& b : Catalogue())
        if (b.action != Action::None) names.push_back(b.ButtonName());
    return names;
}

}  // namespace vornel::gallery
