// Reads after writes on the headless backend: the page document that wrote, the elements it
// handed out before, other readers of the same page and the scroller all read what was
// written, with no new attach.
#include "page_test_support.h"
#include "support/form_cases.h"

namespace vornel::test {
namespace {

using collect::PageDocument;
using collect::PageObject;
using collect::PageScroller;

// A drop-down box, a multiple selection and a list box of three lines, none with a chosen
// option.
constexpr const char* kBoxes =
    "<html><head><title>框</title></head><body>"
    "<select name=\"s\"><option>一</option><option>二</option></select>"
    "<select name=\"m\" multiple><option>甲</option><option>乙</option></select>"
    "<select name=\"l\" size=\"3\"><option>子</option></select>"
    "<table id=\"t\"><tr><td>a</td></tr></table>"
    "</body></html>";

class PageWritesTest : public PageTest {
protected:
    void OpenForm() {
        Serve({{"/form.html", FormFixtureHtml()}, {"/boxes.html", kBoxes}});
        Open("/form.html");
        ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    }
    void OpenBoxes() {
        Serve({{"/boxes.html", kBoxes}});
        Open("/boxes.html");
        ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    }
    PageDocument doc;
};

TEST_F(PageWritesTest, TheDocumentReadsBackWhatItWrote) {
    OpenForm();
    PageDocument other;
    ASSERT_TRUE(other.Attach(Viewer().Handle()));
    PageObject box;
    ASSERT_TRUE(doc.FindElement(T("id=u1"), box, T("input")));
    EXPECT_EQ(doc.GetInputValue(T("id=u1")), T("a"));
    EXPECT_TRUE(doc.SetInputValue(T("id=u1"), T("bob")));
    EXPECT_EQ(doc.GetInputValue(T("id=u1")), T("bob"));
    EXPECT_EQ(doc.ElementProperty(box, T("value")), T("bob")) << "an element found before the write";
    EXPECT_EQ(other.GetInputValue(T("id=u1")), T("bob")) << "another reader of the same page";
    EXPECT_TRUE(doc.SetChecked(T("name=c1"), false));
    EXPECT_TRUE(doc.SetChecked(T("name=c2"), true));
    EXPECT_FALSE(doc.IsChecked(T("name=c1")));
    EXPECT_TRUE(doc.IsChecked(T("name=c2")));
    EXPECT_TRUE(doc.SetInnerText(T("id=d1"), T("新")));
    EXPECT_EQ(doc.GetInnerText(T("id=d1")), T("新"));
    EXPECT_EQ(doc.CountSpans(), 0) << "the span inside it went with the old text";
    EXPECT_TRUE(doc.SetBodyHtml(1, T("<p id=\"n\">正文</p>")));
    EXPECT_EQ(doc.GetInnerText(T("id=n")), T("正文"));
    EXPECT_EQ(doc.ElementProperty(box, T("value")), Text()) << "its place is empty now";
}

TEST_F(PageWritesTest, AHandedOutSelectBoxAndTableReadTheirWrites) {
    OpenBoxes();
    PageObject s, t;
    ASSERT_TRUE(doc.FindSelect(T("name=s"), s));
    ASSERT_TRUE(doc.FindTable(T("id=t"), t));
    EXPECT_EQ(doc.SelectedIndex(s), 0);
    EXPECT_TRUE(doc.SetSelectedIndex(s, 1));
    EXPECT_EQ(doc.SelectedIndex(s), 1);
    EXPECT_EQ(doc.ElementProperty(s, T("value")), T("二"));
    EXPECT_TRUE(doc.SetOptionText(s, T("1"), T("壹")));
    EXPECT_EQ(doc.GetOptionText(s, T("1")), T("壹"));
    EXPECT_TRUE(doc.SetCellText(t, 1, 1, T("新")));
    EXPECT_EQ(doc.CellText(t, 1, 1), T("新"));
}

TEST_F(PageWritesTest, AListBoxWithNothingChosenGivesMinusOne) {
    OpenBoxes();
    PageObject s, m, l;
    ASSERT_TRUE(doc.FindSelect(T("name=s"), s));
    ASSERT_TRUE(doc.FindSelect(T("name=m"), m));
    ASSERT_TRUE(doc.FindSelect(T("name=l"), l));
    EXPECT_EQ(doc.SelectedIndex(s), 0) << "a drop-down box shows its first option";
    EXPECT_EQ(doc.SelectedIndex(m), -1);
    EXPECT_EQ(doc.SelectedIndex(l), -1);
    EXPECT_EQ(doc.ElementProperty(m, T("value")), Text());
    PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    EXPECT_EQ(scroller.GetSelectedIndex(2), -1);
    EXPECT_TRUE(scroller.ChooseOptionByPosition(2, 2));
    EXPECT_EQ(scroller.GetSelectedIndex(2), 1);
}

TEST_F(PageWritesTest, TheScrollerReadsItsOwnWrites) {
    OpenForm();
    PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    EXPECT_TRUE(scroller.SetBodyHtml(T("<p>新的正文</p>")));
    EXPECT_EQ(scroller.GetPageText(), T("表单新的正文"));
    EXPECT_FALSE(scroller.FocusSelectionBox(1)) << "a page without selection boxes";
}

}  // namespace
}  // namespace vornel::test
