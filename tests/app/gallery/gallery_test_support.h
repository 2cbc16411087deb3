// Shared pieces of the gallery's tests: the stand-ins registered once per test program (with
// one tool registered "elsewhere" beforehand and one left out on purpose), a splash that
// records its loads, and PNG header reading.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "platform/headless/driver.h"
#include "support/text_printer.h"

namespace vornel::test {

// A window handler whose bindings a test gives.
class BoundHandler : public ui::WindowHandler {
public:
    using Binder = std::function<void(BoundHandler&)>;
    explicit BoundHandler(Binder binder) : binder_(std::move(binder)) {}
    void Bind() override {
        if (binder_) binder_(*this);
    }
    using ui::WindowHandler::On;
    using ui::WindowHandler::OnWindow;
    using ui::WindowHandler::window;

private:
    Binder binder_;
};

inline void RegisterBound(const std::string& id, const std::string& form, BoundHandler::Binder binder) {
    ui::RegisterWindow(id, form, [binder] { return std::make_unique<BoundHandler>(binder); });
}

// Registered before the stand-ins: a tool window "implemented elsewhere".
inline constexpr const char* kRealTool = "SpotlightCarouselTmall";
inline const Text& RealToolTitle() {
    static const Text title = T("真的聚光轮播");
    return title;
}
// Named to RegisterPlaceholderWindows as implemented elsewhere, and registered by nobody.
inline constexpr const char* kLeftOutTool = "WaveCarouselTmall";

// What the program-wide registration gave.
std::vector<std::string>& PlaceholdersRegistered();

// A width and height from a PNG file's header; 0 x 0 for anything else.
struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const PictureSize& s) {
    return os << s.width << "x" << s.height;
}
inline PictureSize PngSize(const Bytes& b) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    if (b.size() < 24 || b.compare(0, 8, signature) != 0 || b.compare(12, 4, "IHDR") != 0) return {};
    auto be32 = [&](std::size_t at) {
        return static_cast<int>((std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
                                (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3])));
    };
    return {be32(16), be32(20)};
}

}  // namespace vornel::test
