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

// A Tmall-like shop search page: it declares no mode, so it reads in the legacy form.
inline const char* kTmallPage =
    "<!DOCTYPE html><html><head><title>天猫店铺</title></head><body>"
    "<div class=\"filter clearfix J_TFilter\"><p class=\"ui-page-s\"><b class=\"ui-page-s-len\">1/2</b></p></div>"
    "<div class=\"J_TItems\">"
    "<dl class=\"item\" data-id=\"1001\"><dt class=\"photo\"><a href=\"//detail.example.com/item.htm?id=1001\">"
    "<img alt=\"春季新款连衣裙\" src=\"//img.example.com/bao/a1.jpg_430x430q90.jpg\" _ks_lazy_width=\"1\" "
    "_ks_lazy_height=\"1\"></a></dt>"
    "<dd class=\"detail\"><span class=\"c-price\">199.00 </span><span class=\"sale-num\">35</span></dd></dl>"
    "<dl class=\"item\" data-id=\"1002\"><dt class=\"photo\"><a href=\"//detail.example.com/item.htm?id=1002\">"
    "<img alt=\"纯棉T恤\" src=\"//img.example.com/bao/a2.jpg_430x430q90.jpg\" _ks_lazy_width=\"1\" "
    "_ks_lazy_height=\"1\"></a></dt>"
    "<dd class=\"detail\"><span class=\"c-price\">59.00 </span><span class=\"sale-num\">120</span></dd></dl>"
    "</div></body></html>";

// A Taobao-like one that declares IE=edge: the standard form.
inline const char* kTaobaoPage =
    "<!DOCTYPE html><html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">"
    "<title>淘宝店铺</title></head><body>"
    "<div class=\"shop-hesper-bd grid\"><div class=\"pagination\"><span class=\"page-info\">1/3</span></div>"
    "<dl class=\"item \" data-id=\"2001\"><dt class=\"photo\"><a href=\"//item.example.com/item.htm?id=2001\">"
    "<img alt=\"真皮钱包\" src=\"//img.example.com/bao/b1.jpg_240x240.jpg\"></a></dt>"
    "<dd class=\"detail\"><div class=\"attribute\"><span class=\"c-price\">88.00 </span></div>"
    "<div class=\"sale-area\"><span class=\"sale-num\">7</span></div></dd></dl>"
    "<dl class=\"item \" data-id=\"2002\"><dt class=\"photo\"><a href=\"//item.example.com/item.htm?id=2002\">"
    "<img alt=\"帆布包\" src=\"//img.example.com/bao/b2.jpg_240x240.jpg\"></a></dt>"
    "<dd class=\"detail\"><div class=\"attribute\"><span class=\"c-price\">39.90 </span></div>"
    "<div class=\"sale-area\"><span class=\"sale-num\">1024</span></div></dd></dl>"
    "</div></body></html>";

// What the collectors read of them.
inline const char* kTmallFilterHtml = "<P class=ui-page-s><B class=ui-page-s-len>1/2</B></P>";
inline const char* kTaobaoPagerHtml = "<span class=\"page-info\">1/3</span>";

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
        {"99999999999999999999", "", ""},                 // a number beyond every list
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
