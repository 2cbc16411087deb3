// The program-wide registration of the stand-in windows, once before the tests run.
#include "gallery_test_support.h"

namespace vornel::test {

std::vector<std::string>& PlaceholdersRegistered() {
    static std::vector<std::string> ids;
    return ids;
}

namespace {

class GalleryEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        RegisterBound(kRealTool, std::string(gallery::kPlaceholderForm), [](BoundHandler& h) {
            h.OnWindow(ui::Ev::Created, [&h] { h.window().Self().SetText(RealToolTitle()); });
        });
        PlaceholdersRegistered() = gallery::RegisterPlaceholderWindows({kLeftOutTool});
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new GalleryEnvironment);

}  // namespace
}  // namespace vornel::test
