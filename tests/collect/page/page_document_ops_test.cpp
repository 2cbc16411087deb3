// The page document's further operations on the headless backend: values, texts, check
// boxes, method calls, select boxes and tables.
#include "page_test_support.h"
#include "support/form_cases.h"

namespace vornel::test {
namespace {

using collect::PageDocument;
using collect::PageObject;

constexpr const char* kShop =
    "<html><head><title>店</title></head><body>"
    "<select name=\"s\"><option value=\"v1\">一</option><option>二</option><option value=\"v3\">3</option></select>"
    "<table id=\"t\"><tr><td>a</td><td><b>b</b></td></tr>"
    "<tbody><tr><td>c</td></tr></tbody><tr><td><table><tr><td>in</td><td>x</td><td>y</td></tr></table></td></tr></table>"
    "<p class=\"item hot\">1</p><p class=\"Item\">2</p><p class=\"other\">3</p><a href=\"/Item/9\">k</a>"
    "</body></html>";

class PageOpsTest : public PageTest {
protected:
    void OpenPages() {
        Serve({{"/form.html", FormFixtureHtml()}, {"/shop.html", kShop}});
        Open("/form.html");
        ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    }
    PageDocument doc;
};

TEST_F(PageOpsTest, ValuesTextsAndCheckBoxesByQuery) {
    OpenPages();
    EXPECT_EQ(doc.GetInputValue(T("name=pw")), T("b"));
    EXPECT_EQ(doc.GetValue(T("name=nothing")), Text());
    EXPECT_FALSE(doc.SetInputValue(T("name=nothing"), T("x")));
    EXPECT_TRUE(doc.SetInputValue(T("name=pw"), T("新")));
    EXPECT_TRUE(doc.SetTextAreaText(T("name=ta"), T("<写>")));
    EXPECT_TRUE(doc.SetInnerHtml(T("id=d1"), T("<i>斜</i>")));
    EXPECT_TRUE(doc.IsChecked(T("name=c1")));
    EXPECT_FALSE(doc.IsChecked(T("name=c2")));
    EXPECT_FALSE(doc.IsChecked(T("name=nothing")));
    EXPECT_TRUE(doc.SetCheckedA(T("name=c1"), false));
    EXPECT_TRUE(doc.SetCheckedB(T("name=c2"), true));
    // What was written shows from the next attach on.
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.GetInputValue(T("name=pw")), T("新"));
    EXPECT_EQ(doc.GetTextAreaText(T("name=ta")), T("<写>"));
    EXPECT_EQ(doc.ReadTextAreaInnerHtml(T("name=ta")), T("&lt;写&gt;"));
    EXPECT_EQ(doc.GetInnerText(T("id=d1")), T("斜"));
    EXPECT_FALSE(doc.IsCheckedA(T("name=c1")));
    EXPECT_TRUE(doc.IsCheckedB(T("name=c2")));
    EXPECT_EQ(doc.CountElements(T("input")), 12);
    EXPECT_EQ(doc.CountBodies(), 1);
    EXPECT_EQ(doc.GetBodyHtml(2), Text());
    EXPECT_FALSE(doc.SetBodyHtml(0, T("x")));
}

TEST_F(PageOpsTest, ClicksAndMethodsReachThePage) {
    OpenPages();
    EXPECT_TRUE(doc.ClickAny(T("name=go")));
    EXPECT_TRUE(doc.ClickLink(T("href=/y.html")));
    EXPECT_FALSE(doc.ClickImage(T("name=go")));
    PageObject form;
    ASSERT_TRUE(doc.FindElement(T("id=f"), form));
    doc.CallMethod(form, T("submit"));
    const auto& events = driver.backend().pageEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].event + " " + events[0].tag + " " + events[0].name, "click input go");
    EXPECT_EQ(events[1].event + " " + events[1].tag + " " + events[1].name, "click a a2");
    EXPECT_EQ(events[2].event + " " + events[2].tag + " " + events[2].name, "submit form f");
}

TEST_F(PageOpsTest, DocumentsAndTheirElements) {
    OpenPages();
    EXPECT_EQ(doc.Location(), T(std::string(kBase) + "/form.html"));
    EXPECT_EQ(doc.Domain(), T("127.0.0.1"));
    const PageObject d = doc.Document();
    std::vector<PageObject> list{PageObject()};
    EXPECT_EQ(doc.ElementsByName(d, T("dup"), &list), 2);
    EXPECT_EQ(list.size(), 2u) << "emptied first";
    EXPECT_EQ(doc.ElementsByTagName(d, T("TEXTAREA"), &list), 1);
    EXPECT_EQ(list.size(), 3u) << "appended";
    EXPECT_EQ(doc.ElementsByTagName(d, Text()), 0);
    EXPECT_EQ(doc.DocumentElements(d, nullptr, T("li")), 2);
    EXPECT_EQ(doc.DocumentElements(d), doc.DocumentElements(d, nullptr, T("*")));
    EXPECT_EQ(doc.ElementProperty(doc.ElementById(d, T("r2")), T("value")), T("r2"));
    EXPECT_TRUE(doc.ElementById(d, T("none")).empty());
    EXPECT_EQ(doc.UserAgent(), Text()) << "the headless browser runs no script";
    doc.Navigate(T(std::string(kBase) + "/shop.html"));
    EXPECT_EQ(doc.Location(), T(std::string(kBase) + "/shop.html"));
}

TEST_F(PageOpsTest, CountMatchesCountsOnlyUnderTheContainsRule) {
    OpenPages();
    doc.Navigate(T(std::string(kBase) + "/shop.html"));
    const std::vector<std::pair<const char*, int>> cases = {
        {"class=item", 2},   {"CLASS=ITEM", 2}, {"classname=hot", 1}, {"class=item", 2},
        {"href=/item", 1},   {"?class=oth", 1},   {"id=t", 0},          {"class", 0},
        {"class=a=b", 0},    {"class=", 0},     {"=item", 0},
    };
    for (const auto& [query, count] : cases) {
        EXPECT_EQ(doc.CountMatches(T(query)), count) << query;
    }
    EXPECT_EQ(doc.CountMatches(T("class=item"), T("a")), 0);
    EXPECT_EQ(doc.CountMatches(T("href=item"), T("a")), 1);
}

TEST_F(PageOpsTest, OptionsByNumberOrByText) {
    OpenPages();
    doc.Navigate(T(std::string(kBase) + "/shop.html"));
    PageObject s;
    ASSERT_TRUE(doc.FindSelect(T("name=s"), s));
    EXPECT_EQ(doc.OptionCount(s), 3);
    EXPECT_EQ(doc.SelectedIndex(s), 0);
    struct Case {
        const char* choice;
        const char* text;
        const char* value;
    };
    // "3" is the third option by number, though an option's text is 3 as well; "03" does not
    // read back unchanged, so it is a text, which no option has.
    const std::vector<Case> cases = {{"1", "一", "v1"}, {"二", "二", "二"}, {"3", "3", "v3"},
                                     {"03", "", ""},    {"0", "", ""},      {"4", "", ""},
                                     {"无", "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(doc.GetOptionText(s, T(c.choice)), T(c.text)) << c.choice;
        EXPECT_EQ(doc.GetOptionValue(s, T(c.choice)), T(c.value)) << c.choice;
    }
    EXPECT_EQ(doc.FindOptionIndex(s, T("二")), 1);
    EXPECT_EQ(doc.FindOptionIndex(s, T("无")), 0);
    EXPECT_FALSE(doc.SetOptionText(s, T("无"), T("x"))) << "an unknown text changes no option";
    EXPECT_TRUE(doc.SetOptionText(s, T("2"), T("两")));
    EXPECT_TRUE(doc.SetOptionValue(s, T("一"), T("w1")));
    EXPECT_TRUE(doc.SetSelectedIndex(s, 2));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    ASSERT_TRUE(doc.FindSelect(T("name=s"), s));
    EXPECT_EQ(doc.SelectedIndex(s), 2);
    EXPECT_EQ(doc.GetOptionText(s, T("2")), T("两"));
    EXPECT_EQ(doc.GetOptionValue(s, T("1")), T("w1"));
    EXPECT_EQ(doc.ElementProperty(s, T("value")), T("v3"));
}

TEST_F(PageOpsTest, TableCellsCountedFromOne) {
    OpenPages();
    doc.Navigate(T(std::string(kBase) + "/shop.html"));
    PageObject t;
    ASSERT_TRUE(doc.FindTable(T("id=t"), t));
    // Its own rows, not those of the table inside it; the widest row gives the columns.
    EXPECT_EQ(doc.RowCount(t), 3);
    EXPECT_EQ(doc.ColumnCount(t), 2);
    EXPECT_EQ(doc.CellText(t, 1, 2), T("b"));
    EXPECT_EQ(doc.CellHtml(t, 1, 2), T("<B>b</B>"));
    EXPECT_EQ(doc.CellText(t, 2, 1), T("c"));
    EXPECT_EQ(doc.CellText(t, 2, 2), Text());
    EXPECT_EQ(doc.CellText(t, 0, 1), Text());
    EXPECT_EQ(doc.CellText(t, 4, 1), Text());
    EXPECT_FALSE(doc.SetCellText(t, 2, 2, T("x")));
    EXPECT_TRUE(doc.SetCellText(t, 2, 1, T("新")));
    EXPECT_TRUE(doc.SetCellHtml(t, 1, 1, T("<I>i</I>")));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    ASSERT_TRUE(doc.FindTable(T("id=t"), t));
    EXPECT_EQ(doc.CellText(t, 2, 1), T("新"));
    EXPECT_EQ(doc.CellHtml(t, 1, 1), T("<I>i</I>"));
    PageObject p;
    ASSERT_TRUE(doc.FindElement(T("class=other"), p));
    EXPECT_EQ(doc.RowCount(p), 0);
    EXPECT_EQ(doc.ColumnCount(p), 0);
}

}  // namespace
}  // namespace vornel::test

namespace vornel::test {
namespace {

TEST_F(PageOpsTest, WaitsEndOnTheVirtualClock) {
    OpenPages();
    struct Case {
        const char* text;
        int timeoutMs;
        bool found;
    };
    // "多行" is the text area's; "提交" the submit button's value; case counts.
    for (const Case& c : std::vector<Case>{{"多行", 5000, true}, {"提交", 300, true}, {"<form", 300, false},
                                           {"不在", 250, false}, {"不在", 0, false}}) {
        const std::int64_t start = ui::GetUptimeMs();
        EXPECT_EQ(doc.WaitForText(T(c.text), c.timeoutMs), c.found) << c.text;
        const std::int64_t waited = ui::GetUptimeMs() - start;
        if (c.found) {
            EXPECT_EQ(waited, 0) << c.text;
        } else {
            EXPECT_GE(waited, c.timeoutMs) << c.text;
            EXPECT_LT(waited, c.timeoutMs + 20) << c.text;
        }
    }
    EXPECT_EQ(doc.WaitForAnyText({T("不在"), T("pw"), T("多行")}, 100), T("pw"));
    EXPECT_EQ(doc.WaitForAnyText({T("不在")}, 100), Text());
    // The headless browser has no script engine to ask for the ready state: the wait runs out.
    const std::int64_t start = ui::GetUptimeMs();
    EXPECT_FALSE(doc.WaitUntilComplete(400));
    EXPECT_GE(ui::GetUptimeMs() - start, 400);
}

TEST_F(PageOpsTest, ThePageAsAWhole) {
    OpenPages();
    EXPECT_EQ(doc.Title(), T("表单"));
    EXPECT_EQ(LeftText(doc.PageHtml(), 6), T("<HTML>"));
    EXPECT_EQ(doc.DocumentHtml(1), doc.PageHtml());
    EXPECT_EQ(doc.DocumentHtml(2), Text());
    EXPECT_GE(FindText(doc.PageText(), T("多行")), 1);
    EXPECT_EQ(doc.CountDivs(), 2);
    EXPECT_EQ(doc.CountSpans(), 1);
    EXPECT_EQ(doc.CountLinks(), 2);
    EXPECT_EQ(doc.DivText(T("id=d1")), T("一二"));
    EXPECT_EQ(doc.SpanHtml(T("title=s")), T("二"));
    EXPECT_EQ(doc.LinkText(T("href=y.html")), T("接"));
    EXPECT_TRUE(doc.ClickSpan(T("title=s")));
    // Scripts: VBScript has no engine and runs nothing; JavaScript goes to the page.
    const std::size_t scripts = driver.backend().scripts().size();
    doc.RunScript(T("MsgBox 1"), T("VBScript"));
    EXPECT_EQ(driver.backend().scripts().size(), scripts);
    doc.RunScript(T("x=1"));
    EXPECT_EQ(driver.backend().scripts().size(), scripts + 1);
    EXPECT_EQ(doc.EvaluateScript(T("1+1")), Text()) << "no script engine: no value";
    EXPECT_EQ(doc.Cookie(), Text());
    EXPECT_EQ(doc.Charset(), Text());
    int h = 7, wd = 7;
    EXPECT_EQ(doc.PageSize(&h, &wd), 0);
    EXPECT_EQ(h, 0);
    PageObject box;
    ASSERT_TRUE(doc.FindElement(T("name=r"), box));
    EXPECT_TRUE(doc.FireElementEvent(box, T("onmousedown")));
    EXPECT_EQ(driver.backend().pageEvents().back().event, "onmousedown");
    doc.ClearBody();
    EXPECT_EQ(doc.GetBodyHtml(1), Text());
    EXPECT_EQ(doc.CountDivs(), 0);
}

// The headless browser parses as one without scripting: a noscript's text is text, and
// written back as HTML it stays text.
TEST_F(PageOpsTest, ANoscriptsTextReadsBackAsText) {
    Serve({{"/n.html", "<html><body><noscript>&lt;/noscript&gt;&lt;img src=x&gt;</noscript></body></html>"}});
    Open("/n.html");
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    const Text body = doc.GetBodyHtml(1);
    EXPECT_EQ(body, T("<NOSCRIPT>&lt;/noscript&gt;&lt;img src=x&gt;</NOSCRIPT>"));
    ASSERT_TRUE(doc.SetBodyHtml(1, body));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.CountElements(T("img")), 0);
    EXPECT_EQ(doc.GetBodyHtml(1), body);
}

}  // namespace
}  // namespace vornel::test
