// The text carousel's three windows: opening and the first picture's probe, Generate and the
// timers it stops, Save and Load, Clear, the picks on the virtual clock, the gestures and
// colours, and one round from the gallery.
#include <algorithm>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "two_layer_test_support.h"

namespace vornel::twolayertest {
namespace {


// Rows run in threes, one group per slide k: big picture into 编辑框(2+3k), small picture into
// 编辑框(3+3k), link into 编辑框(4+3k). The flag is true on the link rows, so 按钮12 with 时钟7 and 编辑框10 is
// slide 2's link.
const PickRow kPicks[] = {
    {"按钮4", "时钟2", "编辑框5", false},   {"按钮8", "时钟3", "编辑框6", false},   {"按钮9", "时钟4", "编辑框7", true},
    {"按钮10", "时钟5", "编辑框8", false},  {"按钮11", "时钟6", "编辑框9", false},  {"按钮12", "时钟7", "编辑框10", true},
    {"按钮13", "时钟8", "编辑框11", false}, {"按钮14", "时钟9", "编辑框12", false}, {"按钮15", "时钟10", "编辑框13", true},
};

// Keys 1..24: "编辑框1", "编辑框2", "编辑框5".."编辑框26".
std::vector<std::string> Saved() {
    // 编辑框3, the custom gap value, is left out of the record, so from key 3 on the field number
    // runs two ahead of the key: key 3 is 编辑框5 and key 24 is 编辑框26.
    std::vector<std::string> keys = {"编辑框1", "编辑框2"};
    for (int n = 5; n <= 26; ++n) keys.push_back(N("编辑框", n));
    return keys;
}

class TextWindowTest : public TwoLayerWindowTest {
protected:
    // The second size differs from the form's 1920 by 600, so reading 1900 and 580 after opening
    // proves that the probe wrote them and that they are not defaults.
    TextWindowTest() : TwoLayerWindowTest(TextTimers(), {1920, 600}, {1900, 580}) {}
};

TEST_F(TextWindowTest, OpeningProbesTheFirstPictureAndGeneratesFromTheForm) {
    // Has to be set before a window opens, because ExpectOpened looks for this address in the
    // probed field.
    SetTwoLayerOpeningPicturesForTests(T(server.Url("/second.bmp")));
    for (const TwoLayerWindowInfo& info : TwoLayerTextWindows()) {
        SCOPED_TRACE(info.id);
        ui::WindowRef w = Open(info.id);
        ExpectOpened(w, TextForm(), "【Vornel】双层文字轮播", "编辑框5");

        // A pick that runs ends with Generate.
        ASSERT_TRUE(d.Click(w["按钮11"]));
        // The comparison covers all ten polling timers, so it also shows that the pick started no
        // other one.
        EXPECT_EQ(Periods(w), OnlyRunning("时钟6", 300));
        // The probe left 1900 and 580 here. The golden holds the default size, so it is typed back
        // and the picture address stays the one difference to replace.
        w["编辑框1"].SetText(T("1920"));
        w["编辑框2"].SetText(T("600"));
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(Periods(w), Stopped());
        const Text code = d.Clipboard();
        EXPECT_EQ(Count(code, T(server.Url("/second.bmp"))), 1);
        if (info.edition == StoreEdition::Pro) {
            EXPECT_EQ(code.ToUtf8(), ReplaceText(Golden("text_pro_horizontal_default.html"), T(TextBig(1)),
                                                 T(server.Url("/second.bmp"))).ToUtf8());
        }
        EXPECT_EQ(ui::FindWindow(Edition(info.edition).holder)["编辑框1"].Text(), code);
        // A load that runs ends with Generate too.
        ASSERT_TRUE(d.Click(w["按钮6"]));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(Periods(w), Stopped());
        d.Close(w);
        Settle();
    }
    // The default pictures must be back before the next check, which expects the built-in first
    // address in the profile's first created write.
    SetTwoLayerOpeningPicturesForTests(std::nullopt);
    EXPECT_EQ(CreatedWriteText(TwoLayerTextProfile(TwoLayerTextWindows()[0])->createdWrites.at(0)), T(TextBig(1)));
}

TEST_F(TextWindowTest, SaveWritesTwentyFourKeysAndLoadFillsThemByPosition) {
    // The file name carries the clock's time without zero padding (9时30分5秒), so the clock is
    // pinned to make the name predictable.
    SetClockForTests([] { return DateTime{2024, 6, 1, 9, 30, 5}; });
    const std::vector<std::string> saved = Saved();
    // Indexed together with TwoLayerTextWindows(), so the words must stay in the order of its
    // windows.
    const char* const words[] = {"专业", "天猫", "基础"};
    for (std::size_t e = 0; e < 3; ++e) {
        const TwoLayerWindowInfo& info = TwoLayerTextWindows()[e];
        SCOPED_TRACE(info.id);
        ui::WindowRef w = Open(info.id);
        for (std::size_t i = 0; i < saved.size(); ++i) w[saved[i]].SetText(T("值" + std::to_string(i + 1)));
        // A value outside the record: it must not turn up in the saved file, and the load below
        // must leave it alone.
        w["编辑框3"].SetText(T("7"));
        ASSERT_TRUE(d.Click(w["按钮5"]));
        std::string ini = "[软件数据]\r\n";
        for (int i = 1; i <= 24; ++i) ini += std::to_string(i) + "=值" + std::to_string(i) + "\r\n";
        EXPECT_EQ(d.ReadFile(SettingsFolder() + T(std::string("\\") + words[e] + "双层文字轮播软件数据2024年6月1日9时30分5秒.ini")),
                  T(ini).bytes());

        ASSERT_TRUE(d.Click(w["按钮6"]));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
        std::string cache;
        // The record is longer than the 24 saved keys. Line i+1 goes to saved[i] and the surplus
        // is ignored, so 编辑框26 ends with 别家24.
        for (int i = 1; i <= 71; ++i) cache += "别家" + std::to_string(i) + "\r\n";
        ASSERT_TRUE(Write(SettingsCacheFile(), cache));
        d.Advance(300);
        Settle();
        // Starts at index 2 because the probe of the loaded picture overwrites the two size
        // fields: 编辑框1 shows 0, not 别家1.
        for (std::size_t i = 2; i < saved.size(); ++i) EXPECT_EQ(d.Field(w[saved[i]]), T("别家" + std::to_string(i + 1))) << saved[i];
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));  // the probe of the loaded first picture
        EXPECT_EQ(d.Field(w["编辑框3"]), T("7"));
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        // The load timer keeps polling after a record, now at 1000 ms, which is why the next
        // record needs a longer advance than the first.
        EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 1000));
        // A record of another length fills nothing.
        ASSERT_TRUE(Write(SettingsCacheFile(), "a\r\nb\r\n"));
        d.Advance(1000);
        EXPECT_EQ(d.Field(w["编辑框26"]), T("别家24"));
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        d.Close(w);
        Settle();
    }
}

TEST_F(TextWindowTest, ClearEmptiesTheFieldsAndDeletesThePictureFile) {
    // Clear covers one field more than Save does, the custom gap value 编辑框3. The comparison with
    // the profile checks the order too.
    std::vector<std::string> cleared = {"编辑框1", "编辑框2", "编辑框3"};
    for (int n = 5; n <= 26; ++n) cleared.push_back(N("编辑框", n));
    EXPECT_EQ(TwoLayerTextProfile(TwoLayerTextWindows()[1])->modes.at(0).clearFields, cleared);
    ui::WindowRef w = Open("TwoLayerTextCarouselTmall");
    // Both combos are moved off their opening items (0 and 1), so finding 3 and 0 afterwards
    // proves that Clear leaves the combos alone.
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    ASSERT_TRUE(d.Choose(w["组合框3"], 0));
    w["编辑框3"].SetText(T("15"));
    // Leaves a link pick polling on 时钟4, so that the Stopped() check below has a timer for Clear
    // to stop.
    ASSERT_TRUE(d.Click(w["按钮9"]));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/a.jpg"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    Settle();
    for (const std::string& f : cleared)
        if (f != "编辑框1" && f != "编辑框2") {
            EXPECT_EQ(d.Field(w[f]), Text()) << f;
        }
    // The probe of the emptied first picture.
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_TRUE(w["图片框1"].PictureBytes().empty());
    EXPECT_EQ(w["组合框2"].CurrentItem(), 3);
    EXPECT_EQ(w["组合框3"].CurrentItem(), 0);
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_EQ(Periods(w), Stopped());
    // The gap timer is not among TextTimers(), so Stopped() says nothing about it; it has to go on
    // running after Clear.
    EXPECT_EQ(w["时钟1"].Period(), 1);
    // Generate right after Clear takes the colours out of the code.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    // With the colour fields empty, a pair such as background-color:#363636;color:#ffffff; keeps
    // its property names and loses both values.
    EXPECT_EQ(Count(d.Clipboard(), "background-color:;color:;"), 6);
}

TEST_F(TextWindowTest, EachPickRunsItsOwnTimerAndFillsItsField) {
    for (const TwoLayerWindowInfo& info : TwoLayerTextWindows()) {
        ui::WindowRef w = Open(info.id);
        CheckPicks(d, w, info.edition, kPicks, 10);
        d.Close(w);
        Settle();
    }
}

TEST_F(TextWindowTest, GesturesColoursGapFieldAndTutorial) {
    ui::WindowRef w = Open("TwoLayerTextCarouselPro");
    ASSERT_TRUE(d.Click(w["按钮12"]));  // link 2's pick runs
    // Ascending order matters: ExpectGestures expects 时钟7 at 300 for fields below 10 and at 0 from
    // 编辑框10 on, where the double-click empties the pick's own field.
    std::vector<int> fields = {1, 2, 3};
    for (int n = 5; n <= 26; ++n) fields.push_back(n);
    ExpectGestures(w, fields, [](int n) { return n >= 23; }, "时钟7", 10);  // no gestures in the colours
    // Each picker into its own colour field.
    for (int k = 3; k <= 6; ++k) {
        // All four fields are reset for each picker, so a colour written into a wrong field shows
        // up as a lost "same".
        for (int n = 23; n <= 26; ++n) w[N("编辑框", n)].SetText(T("same"));
        // The picker's number holds red in its lowest byte, so 0x000000FF becomes #FF0000. Picker
        // k writes to field 20+k, for example 颜色选择器3 to 编辑框23.
        ASSERT_TRUE(d.PickColor(w[N("颜色选择器", k)], 0x000000FF));
        for (int n = 23; n <= 26; ++n) EXPECT_EQ(d.Field(w[N("编辑框", n)]), T(n == 20 + k ? "#FF0000" : "same"));
    }
    // Zero is a real colour, black, and must be written with all six digits.
    ASSERT_TRUE(d.PickColor(w["颜色选择器6"], 0));
    EXPECT_EQ(d.Field(w["编辑框26"]), T("#000000"));
    ExpectGapFieldAndTutorial(w, "/thread-48-1-1.html");
}

TEST_F(TextWindowTest, FromTheGalleryButtonToTheClipboard) {
    // The fixture's constructor has already registered the carousel windows, so none of their ids
    // may appear among the placeholders.
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    for (const TwoLayerWindowInfo& info : TwoLayerTextWindows())
        EXPECT_EQ(std::count(standIns.begin(), standIns.end(), info.id), 0) << info.id;
    // This picture measures 1920 by 600, the golden's own size, so no size has to be typed before
    // generating.
    SetTwoLayerOpeningPicturesForTests(T(server.Url("/first.bmp")));
    const gallery::CatalogueButton* b = gallery::FindButton(114);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->target, "TwoLayerTextCarouselPro");
    ui::WindowRef w = gallery::OpenTool(114);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "TwoLayerTextCarouselPro");
    Settle();
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 600));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));

    // Small picture 2 from the image library, link 3 from the collector.
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), "[图片数据]\r\n1=450|450|https://img.example.com/tilt-2.jpg|二\r\n"));
    ASSERT_TRUE(d.Click(w["按钮11"]));
    ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 0));
    // The double-clicked row reaches the field through 时钟6, which polls every 300 ms.
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框9"]), T("https://img.example.com/tilt-2.jpg"));
    ASSERT_TRUE(d.Click(w["按钮15"]));
    ASSERT_TRUE(Write(ItemPickFile(), Record("https://item.example.com/3")));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框13"]), T("https://item.example.com/3"));
    // The double-click empties the field first; otherwise the typed text would meet the opening
    // "DESIGN BY". 编辑框20 is slide 3's first text line (11+3·3).
    ASSERT_TRUE(d.DoubleClick(w["编辑框20"]));
    ASSERT_TRUE(d.Type(w["编辑框20"], "秋季"));

    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Periods(w), Stopped());
    Text expected = ReplaceText(Golden("text_pro_horizontal_default.html"), T(TextBig(1)), T(server.Url("/first.bmp")));
    // The form holds this picture with the http scheme, unlike the first big picture, so the
    // golden is searched for the plain address.
    expected = ReplaceText(expected, T(Plain(TextSmall(2))), T("https://img.example.com/tilt-2.jpg"));
    // The shop link is the default of all three slides, so the search text runs on into slide 3's
    // picture to change that link alone.
    expected = ReplaceText(expected, T("<a href=\"https://vornel.taobao.com/\" target=\"_blank\"><img width=\"100%\" src=\"http://img.alicdn.com/imgextra/i7/vornel/twolayer-text-tilt-3.jpg\""),
                           T("<a href=\"https://item.example.com/3\" target=\"_blank\"><img width=\"100%\" src=\"http://img.alicdn.com/imgextra/i7/vornel/twolayer-text-tilt-3.jpg\""));
    // "DESIGN BY" also opens in every slide; the closing list tags tie this match to the last one.
    expected = ReplaceText(expected, T("<span style=\"font-size:14px;\"> DESIGN BY </span><span style=\"font-size:25px;\"><br> 点击这里 </span></p></div></li></ul>"),
                           T("<span style=\"font-size:14px;\"> 秋季 </span><span style=\"font-size:25px;\"><br> 点击这里 </span></p></div></li></ul>"));
    // The same text stands a second time in the popup code, where slides count from zero: .ON2
    // belongs to slide 3.
    expected = ReplaceText(expected, T("'node':'.ON2','offset':[0,0],'points':['cc','cc']}}\" data-widget-type=\"Popup\" style=\"display:none;\"><div style=\"border-radius:75px;width:150px;height:150px;margin:0;cursor:pointer;background-color:#363636;color:#ffffff;font-weight:900;\"><p style=\"text-align:center;padding-top:35px;\"><span style=\"font-size:14px;\"> DESIGN BY"),
                           T("'node':'.ON2','offset':[0,0],'points':['cc','cc']}}\" data-widget-type=\"Popup\" style=\"display:none;\"><div style=\"border-radius:75px;width:150px;height:150px;margin:0;cursor:pointer;background-color:#363636;color:#ffffff;font-weight:900;\"><p style=\"text-align:center;padding-top:35px;\"><span style=\"font-size:14px;\"> 秋季"));
    // An anchor that matches nothing, or more than one place, shows here as a wrong count and not
    // just as a difference between two long texts.
    EXPECT_EQ(Count(expected, "秋季"), 2);
    EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), expected);
    // Preview shows it and consumes the holder.
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_FALSE(ui::FindWindow("ProPreviewHolder").IsCreated());
}

}  // namespace
}  // namespace vornel::twolayertest
