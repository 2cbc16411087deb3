// The page scroller's element lookup, counting, labelling and listing on the headless backend,
// over the form fixture page.
#include "page_test_support.h"
#include "support/form_cases.h"

namespace vornel::test {
namespace {

using collect::PageDocument;
using collect::PageObject;
using collect::PageScroller;

class PageLookupTest : public PageTest {
protected:
    void OpenForm() {
        Serve({{"/form.html", FormFixtureHtml()}});
        Open("/form.html");
        ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    }
    // The texts of every element of a tag on the page as it is now.
    std::vector<std::string> Texts(const char* tag, const char* property = "innerText") {
        PageDocument doc;
        std::vector<std::string> out;
        if (!doc.Attach(Viewer().Handle())) return out;
        std::vector<PageObject> list;
        doc.ElementsByTag(T(tag), list);
        for (const PageObject& e : list) out.push_back(doc.ElementProperty(e, T(property)).ToUtf8());
        return out;
    }
    PageScroller scroller;
};

TEST_F(PageLookupTest, TheLookupRuleTable) {
    OpenForm();
    RunLookupTable(scroller);
}

TEST_F(PageLookupTest, ThePositionIsTheCallersCounter) {
    OpenForm();
    int position = 10;
    PageObject e = scroller.FindInput(T("text|password|file"), T("pw"), 0, &position);
    EXPECT_FALSE(e.empty());
    EXPECT_EQ(position, 12) << "the walk adds to what the caller started with";
}

TEST_F(PageLookupTest, WithoutAPageNothingIsFoundCountedOrLabelled) {
    PageScroller none;
    int position = 0;
    EXPECT_TRUE(none.FindInput(T("text"), T("1"), 0, &position).empty());
    EXPECT_EQ(position, -1);
    EXPECT_EQ(none.MarkInputs(T("text"), T("文本框"), true), 0);
    EXPECT_EQ(none.MarkDivs(Text(), Text(), true), 0);
    PageScroller::ElementLists lists;
    EXPECT_EQ(none.ListElements(2, T("input"), T("text"), lists, true), 0);
    // A page that was left counts nothing either.
    OpenForm();
    Serve({{"/other.html", "<html><body><input></body></html>"}});
    Open("/other.html");
    EXPECT_EQ(scroller.MarkInputs(T("text"), T("文本框"), true), 0);
    EXPECT_EQ(Texts("input", "value"), std::vector<std::string>{""});
}

TEST_F(PageLookupTest, CountingAndLabellingChangeThePage) {
    OpenForm();
    EXPECT_EQ(scroller.MarkInputs(T("text|password|file"), T("文本框")), 5);
    EXPECT_EQ(Texts("input", "value")[0], "a") << "counting alone labels nothing";

    EXPECT_EQ(scroller.MarkInputs(T("text|password|file"), T("文本框"), true), 5);
    const std::vector<std::string> values = Texts("input", "value");
    EXPECT_EQ((std::vector<std::string>{values[0], values[1], values[2], values[4], values[5], values[6]}),
              (std::vector<std::string>{"文本框1", "文本框2", "r1", "文本框3", "文本框4", "文本框5"}));
    // Buttons are labelled by their text, after the inputs of a listed type.
    EXPECT_EQ(scroller.MarkInputs(T("button|submit|reset"), T("按钮"), true), 4);
    EXPECT_EQ(Texts("button"), (std::vector<std::string>{"按钮3", "按钮4"}));

    // Radio boxes get a red label after each; the labels are no inputs themselves.
    EXPECT_EQ(scroller.MarkToggleInputs(T("radio"), T("单选框"), true), 2);
    EXPECT_EQ(Texts("font"), (std::vector<std::string>{"[单选框1]", "[单选框2]"}));
    EXPECT_EQ(scroller.MarkToggleInputs(T("radio"), T("单选框")), 2);

    // Elements labelled at their start, nested ones too; the count stays that of the tag.
    EXPECT_EQ(scroller.MarkDivs(Text(), Text(), true), 2);
    EXPECT_EQ(Texts("div"), (std::vector<std::string>{"Div1一二", "Div2三"}));
    EXPECT_EQ(scroller.MarkSpans(Text(), Text(), true), 1);
    EXPECT_EQ(Texts("span"), (std::vector<std::string>{"Span1二"}));
    EXPECT_EQ(scroller.MarkListItems(Text(), Text(), true), 2);
    EXPECT_EQ(Texts("li"), (std::vector<std::string>{"ULli1甲", "ULli2乙"}));
    EXPECT_EQ(scroller.MarkCites(Text(), T("高级按钮"), true), 1);
    EXPECT_EQ(Texts("cite"), (std::vector<std::string>{"高级按钮1高"}));
    // A text area takes the label as text of its own.
    EXPECT_EQ(scroller.MarkTextareas(Text(), T("多行文本框"), true), 1);
    EXPECT_EQ(Texts("textarea", "innerHTML")[0], "&lt;font color=red&gt;多行文本框1&lt;/font&gt;多行");

    // Pictures: picture inputs of a listed type, then every img when "image" is listed.
    PageScroller::ImageLists images;
    EXPECT_EQ(scroller.MarkImages(T("image"), T("图片"), true, true, &images), 2);
    EXPECT_EQ(images.src, (std::vector<Text>{T("/btn.png"), T("/pic/one.jpg")}));
    EXPECT_EQ(images.width, (std::vector<Text>{Text(), T("10")}));
    EXPECT_EQ(images.height, (std::vector<Text>{Text(), T("20")}));
    EXPECT_EQ(images.name, (std::vector<Text>{T("ib"), T("p1")}));
    EXPECT_EQ(images.title, (std::vector<Text>{Text(), Text()})) << "collected as found";
    EXPECT_EQ(Texts("img", "title"), std::vector<std::string>{"图片2"});
    EXPECT_EQ(scroller.MarkImages(T("submit"), T("图片")), 1);
}

TEST_F(PageLookupTest, LinksAreCollectedOrLabelledNeverBoth) {
    OpenForm();
    PageScroller::LinkLists links;
    EXPECT_EQ(scroller.MarkLinks(Text(), T("链接"), true, true, &links), 2);
    EXPECT_EQ(links.href, (std::vector<Text>{T(std::string(kBase) + "/x.html"), T(std::string(kBase) + "/y.html")}))
        << "the addresses the links lead to";
    EXPECT_EQ(links.text, (std::vector<Text>{T("链"), T("接")}));
    EXPECT_EQ(links.name, (std::vector<Text>{Text(), T("a2")}));
    EXPECT_EQ(links.id, (std::vector<Text>{T("a1"), Text()}));
    EXPECT_EQ(Texts("a"), (std::vector<std::string>{"链", "接"})) << "collect set: nothing labelled";
    EXPECT_EQ(scroller.MarkLinks(Text(), T("链接"), true), 2);
    EXPECT_EQ(Texts("a"), (std::vector<std::string>{"链链接1", "接链接2"}));
}

TEST_F(PageLookupTest, ListingByKind) {
    OpenForm();
    struct Case {
        int kind;
        const char* tags;
        const char* types;
        int count;
        std::vector<std::string> firstColumn;  // tag names or types (texts for kinds 12 and 13)
    };
    const std::vector<Case> cases = {
        {0, "input", "radio", 2, {"radio", "radio"}},
        {2, "input", "text|password|file", 5, {"text", "password", "file", "text", "text"}},
        {3, "textarea", "textarea", 1, {"textarea"}},
        {4, "input|button", "submit|button", 3, {"INPUT", "BUTTON", "BUTTON"}},
        {7, "a", "a", 2, {"A", "A"}},
        {8, "img", "img", 1, {"IMG"}},
        {9, "input|span", "x", 2, {"INPUT", "SPAN"}},
        {10, "div", "div", 2, {"DIV", "DIV"}},
        {12, "li", "x", 2, {"甲", "乙"}},
        // Every span once for each entry of the tag list, whatever it says.
        {13, "span|nothing", "x", 2, {"二", "二"}},
        {2, "input", "", 0, {}},
        {14, "input", "text", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " " + c.tags + " " + c.types);
        PageScroller::ElementLists lists;
        EXPECT_EQ(scroller.ListElements(c.kind, T(c.tags), T(c.types), lists), c.count);
        const std::vector<Text>& column = c.kind >= 12 ? lists.texts : lists.tagNamesOrTypes;
        std::vector<std::string> got;
        for (const Text& t : column) got.push_back(t.ToUtf8());
        EXPECT_EQ(got, c.firstColumn);
        EXPECT_EQ(lists.elements.size(), c.kind == 12 ? 0u : static_cast<std::size_t>(c.count));
    }

    // The arrays are appended to, and the result counts what the caller had put there.
    PageScroller::ElementLists lists;
    lists.tagNamesOrTypes.push_back(T("before"));
    EXPECT_EQ(scroller.ListElements(0, T("input"), T("radio"), lists, true), 3);
    EXPECT_EQ(lists.selected, (std::vector<Text>{T("假"), T("真")}));
    EXPECT_EQ(lists.values, (std::vector<Text>{T("r1"), T("r2")}));
    EXPECT_EQ(lists.ids, (std::vector<Text>{T("r1"), T("r2")}));
    // Labelled by name; the texts were taken as found.
    EXPECT_EQ(lists.names, (std::vector<Text>{T("r"), T("r")}));
    EXPECT_EQ(Texts("input", "name")[2], "单选框1");
    EXPECT_EQ(Texts("input", "name")[3], "单选框2");
    // Titled elements give their title and link target; outer HTML without line ends.
    PageScroller::ElementLists titled;
    scroller.ListElements(9, T("input|span"), T("x"), titled);
    EXPECT_EQ(titled.titles, (std::vector<Text>{T("第二"), T("s")}));
    EXPECT_EQ(titled.outerHtml.back(), T("<SPAN title=s name=sp>二</SPAN>"));
}

}  // namespace
}  // namespace vornel::test

namespace vornel::test {
namespace {

TEST_F(PageLookupTest, FormFieldsByKind) {
    OpenForm();
    RunFieldTable(scroller);
    // Focus and the fired mouse-down reach the page as events here.
    EXPECT_TRUE(scroller.CheckRadioBox(T("r2"), 0, true));
    EXPECT_TRUE(scroller.IsRadioBoxChecked(T("r2")));
    std::vector<std::string> events;
    for (const auto& e : driver.backend().pageEvents()) events.push_back(e.event + " " + e.name);
    EXPECT_EQ(events, (std::vector<std::string>{"focus pw", "focus ta", "focus r", "onmousedown r"}));
}

}  // namespace
}  // namespace vornel::test

namespace vornel::test {
namespace {

TEST_F(PageLookupTest, AnUploadAnswersTheFileFieldsChooserOnceAndNothingElse) {
    OpenForm();
    scroller.UploadFile(T("up"), T("D:\\图片\\主图.jpg"));
    EXPECT_EQ(scroller.GetTextBoxText(T("up")), T("C:\\fakepath\\主图.jpg"));
    EXPECT_EQ(PageScroller::UploadPath(), T("D:\\图片\\主图.jpg"));
    EXPECT_FALSE(ui::PageFileChooserArmed());
    // A field that is no file field, or none at all: the chooser is disarmed all the same.
    scroller.UploadFile(T("pw"), T("D:\\x.jpg"));
    scroller.UploadFile(T("none"), T("D:\\y.jpg"));
    EXPECT_FALSE(ui::PageFileChooserArmed());
    EXPECT_EQ(scroller.GetTextBoxText(T("pw")), T("b"));
    EXPECT_EQ(PageScroller::UploadPath(), T("D:\\y.jpg"));
    // A later click on the file field opens no armed answer.
    PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_TRUE(doc.ClickAny(T("name=up")));
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    EXPECT_EQ(scroller.GetTextBoxText(T("up")), T("C:\\fakepath\\主图.jpg"));
}

}  // namespace
}  // namespace vornel::test

namespace vornel::test {
namespace {

TEST_F(PageLookupTest, ThePageAsAWhole) {
    EXPECT_EQ(scroller.CountFrames(), 0) << "no page";
    OpenForm();
    EXPECT_EQ(scroller.CountFrames(), 1);
    EXPECT_EQ(scroller.GetTitle(), T("表单"));
    EXPECT_EQ(scroller.GetDomain(), T("127.0.0.1"));
    EXPECT_GE(FindText(scroller.GetPageText(), T("多行")), 1);
    EXPECT_TRUE(scroller.SetBodyHtml(T("<p>新</p>")));
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    EXPECT_EQ(scroller.GetPageText(), T("表单新")) << "the title is text of the page too";
    // Scripts: language 0 runs, 1 (VBScript) and any other value run nothing.
    const std::size_t scripts = driver.backend().scripts().size();
    scroller.RunScript(T("x=2"), 2);
    scroller.RunScript(T("x=1"), 1);
    EXPECT_EQ(driver.backend().scripts().size(), scripts);
    scroller.Reload();
    EXPECT_EQ(driver.backend().scripts().size(), scripts + 1);
    // The address prefix rule: "http" in any case stays, anything else gets "http://".
    scroller.Navigate(T("HTTPS://127.0.0.1:8123/form.html"));
    EXPECT_EQ(driver.backend().navigations().back().address, T("HTTPS://127.0.0.1:8123/form.html"));
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    scroller.SetLocation(T("127.0.0.1:8123/form.html"));
    EXPECT_EQ(driver.backend().navigations().back().address, T("http://127.0.0.1:8123/form.html"));
    // Frames: the page, its two frames and the frame's frame.
    Serve(QueryFixturePages(kOtherBase));
    Open("/main.html");
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    EXPECT_EQ(scroller.CountFrames(), 4);
    int h = 5, wd = 5;
    scroller.GetScrollSize(&h, &wd);
    EXPECT_EQ(std::make_pair(h, wd), std::make_pair(0, 0)) << "no script engine here";
}

}  // namespace
}  // namespace vornel::test
