// Stand-in tool windows.
#include "app/gallery/placeholder.h"

#include "app/gallery/catalogue.h"
#include "platform/ui/ui.h"

namespace vornel::gallery {

namespace {

class PlaceholderWindow : public ui::WindowHandler {
public:
    explicit PlaceholderWindow(Text title) : title_(std::move(title)) {}

    void Bind() override {
        // The form is shared; each window carries its own tool's title.
        Self().SetText(title_);
        On("按钮1", ui::Ev::Clicked, [this] { Close(); });
    }

private:
    Text title_;
};

}  // namespace

bool RegisterPlaceholderWindow(const std::string& id, const Text& title) {
    if (id.empty() || ui::IsWindowRegistered(id)) return false;
    ui::RegisterWindow(id, std::string(kPlaceholderForm),
                       [title] { return std::make_unique<PlaceholderWindow>(title); });
    return true;
}

std::vector<std::string> RegisterPlaceholderWindows(const std::set<std::string>& implementedElsewhere) {
    std::vector<std::string> registered;
    for (const ToolWindow& w : ToolWindows()) {
        std::string id(w.id);
        if (implementedElsewhere.count(id)) continue;
        if (RegisterPlaceholderWindow(id, w.Title())) registered.push_back(std::move(id));
    }
    return registered;
}

}  // namespace vornel::gallery
