#include "platform/skin/qt/qt_skin.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>

#include "platform/qt/qt_backend.h"

namespace vornel::skin {

namespace {

QColor ColourOf(std::uint32_t argb) { return QColor::fromRgba(argb); }

QFont FontOf(const SkinFont& font) {
    QStringList families;
    for (const std::string& family : font.families) families << QString::fromStdString(family);
    QFont f;
    if (!families.isEmpty()) f.setFamilies(families);
    if (font.pixelSize > 0) f.setPixelSize(font.pixelSize);
    if (font.weight >= 100 && font.weight <= 900) f.setWeight(static_cast<QFont::Weight>(font.weight));
    return f;
}

std::optional<QFont> OptionalFont(const AppliedSkin& skin, const std::string& role) {
    auto it = skin.fonts.find(role);
    if (it == skin.fonts.end()) return std::nullopt;
    return FontOf(it->second);
}

}  // namespace

qt::WindowStyle StyleFromSkin(const AppliedSkin& skin) {
    qt::WindowStyle style;
    auto colour = [&](const char* role) -> std::optional<QColor> {
        auto it = skin.palette.find(role);
        if (it == skin.palette.end()) return std::nullopt;
        return ColourOf(it->second);
    };
    // The button and window colours give the shades (light, mid, dark, shadow) the style
    // draws bevels with; the named roles follow.
    const std::optional<QColor> button = colour("button"), window = colour("window");
    QPalette pal = button && window ? QPalette(*button, *window) : QPalette();
    static const std::pair<const char*, QPalette::ColorRole> kRoles[] = {
        {"window", QPalette::Window},         {"windowText", QPalette::WindowText},
        {"base", QPalette::Base},             {"alternateBase", QPalette::AlternateBase},
        {"text", QPalette::Text},             {"button", QPalette::Button},
        {"buttonText", QPalette::ButtonText}, {"highlight", QPalette::Highlight},
        {"highlightedText", QPalette::HighlightedText}, {"link", QPalette::Link},
    };
    for (const auto& [name, role] : kRoles)
        if (std::optional<QColor> c = colour(name)) pal.setColor(role, *c);
    if (std::optional<QColor> disabled = colour("disabledText"))
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(QPalette::Disabled, role, *disabled);
    style.palette = pal;

    if (std::optional<QFont> f = OptionalFont(skin, "default")) style.font = *f;
    style.buttonFont = OptionalFont(skin, "button");
    style.editFont = OptionalFont(skin, "edit");
    style.captionFont = OptionalFont(skin, "caption");

    style.caption = ColourOf(skin.frame.caption);
    style.captionText = ColourOf(skin.frame.captionText);
    style.border = ColourOf(skin.frame.border);
    style.borderWidth = skin.frame.borderWidth;
    style.radius = skin.frame.radius;

    if (auto it = skin.pictures.find("background"); it != skin.pictures.end())
        style.background = QImage::fromData(reinterpret_cast<const uchar*>(it->second.data()),
                                            static_cast<int>(it->second.size()));
    return style;
}

void InstallQtSkinApplier() {
    SetSkinApplier([](const AppliedSkin& skin) {
        qt::QtBackend* backend = qt::QtBackend::Current();
        if (!backend) return false;
        backend->SetWindowStyle(std::make_shared<const qt::WindowStyle>(StyleFromSkin(skin)));
        return true;
    });
}

}  // namespace vornel::skin
