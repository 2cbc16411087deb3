// Binding a select box or a table of the page: the element found is handed to the binder.
#include "page_test_support.h"

namespace vornel::test {
namespace {

using collect::PageDocument;
using collect::PageObject;

TEST_F(PageTest, BindSelectAndBindTableHandOverTheElementFound) {
    Serve({{"/bind.html", "<html><body><select name=\"s\"><option>一</option><option>二</option></select>"
                          "<table id=\"t\"><tr><td>格</td></tr></table><div id=\"d\">块</div></body></html>"}});
    Open("/bind.html");
    PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    struct Case {
        const char* query;
        bool table;
        bool found;
        const char* tag;
    };
    const Case cases[] = {
        {"name=s", false, true, "select"}, {"id=t", true, true, "table"},
        {"name=none", false, false, ""},   {"id=d", true, false, ""},  // a div is no table
        {"id=t", false, false, ""},        // nor a table a select box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<PageObject> bound;
        const auto binder = [&](const PageObject& e) { bound.push_back(e); };
        const bool found = c.table ? doc.BindTable(T(c.query), binder) : doc.BindSelect(T(c.query), binder);
        EXPECT_EQ(found, c.found);
        ASSERT_EQ(bound.size(), c.found ? 1u : 0u) << "handed over once when found, never otherwise";
        if (c.found) {
            EXPECT_EQ(bound.front().tag(), c.tag);
        }
    }
    // The bound element is the page's: the select box's options, the table's cell.
    PageObject select, table;
    ASSERT_TRUE(doc.BindSelect(T("name=s"), [&](const PageObject& e) { select = e; }));
    ASSERT_TRUE(doc.BindTable(T("id=t"), [&](const PageObject& e) { table = e; }));
    EXPECT_EQ(doc.OptionCount(select), 2);
    EXPECT_EQ(doc.CellText(table, 1, 1), T("格"));
    EXPECT_TRUE(doc.BindSelect(T("name=s"), nullptr)) << "found, though no binder takes it";
}

}  // namespace
}  // namespace vornel::test
