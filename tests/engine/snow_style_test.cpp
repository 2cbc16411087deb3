#include <gtest/gtest.h>

#include <fstream>

#include "engine/option_maps.h"
#include "support/temp_dir.h"

namespace vornel {
namespace {

// The movie paths of the eight styles, item 0 first.
const char* const kPaths[kSnowStyleCount] = {
    "/tfscom/T1lmk2Fk8bXXXtxVjX.swf", "/tfscom/T1svNgFBxdXXXtxVjX.swf", "/tfscom/T1wXoBFh0eXXXtxVjX.swf",
    "/tfscom/T1QuJEFvtXXXXtxVjX.swf", "/tfscom/T1R13qFcxcXXXtxVjX.swf", "/tfscom/T1colyFDhgXXXtxVjX.swf",
    "/tfscom/T16yTGFedeXXXtxVjX.swf", "/tfscom/T1elFJFBlEXXXtxVjX.swf"};
const char* const kHost = "https://img.alicdn.com";

class SnowStyleTest : public ::testing::Test {
protected:
    ~SnowStyleTest() override {
        for (int i = 1; i < kSnowStyleCount; ++i) SetSettingForTests(SnowStyleSetting(i), std::nullopt);
    }
    // Two overlays of a template, the movie in each.
    Text Code() const {
        return T("<embed src=\"") + SnowStyleTemplateMovie() + T("\"><embed src=\"") + SnowStyleTemplateMovie() +
               T("\">");
    }
    static Text Embeds(const Text& movie) {
        return T("<embed src=\"") + movie + T("\"><embed src=\"") + movie + T("\">");
    }
    test::TempDataDir dir_;
};

TEST_F(SnowStyleTest, ItemsAndBuiltInMovies) {
    const OptionMap map = SnowStyleMap();
    const char* items[] = {"小雪花", "大雪花", "飘元宝", "放烟花", "花瓣", "蝴蝶", "荧光", "萤火虫"};
    ASSERT_EQ(map.items.size(), static_cast<std::size_t>(kSnowStyleCount));
    for (int i = 0; i < kSnowStyleCount; ++i) EXPECT_EQ(map.items[i], T(items[i])) << i;
    EXPECT_EQ(map.label, T("雪花样式："));
    EXPECT_EQ(map.defaultItem, 0);
    EXPECT_EQ(SnowStyleTemplateMovie(), T(std::string(kHost) + kPaths[0]));

    // Item 0 keeps the template's movie; every other item writes its own over every overlay.
    EXPECT_EQ(ApplyOptionMap(Code(), map, 0, SnowStyleTarget()), Code());
    for (int i = 1; i < kSnowStyleCount; ++i)
        EXPECT_EQ(ApplyOptionMap(Code(), map, i, SnowStyleTarget()), Embeds(T(std::string(kHost) + kPaths[i]))) << i;
    EXPECT_EQ(ApplyOptionMap(Code(), map, kSnowStyleCount, SnowStyleTarget()), Code());
    EXPECT_EQ(ApplyOptionMap(Code(), map, -1, SnowStyleTarget()), Code());
    EXPECT_EQ(SnowStyleSetting(0), "");
    EXPECT_EQ(SnowStyleSetting(8), "");
}

TEST_F(SnowStyleTest, MoviesComeFromTheSettingsFile) {
    {
        std::ofstream f(dir_.data() / "settings.ini", std::ios::binary);
        f << "[settings]\r\nSnowStyleMovie3=https://static.example.com/fireworks.swf\r\nSnowStyleMovie5=\r\n";
    }
    const OptionMap map = SnowStyleMap();
    EXPECT_EQ(ApplyOptionMap(Code(), map, 3, SnowStyleTarget()), Embeds(T("https://static.example.com/fireworks.swf")));
    // A style whose movie is set empty leaves the template's movie rather than an empty source.
    EXPECT_EQ(ApplyOptionMap(Code(), map, 5, SnowStyleTarget()), Code());
    EXPECT_EQ(ApplyOptionMap(Code(), map, 7, SnowStyleTarget()), Embeds(T(std::string(kHost) + kPaths[7])));
}

}  // namespace
}  // namespace vornel
