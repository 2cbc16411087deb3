// Saving the fourteen fields and loading them back: the file names of the three editions,
// the key order, the settings cache's piece count, and the professional window's load that
// survives Clear.
#include "engine/settings_reader.h"
#include "thumb_test_support.h"

namespace vornel::thumbtest {
namespace {

// The fourteen saved fields in key order.
const char* const kSaved[] = {"编辑框1",  "编辑框2",  "编辑框8",  "编辑框9",  "编辑框10", "编辑框11", "编辑框12",
                              "编辑框13", "编辑框14", "编辑框15", "编辑框16", "编辑框17", "编辑框18", "编辑框19"};

class ThumbSettingsTest : public ThumbWindowTest {
protected:
    static void At(const DateTime& when) {
        SetClockForTests([when] { return when; });
    }
    static Text SavedFile(const std::string& name) { return SettingsFolder() + T("\\") + T(name); }
    void SetUp() override { ASSERT_TRUE(MakeDirectory(SettingsFolder())); }
    // A settings cache of `lines` values "v1", "v2", ..., each followed by CRLF.
    static std::string Cache(int lines) {
        std::string text;
        for (int i = 1; i <= lines; ++i) text += "v" + std::to_string(i) + "\r\n";
        return text;
    }
};

TEST_F(ThumbSettingsTest, ProfessionalSaveWritesTheFourteenKeysIntoOneDatedFile) {
    At(DateTime{2024, 3, 5, 14, 7, 9});
    ui::WindowRef w = Open("ThumbnailCarouselPro");
    for (int i = 0; i < 14; ++i) w[kSaved[i]].SetText(T("值" + std::to_string(i + 1)));
    // Neither the options nor the arrow, gap and colour fields are saved.
    w["编辑框3"].SetText(T("15"));
    w["编辑框6"].SetText(T("left"));
    ASSERT_TRUE(d.Choose(w["组合框7"], 0));  // rows 3..6 hidden: saved all the same
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(ModalCount(kSavedNotice), 1);
    EXPECT_EQ(ListFolder(SettingsFolder() + T("\\*.*")),
              std::vector<Text>{T("专业缩略图轮播软件数据2024年3月5日14时7分9秒.ini")});
    EXPECT_EQ(d.ReadFile(SavedFile("专业缩略图轮播软件数据2024年3月5日14时7分9秒.ini")),
              T("[软件数据]\r\n1=值1\r\n2=值2\r\n3=值3\r\n4=值4\r\n5=值5\r\n6=值6\r\n7=值7\r\n8=值8\r\n"
                "9=值9\r\n10=值10\r\n11=值11\r\n12=值12\r\n13=值13\r\n14=值14\r\n")
                  .bytes());
}

TEST_F(ThumbSettingsTest, EachEditionNamesItsFileWithItsWord) {
    const std::pair<const char*, const char*> rows[] = {{"ThumbnailCarouselPro", "专业"},
                                                        {"ThumbnailCarouselTmall", "天猫"},
                                                        {"ThumbnailCarouselBasic", "基础"}};
    At(DateTime{2024, 3, 5, 14, 0, 0});
    for (const auto& [id, word] : rows) {
        ui::WindowRef w = Open(id);
        ASSERT_TRUE(d.Click(w["按钮5"]));
        EXPECT_TRUE(FileExists(SavedFile(std::string(word) + "缩略图轮播软件数据2024年3月5日14时.ini"))) << id;
        d.Close(w);
        Settle();
    }
}

TEST_F(ThumbSettingsTest, OnlyACacheOfSeventyOneLinesFillsTheFieldsAndEveryTickDeletesIt) {
    for (const char* id : kWindowIds) {
        ui::WindowRef w = Open(id);
        ASSERT_TRUE(d.Click(w["按钮6"]));
        EXPECT_TRUE(ui::IsCreated(kSettingsReader));
        d.Advance(300);
        for (int lines : {70, 72}) {
            SCOPED_TRACE(std::string(id) + " " + std::to_string(lines));
            for (const char* f : kSaved) w[f].SetText(T("kept"));
            Settle();  // picture 1's probe of "kept" writes "0" into the size fields
            w["编辑框1"].SetText(T("kept"));
            w["编辑框2"].SetText(T("kept"));
            ASSERT_TRUE(Write(SettingsCacheFile(), Cache(lines)));
            d.Advance(1000);
            EXPECT_EQ(d.Field(w["编辑框300"]), ValueToText(lines));
            for (const char* f : kSaved) EXPECT_EQ(d.Field(w[f]), T("kept")) << f;
            EXPECT_FALSE(FileExists(SettingsCacheFile()));
        }
        ASSERT_TRUE(Write(SettingsCacheFile(), Cache(71)));
        d.Advance(1000);
        EXPECT_EQ(d.Field(w["编辑框300"]), T("71"));
        EXPECT_EQ(d.Field(w["编辑框200"]), T(Cache(71)));
        for (int i = 0; i < 14; ++i) {
            // Picture 1's probe rewrites the loaded size at once ("v3" is no address).
            if (i < 2) continue;
            EXPECT_EQ(d.Field(w[kSaved[i]]), T("v" + std::to_string(i + 1))) << kSaved[i];
        }
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        // What is not saved keeps its value.
        EXPECT_EQ(d.Field(w["编辑框4"]), T("1000"));
        EXPECT_EQ(d.Field(w["编辑框25"]), T("#ffffff"));
        d.Close(w);
        Settle();
    }
}

TEST_F(ThumbSettingsTest, AfterClearTheProfessionalWindowStillTakesALaterChoice) {
    const std::pair<const char*, bool> rows[] = {
        {"ThumbnailCarouselPro", true}, {"ThumbnailCarouselTmall", false}, {"ThumbnailCarouselBasic", false}};
    for (const auto& [id, takes] : rows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
        ASSERT_TRUE(d.Click(w["按钮6"]));
        d.Advance(300);
        ASSERT_TRUE(d.Click(w["按钮7"]));  // Clear
        for (int i = 2; i < 14; ++i) EXPECT_EQ(d.Field(w[kSaved[i]]), Text()) << kSaved[i];
        EXPECT_FALSE(FileExists(ImagePickFile()));
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));  // the probe of the emptied picture 1
        EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
        ASSERT_TRUE(Write(SettingsCacheFile(), Cache(71)));
        d.Advance(1000);
        EXPECT_EQ(d.Field(w["编辑框19"]), takes ? T("v14") : Text());
        EXPECT_EQ(FileExists(SettingsCacheFile()), !takes);
        DeleteFile(SettingsCacheFile());
        d.Close(w);
        Settle();
    }
}

}  // namespace
}  // namespace vornel::thumbtest
