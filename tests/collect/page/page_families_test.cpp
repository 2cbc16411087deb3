// The page scroller's second tier on the headless backend: the element families over the
// family page, clicks in the event log, capture without a view, the picture conversion and
// its file names, pop-ups, the browser panes and the waits on the virtual clock.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "page_test_support.h"
#include "platform/image/image.h"
#include "platform/sys/sys.h"
#include "support/family_cases.h"
#include "support/form_cases.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

using collect::PageDocument;
using collect::PageObject;
using collect::PageScroller;

class PageFamiliesTest : public PageTest {
protected:
    void OpenFamilies() {
        Serve({{"/families.html", FamilyFixtureHtml()}});
        Open("/families.html");
        ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    }
    // The events the page received, as "event tag name".
    std::vector<std::string> Events(std::size_t from = 0) {
        std::vector<std::string> out;
        const auto& all = driver.backend().pageEvents();
        for (std::size_t i = from; i < all.size(); ++i) out.push_back(all[i].event + " " + all[i].tag + " " + all[i].name);
        return out;
    }
    Text Attribute(const char* query, const char* name) {
        PageDocument doc;
        PageObject e;
        if (!doc.Attach(Viewer().Handle()) || !doc.FindElement(T(query), e)) return T("<none>");
        return doc.ElementProperty(e, T(name));
    }
    TempDataDir data;
    PageScroller scroller;
};

TEST_F(PageFamiliesTest, TheFamilyTable) {
    OpenFamilies();
    RunFamilyTable(scroller);
    const std::vector<std::string> events = Events();
    for (const char* e : {"click input b1", "click cite c1", "click div d1", "click span s1", "click li ",
                          "focus input c3", "focus input go", "focus select s2"}) {
        EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
    }
    // Choosing an option fires the box's onchange; a text no option has fires nothing more.
    EXPECT_EQ(std::count(events.begin(), events.end(), "onchange select s1"), 2);
}

TEST_F(PageFamiliesTest, ClicksThatLeaveThePageAreLoggedAndTheLinksTargetStays) {
    OpenFamilies();
    const std::size_t before = driver.backend().pageEvents().size();
    EXPECT_TRUE(scroller.ClickPictureButton(T("pb1")));
    EXPECT_TRUE(scroller.SubmitForm(T("second")));
    EXPECT_FALSE(scroller.SubmitForm(T("none")));
    EXPECT_TRUE(scroller.ClickLinkElement(T("a1"), 0, true));
    EXPECT_TRUE(scroller.ClickLinkElement(T("链二")));
    EXPECT_FALSE(scroller.ClickLinkElement(T("none"), 0, true));
    EXPECT_EQ(Events(before), std::vector<std::string>({"click input pb1", "submit form second", "click a a1", "click a a2"}));
    EXPECT_EQ(Attribute("id=a1", "target"), T("_self"));
    EXPECT_EQ(Attribute("name=a2", "target"), T("_blank"));
}

TEST_F(PageFamiliesTest, ACheckBoxFiresItsMouseDownOnlyWhenAsked) {
    OpenFamilies();
    const std::size_t before = driver.backend().pageEvents().size();
    EXPECT_TRUE(scroller.CheckCheckBox(T("c3")));
    EXPECT_TRUE(scroller.CheckCheckBox(T("c2"), 0, true));
    EXPECT_TRUE(scroller.UncheckCheckBox(T("c2"), 0, true));
    EXPECT_EQ(Events(before), std::vector<std::string>({"onmousedown input c2", "onmousedown input c2"}));
    EXPECT_TRUE(scroller.IsCheckBoxChecked(T("c3")));
    EXPECT_FALSE(scroller.IsCheckBoxChecked(T("c2")));
}

TEST_F(PageFamiliesTest, LabelsOfButtonsPicturesAndSelectionBoxes) {
    OpenFamilies();
    EXPECT_EQ(scroller.MarkButtons(true), 3);
    EXPECT_EQ(Attribute("id=ib1", "value"), T("按钮1"));
    EXPECT_EQ(Attribute("id=bb3", "innerText"), T("按钮3"));
    EXPECT_EQ(scroller.MarkPictures(true), 3);
    EXPECT_EQ(Attribute("id=p2", "title"), T("图片3"));
    EXPECT_EQ(scroller.MarkSelectionBoxes(true), 2);
    EXPECT_EQ(scroller.GetSelectedIndex(1), 0);
    EXPECT_EQ(scroller.GetOptionText(2, 1), T("组合框2"));
    EXPECT_EQ(scroller.CountHiddenFields(), 2);
    EXPECT_EQ(Attribute("id=hid1", "value"), T("甲")) << "counting hidden fields changes nothing";
}

TEST_F(PageFamiliesTest, MarkAllFieldsLabelsEveryKindOfField) {
    Serve({{"/form.html", FormFixtureHtml()}});
    Open("/form.html");
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    scroller.MarkAllFields();
    EXPECT_EQ(Attribute("name=pw", "value"), T("文本框2"));
    EXPECT_EQ(Attribute("name=go", "value"), T("按钮1"));
    EXPECT_EQ(Attribute("name=ib", "value"), T("图形按钮1"));
    const Text body = Attribute("body", "innerHTML");
    for (const char* label : {"[单选框2]", "[复选框1]", "多行文本框1", "高级按钮1"}) EXPECT_GT(FindText(body, T(label)), 0) << label;
}

TEST_F(PageFamiliesTest, ATickedRadioBoxUnticksItsGroup) {
    Serve({{"/form.html", FormFixtureHtml()}});
    Open("/form.html");
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    ASSERT_TRUE(scroller.IsRadioBoxChecked(T("r2")));
    EXPECT_TRUE(scroller.CheckRadioBox(T("r1")));
    EXPECT_TRUE(scroller.IsRadioBoxChecked(T("r1")));
    EXPECT_FALSE(scroller.IsRadioBoxChecked(T("r2")));
    // A check box of its own is no group.
    EXPECT_TRUE(scroller.CheckCheckBox(T("c2")));
    EXPECT_TRUE(scroller.IsCheckBoxChecked(T("c1")));
}

TEST_F(PageFamiliesTest, WithoutAViewNothingIsCapturedAndTheClipboardIsLeftAlone) {
    OpenFamilies();
    driver.backend().SetClipboardUtf8("用户的文字");
    EXPECT_TRUE(scroller.CapturePicture(T("p1")).empty());
    EXPECT_TRUE(scroller.CapturePicture(T("p1"), 5).empty());
    EXPECT_TRUE(scroller.CapturePicture(T("none")).empty());
    EXPECT_TRUE(scroller.GetClipboardBitmap().empty());
    EXPECT_EQ(driver.backend().clipboardUtf8(), "用户的文字");
}

TEST_F(PageFamiliesTest, CopyAndDestroy) {
    PageScroller never;
    never.Destroy();
    EXPECT_EQ(never.WindowHandle(), 0);
    OpenFamilies();
    PageScroller copy = scroller.Copy();
    EXPECT_EQ(copy.WindowHandle(), scroller.WindowHandle());
    EXPECT_EQ(copy.GetFormCount(), 3);
    scroller.Destroy();
    EXPECT_EQ(scroller.GetFormCount(), 0);
    EXPECT_EQ(copy.GetFormCount(), 3) << "the copy keeps its own hold on the page";
}

TEST(ConvertImageFormat, FileNamesFollowTheFormatsExtension) {
    struct Case {
        const char* path;
        int format;
        const char* file;
    };
    const Case cases[] = {{"a.PNG", 5, "a.PNG"}, {"a.jpg", 5, "a.jpg.png"}, {"b", 1, "b.bmp"}, {"c.JPG", 2, "c.JPG"},
                          {"d.gif", 3, "d.gif"}, {"e.tif", 4, "e.tif.tiff"}, {"f.Tiff", 4, "f.Tiff"}};
    for (const Case& c : cases) EXPECT_EQ(collect::PictureFileName(T(c.path), c.format), T(c.file)) << c.path;
}

TEST(ConvertImageFormat, WritesTheFileAndRefusesWhatItCannotConvert) {
    TempDataDir data;
    Bitmap b = CreateBlankBitmap(2, 2, 0x0000FF);
    SetBitmapPixel(b, 1, 1, 0xFF0000);
    const Bytes bmp = BitmapFileBytes(b);
    const std::filesystem::path folder = data.data();
    const Text base = Text::FromUtf8((folder / "图").string());
    Bytes out("kept");
    ASSERT_TRUE(collect::ConvertImageFormat(bmp, 5, T("   "), &out));
    EXPECT_EQ(out.substr(1, 3), "PNG") << "a blank path writes no file";
    ASSERT_TRUE(collect::ConvertImageFormat(bmp, 5, base + T(".PNG"), &out));
    EXPECT_EQ(ReadFileBytes(base + T(".PNG")), out);
    ASSERT_TRUE(collect::ConvertImageFormat(bmp, 5, base + T(".jpg"), &out));
    EXPECT_EQ(ReadFileBytes(base + T(".jpg.png")), out);
    const DecodedImage back = DecodeImage(out);
    ASSERT_EQ(back.width, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(back.rgba.begin() + 12, back.rgba.end()),
              std::vector<std::uint8_t>({0, 0, 255, 255}));
    // Refused: another format code, two bytes, bytes that hold no picture; out untouched.
    out = "kept";
    EXPECT_FALSE(collect::ConvertImageFormat(bmp, 0, Text(), &out));
    EXPECT_FALSE(collect::ConvertImageFormat(bmp, 6, Text(), &out));
    EXPECT_FALSE(collect::ConvertImageFormat(bmp.substr(0, 2), 5, Text(), &out));
    EXPECT_FALSE(collect::ConvertImageFormat(Bytes("not a picture"), 5, base + T(".x"), &out));
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(FileExists(base + T(".x.png")));
    // A file that cannot be written leaves the result true.
    EXPECT_TRUE(collect::ConvertImageFormat(bmp, 1, base + T("/无/此/处"), &out));
    EXPECT_EQ(out, bmp);
}

TEST(ConvertImageFormat, APictureTheFormatCannotHoldIsAFailure) {
    const Bytes bmp = BitmapFileBytes(CreateBlankBitmap(2, 66000, 0x336699));
    Bytes out("kept");
    EXPECT_FALSE(collect::ConvertImageFormat(bmp, 3, Text(), &out)) << "a GIF side is 16 bits";
    EXPECT_EQ(out, "kept");
    ASSERT_TRUE(collect::ConvertImageFormat(bmp, 5, Text(), &out));
    EXPECT_EQ(MeasureImageSize(out), (ImageSize{2, 66000}));
}

TEST_F(PageFamiliesTest, APopupShowsItsPageAtThePlaceAndGoesAway) {
    PageScroller none;
    EXPECT_TRUE(none.ShowPopup(10, 10, 100, 50, T("x")).empty()) << "no page, no pop-up";
    OpenFamilies();
    EXPECT_EQ(PageScroller::PopupBodyStyle(0xFFFFFF, 1, 0xC0C0C0), T("background-color:#FFFFFF;border:solid #C0C0C0 1px"));
    EXPECT_EQ(PageScroller::PopupBodyStyle(0x123456, 3, 0x0000FF), T("background-color:#563412;border:solid #FF0000 3px"));
    collect::PagePopup popup = scroller.ShowPopup(120, 80, 200, 60, T("<b>弹出</b>"));
    ASSERT_FALSE(popup.empty());
    const ui::ControlRef frame = popup.window.Self();
    EXPECT_EQ(std::vector<int>({frame.Left(), frame.Top(), frame.Width(), frame.Height()}),
              std::vector<int>({120, 80, 200, 60}));
    const ui::ControlRef view = popup.window["超文本浏览框1"];
    EXPECT_EQ(std::vector<int>({view.Width(), view.Height()}), std::vector<int>({200, 60}));
    const std::string address = view.Text().ToUtf8();
    ASSERT_EQ(address.rfind("file://", 0), 0u) << address;
    std::ifstream in(address.substr(7), std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("style=\"margin:0;background-color:#FFFFFF;border:solid #C0C0C0 1px\"><b>弹出</b></body>"),
              std::string::npos)
        << page;
    // Another copy of the program showing a pop-up of its own meanwhile leaves this one's page
    // as it was.
    const pid_t other = fork();
    ASSERT_NE(other, -1);
    if (other == 0) {
        alarm(20);
        collect::PagePopup own = scroller.ShowPopup(0, 0, 50, 50, T("另一个"));
        const bool shown = !own.empty();
        PageScroller::HidePopup(own);
        _exit(shown ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream again(address.substr(7), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), page);
    // One pop-up at a time.
    collect::PagePopup second = scroller.ShowPopup(0, 0, 50, 50, T("二"));
    EXPECT_TRUE(second.window == popup.window);
    PageScroller::HidePopup(popup);
    EXPECT_TRUE(popup.empty());
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(std::filesystem::exists(address.substr(7))) << "the page goes with the pop-up";
}

TEST_F(PageFamiliesTest, BrowserPanesOfAWindowAreAppended) {
    OpenFamilies();
    std::vector<std::int64_t> panes{7};
    EXPECT_TRUE(PageScroller::FindAllBrowserPanes(w.Self().Handle(), panes));
    EXPECT_EQ(panes, std::vector<std::int64_t>({7, Viewer().Handle(), w["超文本浏览框2"].Handle()}));
    PageScroller::FindAllBrowserPanes(w.Self().Handle(), panes);
    EXPECT_EQ(panes.size(), 5u) << "called twice, every pane comes twice";
    std::vector<std::int64_t> below;
    EXPECT_FALSE(PageScroller::FindAllBrowserPanes(Viewer().Handle(), below)) << "a pane has none below it";
    EXPECT_FALSE(PageScroller::FindAllBrowserPanes(0, below));
}

TEST_F(PageFamiliesTest, WaitsForPageTextPassByPassOnTheVirtualClock) {
    OpenFamilies();
    const std::int64_t handle = Viewer().Handle();
    std::int64_t start = driver.Now();
    EXPECT_TRUE(scroller.WaitForPageText(handle, T("高二")));
    EXPECT_EQ(driver.Now() - start, 300) << "one pass";
    start = driver.Now();
    EXPECT_FALSE(scroller.WaitForPageText(handle, T("没有"), 0));
    EXPECT_EQ(driver.Now() - start, 300) << "a time-out of 0 still reads the page once";
    start = driver.Now();
    EXPECT_FALSE(scroller.WaitForPageText(handle, T("没有"), 1000));
    EXPECT_EQ(driver.Now() - start, 1200) << "passes of 300 ms until more than the time-out has gone";
    // The HTML: case counts unless it is ignored.
    EXPECT_FALSE(scroller.WaitForPageHtml(handle, T("<CITE"), false, 0));
    EXPECT_TRUE(scroller.WaitForPageHtml(handle, T("<CITE"), true, 0));
    // A given document, read as it is now.
    PageObject doc = scroller.GetDocument();
    ASSERT_TRUE(scroller.SetDivElementInnerHtml(T("d2"), T("新来的")));
    EXPECT_TRUE(scroller.WaitForPageText(handle, T("新来的"), 0, &doc));
    // A window that is gone ends the wait at the next pass.
    driver.At(400, [this] { w.Unload(true); });
    start = driver.Now();
    EXPECT_FALSE(scroller.WaitForPageText(handle, T("没有"), 5000));
    EXPECT_EQ(driver.Now() - start, 600);
}

TEST_F(PageFamiliesTest, WithoutAViewPositionsAreZeroAndScriptsGiveNothing) {
    OpenFamilies();
    PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    PageObject picture;
    ASSERT_TRUE(doc.FindElement(T("name=p1"), picture));
    EXPECT_EQ(doc.PageLeft(picture) + doc.PageTop(picture), 0);
    EXPECT_TRUE(doc.ImageBytes(T("name=p1")).empty());
    EXPECT_TRUE(doc.MouseClick(T("name=p1"))) << "found, though nothing could be clicked";
    EXPECT_FALSE(doc.MouseClick(T("name=none")));
    EXPECT_TRUE(doc.ElementAtPoint(1, 1).empty());
    doc.HighlightText(T("高"));
    EXPECT_EQ(scroller.GetAdvancedButtonOuterHtml(T("c1")), T("<cite id=\"c1\" class=\"cc\" onclick=\"this.setAttribute('data-clicked','1')\">高一</cite>"));
    EXPECT_EQ(scroller.SetZoom(150), 0);
    EXPECT_EQ(scroller.GetSelection(), Text());
    EXPECT_EQ(scroller.GetFileSize(), Text());
    EXPECT_FALSE(scroller.WriteDocumentProperty(T("title"), T("x")));
    EXPECT_EQ(scroller.ReadDocumentProperty(T("URL")), T(std::string(kBase) + "/families.html"));
    const PageScroller::ElementBox at = scroller.ElementPosition(picture);
    EXPECT_EQ(at.left + at.top, 0);
}

TEST_F(PageFamiliesTest, EventsAreProcessedBetweenTheWindowsSearched) {
    RegisterTestForm("SecondViewer", R"({"window": {"title": "二", "place": [0, 0, 200, 200]},
        "controls": [{"kind": "HtmlViewer", "name": "超文本浏览框1", "place": [0, 0, 100, 100]},
                     {"kind": "Button", "name": "按钮1", "place": [100, 0, 40, 20]}]})");
    int posted = 0;
    RegisterTestWindow("SecondViewer", [&posted](TestHandler& h) {
        h.On("按钮1", ui::Ev::PostedEvent, [&posted] { ++posted; });
    }, "SecondViewer");
    const ui::WindowRef second = driver.Load("SecondViewer");
    second["按钮1"].PostEvent(1);
    ASSERT_EQ(posted, 0);
    EXPECT_FALSE(collect::FindBrowserViewer(987654321).Exists()) << "a handle of no window";
    EXPECT_EQ(posted, 1) << "the posted event ran during the search";
    EXPECT_EQ(collect::FindBrowserViewer(second["超文本浏览框1"].Handle()).name(), "超文本浏览框1");
}

TEST_F(PageFamiliesTest, TheElementAtAPointNeedsTheCursorOverABrowserBox) {
    OpenFamilies();
    PageScroller::PointInfo info;
    info.tagName = T("kept");
    driver.backend().SetCursorPos(790, 590);  // over the window's button corner, no browser box
    EXPECT_TRUE(scroller.ElementAtPoint(10, 10, &info).empty());
    EXPECT_EQ(info.tagName, T("kept")) << "left alone";
    driver.backend().SetCursorPos(50, 50);  // over the first browser box: no layout headless
    EXPECT_TRUE(scroller.ElementAtPoint(0, 0, &info).empty());
    EXPECT_EQ(info.address, T(std::string(kBase) + "/families.html"));
    EXPECT_EQ(info.tagName, Text());
}

}  // namespace
}  // namespace vornel::test
