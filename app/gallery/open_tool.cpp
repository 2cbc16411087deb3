// Tool button clicks.
#include "app/gallery/open_tool.h"

#include "engine/addresses.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel::gallery {

ui::WindowRef OpenTool(const CatalogueButton& button, const ui::WindowRef& owner) {
    switch (button.action) {
        case Action::Window: {
            // Loading the splash plays its reveal, during which further clicks may run inside
            // this one. Every click loads the one splash (or brings it forward) and closes
            // whatever splash is loaded when its tool is open, so no splash outlives the
            // clicks and every tool asked for opens.
            ui::LoadWindow(kLoadingSplash, false);
            ui::WindowRef tool = ui::LoadWindow(button.target, false);
            ui::UnloadWindow(kLoadingSplash);
            return tool;
        }
        case Action::WebPage:
            OpenMakerPage(owner, button.target);
            return {};
        case Action::None:
            break;
    }
    return {};
}

ui::WindowRef OpenTool(int number, const ui::WindowRef& owner) {
    const CatalogueButton* b = FindButton(number);
    return b ? OpenTool(*b, owner) : ui::WindowRef();
}

bool OpenMakerPage(const ui::WindowRef& owner, std::string_view path) {
    return OpenSettingAddress(owner, "MakerSiteAddress", T(path));
}

}  // namespace vornel::gallery
