// The page fixtures and the query table that the page document answers alike on both
// backends: the headless browser (fixtures parsed with an HTML5 parser) and Qt WebEngine
// (the same fixtures served on 127.0.0.1). Each test serves the pages under its own base
// address and runs RunQueryTable over a PageDocument attached to the viewer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collect/page/page_document.h"
#include "platform/ui/ui.h"

namespace vornel::test {

struct FixturePage {
    std::string path;  // below the base address
    std::string html;  // UTF-8
};

// The main page (standard mode), a same-site frame with a frame of its own, and a frame of
// another site (`otherBase`: the same server under another host name).
inline std::vector<FixturePage> QueryFixturePages(const std::string& otherBase) {
    return {
        {"/main.html",
         "<!DOCTYPE html><html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">"
         "<title>主页</title></head><body>"
         "<div id=\"main2\" class=\"a\">m2</div>"
         "<div class=\"J_TItems clearfix\" id=\"first\">one</div>"
         "<div class=\"x j_titems\">two</div>"
         "<div class=\"grid shop-hesper-bd\">rev</div>"
         "<div class=\"shop-hesper-bd grid\">grid<span>s</span></div>"
         "<div id=\"main\" title=\"abc\">main</div>"
         "<iframe src=\"/frame.html\"></iframe>"
         "<iframe src=\"" + otherBase + "/other.html\"></iframe>"
         "</body></html>"},
        {"/frame.html",
         "<!DOCTYPE html><html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"></head>"
         "<body><p class=\"J_TItems in-frame\">f1</p><iframe src=\"/inner.html\"></iframe></body></html>"},
        {"/inner.html",
         "<!DOCTYPE html><html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"></head>"
         "<body><p class=\"deep\">d</p></body></html>"},
        {"/other.html", "<!DOCTYPE html><html><body><p class=\"J_TItems foreign\">x</p></body></html>"},
        {"/second.html",
         "<!DOCTYPE html><html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"></head>"
         "<body><div class=\"J_TItems\">二页</div></body></html>"},
    };
}

struct QueryCase {
    const char* query;
    const char* tag;
    const char* inner;  // what ReadInnerHtml gives (UTF-8)
};

// Element order: the page's own elements, then those of its frame and of the frame's frame;
// then the frame's frame again in its own turn; then the frame with its frame again.
inline const std::vector<QueryCase>& QueryTable() {
    static const std::vector<QueryCase> cases = {
        {"class=J_TItems", "", "one"},                    // contains, the first in order wins
        {"CLASS=j_titems", "", "one"},                    // key and value ignore case
        {"class=J_TItems[1]", "", "two"},                 // "x j_titems": any mix of case
        {"class=J_TItems[2]", "", "f1"},                  // the frame's, right after the page's own
        {"class=J_TItems[3]", "", "f1"},                  // ... and again in the frame's own turn
        {"class=J_TItems[4]", "", ""},                    // a position beyond the matches
        {"class=foreign", "", ""},                        // a frame of another site adds nothing
        {"class=deep", "", "d"},                          // the frame's frame
        {"class=deep[2]", "", "d"},                       // reached three times
        {"class=deep[3]", "", ""},
        {"class=shop-hesper-bd grid", "", "grid<span>s</span>"},  // the exact sequence only
        {"class=", "", "m2"},                             // the first non-empty class text
        {"class=J_TItems", "p", "f1"},                    // narrowed to a tag
        {"id=main", "", "main"},                          // named lookup; main2 never matches
        {"id=MAIN", "", "main"},                          // falls back to equality, case ignored
        {"title=abc", "", "main"},                        // equality
        {"title=ab", "", ""},
        {"?title=ab", "", "main"},                        // "?" makes it a contains test
        {"div", "", "m2"},                                // a tag name
        {"div[2]", "", "two"},                            // the third div
        {"3", "div", "rev"},                              // the fourth element of the list
        {"0", "", ""},                                    // read as a tag name
        {"-1", "", ""},
        {"span", "", "s"},
        {"class=nothing", "", ""},
    };
    return cases;
}

// Attaches `doc` to the viewer before each read, as the collectors do, and checks the table.
inline void RunQueryTable(collect::PageDocument& doc, const ui::ControlRef& viewer) {
    for (const QueryCase& c : QueryTable()) {
        SCOPED_TRACE(std::string("query \"") + c.query + "\" tag \"" + c.tag + "\"");
        ASSERT_TRUE(doc.Attach(viewer.Handle()));
        EXPECT_EQ(doc.ReadInnerHtml(T(c.query), T(c.tag)).ToUtf8(), c.inner);
    }
}

// After the viewer has gone from the main page to /second.html: an element of the old page
// reads empty, and the next read attaches to the new page by itself.
inline void CheckStaleDocument(collect::PageDocument& doc, const collect::PageObject& oldElement) {
    EXPECT_EQ(doc.ElementProperty(oldElement, T("innerHTML")), Text());
    EXPECT_EQ(doc.ElementProperty(oldElement, T("className")), Text());
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")).ToUtf8(), "二页");
}

}  // namespace vornel::test
