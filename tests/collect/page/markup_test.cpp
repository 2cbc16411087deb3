// How elements read back as HTML in the two forms, and which pages take which form.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "collect/page/markup.h"
#include "platform/headless/page_fixture.h"

namespace vornel::test {
namespace {

using collect::MarkupForm;

struct MarkupCase {
    const char* html;      // the element as a page's source has it
    const char* standard;  // its outerHTML in the standard form
    const char* legacy;    // ... and in the legacy form
};

const MarkupCase kMarkup[] = {
    {"<span class=\"c-price\">12.00</span>", "<span class=\"c-price\">12.00</span>",
     "<SPAN class=c-price>12.00</SPAN>"},
    {"<img alt=\"商品一\" src=\"//img.example.com/a.jpg\" _ks_lazy_width=\"1\" _ks_lazy_height=\"1\">",
     "<img alt=\"商品一\" src=\"//img.example.com/a.jpg\" _ks_lazy_width=\"1\" _ks_lazy_height=\"1\">",
     "<IMG alt=商品一 src=\"//img.example.com/a.jpg\" _ks_lazy_width=\"1\" _ks_lazy_height=\"1\">"},
    {"<div id=\"x_1.2:3-4\" class=\"a b\" data-id=\"42\" width=\"100%\"></div>",
     "<div id=\"x_1.2:3-4\" class=\"a b\" data-id=\"42\" width=\"100%\"></div>",
     "<DIV id=x_1.2:3-4 class=\"a b\" data-id=\"42\" width=\"100%\"></DIV>"},
    {"<a href=\"x?a=1&amp;b=2\" title=\"\" target=_blank>t &amp; &lt;u&gt;</a>",
     "<a href=\"x?a=1&amp;b=2\" title=\"\" target=\"_blank\">t &amp; &lt;u&gt;</a>",
     "<A href=\"x?a=1&amp;b=2\" title=\"\" target=_blank>t &amp; &lt;u&gt;</A>"},
    {"<p align=center>a&nbsp;b<br>c</p>", "<p align=\"center\">a&nbsp;b<br>c</p>", "<P align=center>a&nbsp;b<BR>c</P>"},
    {"<input type=checkbox checked name=q>", "<input type=\"checkbox\" checked=\"\" name=\"q\">",
     "<INPUT type=checkbox checked=\"\" name=q>"},
    {"<b title='say \"hi\"' Lang=zh-CN><!-- note -->x</b>",
     "<b title=\"say &quot;hi&quot;\" lang=\"zh-CN\"><!-- note -->x</b>",
     "<B title=\"say &quot;hi&quot;\" lang=zh-CN><!-- note -->x</B>"},
    {"<script>if(a<b)x=\"&\";</script>", "<script>if(a<b)x=\"&\";</script>", "<SCRIPT>if(a<b)x=\"&\";</SCRIPT>"},
    {"<em custom=\"v\" onclick=go>e</em>", "<em custom=\"v\" onclick=\"go\">e</em>", "<EM custom=\"v\" onclick=go>e</EM>"},
    // Parsed without scripting, a noscript's text is escaped like any text: an escaped tag
    // stays text, as the desktop browser gives it.
    {"<noscript>&lt;img src=x onerror=alert(5)&gt;</noscript>", "<noscript>&lt;img src=x onerror=alert(5)&gt;</noscript>",
     "<NOSCRIPT>&lt;img src=x onerror=alert(5)&gt;</NOSCRIPT>"},
    {"<noscript><img src=a></NOSCRIPT >", "<noscript><img src=\"a\"></noscript>", "<NOSCRIPT><IMG src=a></NOSCRIPT>"},
    {"<noscript>&lt;/noscript&gt;&lt;img src=x&gt;</noscript>", "<noscript>&lt;/noscript&gt;&lt;img src=x&gt;</noscript>",
     "<NOSCRIPT>&lt;/noscript&gt;&lt;img src=x&gt;</NOSCRIPT>"},
    // The line break a parser drops after <pre> is written back in the standard form.
    {"<pre>\n\nx</pre>", "<pre>\n\nx</pre>", "<PRE>\nx</PRE>"},
    // Unknown names lower-cased on their ASCII letters alone (UTF-8 is not GBK).
    {"<x中B Data-Q中Z=1>t</x中B>", "<x中b data-q中z=\"1\">t</x中b>", "<X中B data-q中z=\"1\">t</X中B>"},
    {"<X\u00e9Y>t</X\u00e9Y>", "<x\u00e9y>t</x\u00e9y>", "<X\u00e9Y>t</X\u00e9Y>"},
};

TEST(MarkupTest, EveryElementInBothForms) {
    for (const MarkupCase& c : kMarkup) {
        SCOPED_TRACE(c.html);
        const std::vector<ui::PageNode> nodes = headless::ParseFixtureFragment(T(c.html), "div");
        ASSERT_EQ(nodes.size(), 1u);
        // The headless parser parses as a browser without scripting does.
        EXPECT_EQ(collect::OuterHtml(nodes[0], MarkupForm::Standard, false), c.standard);
        EXPECT_EQ(collect::OuterHtml(nodes[0], MarkupForm::Legacy, false), c.legacy);
    }
}

TEST(MarkupTest, ANoscriptIsWrittenRawOnlyInATreeWithScripting) {
    const ui::PageSnapshot page = headless::ParseFixturePage(
        T("<body><noscript>&lt;img src=x onerror=alert(5)&gt;</noscript></body>"), T("http://127.0.0.1/"), Text(), nullptr);
    EXPECT_FALSE(page.scripting);
    ASSERT_TRUE(page.root);
    const ui::PageNode& body = page.root->children.at(1);
    EXPECT_EQ(collect::InnerHtml(body, MarkupForm::Standard, page.scripting), "<noscript>&lt;img src=x onerror=alert(5)&gt;</noscript>");
    // A browser with scripting holds the source as the text and gives it back as it was.
    ui::PageNode noscript{ui::PageNode::Kind::Element, "noscript", {}, "", {}};
    noscript.children.push_back({ui::PageNode::Kind::Text, "", {}, "&lt;b&gt;", {}});
    EXPECT_EQ(collect::OuterHtml(noscript, MarkupForm::Standard, true), "<noscript>&lt;b&gt;</noscript>");
    EXPECT_EQ(collect::OuterHtml(noscript, MarkupForm::Standard, false), "<noscript>&amp;lt;b&amp;gt;</noscript>");
}

// The desktop browser's snapshot: tag names lower-cased on their ASCII letters alone (the
// names are UTF-8).
TEST(MarkupTest, ASnapshotsTagNamesAreLowerCasedByTheirAsciiLetters) {
    const std::optional<ui::PageSnapshot> page =
        ui::ParsePageSnapshot(T(R"({"u":"http://127.0.0.1/","r":["HTML",[],[["x中B",["id","a"],["t"]]]]})"));
    ASSERT_TRUE(page && page->root);
    EXPECT_EQ(page->root->tag, "html");
    ASSERT_EQ(page->root->children.size(), 1u);
    EXPECT_EQ(page->root->children[0].tag, "x中b");
    EXPECT_EQ(collect::OuterHtml(page->root->children[0], MarkupForm::Standard, page->scripting),
              "<x中b id=\"a\">t</x中b>");
}

// A NUL in a name reads as U+FFFD, as a browser's tokenizer has it, also at a name's start.
TEST(MarkupTest, ANulInANameIsAReplacementCharacter) {
    using namespace std::string_literals;
    const std::string html = "<b \0\0a=3 A\0B=2 \0=1>t</b>"s;
    const auto nodes = headless::ParseFixtureFragment(Text::FromUtf8(html), "div");
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(collect::OuterHtml(nodes[0], MarkupForm::Standard, false),
              "<b \uFFFD\uFFFDa=\"3\" a\uFFFDb=\"2\" \uFFFD=\"1\">t</b>");
}

// Same-site frames are followed, but one page holds at most 64 documents: five frames in
// every document would otherwise make thousands.
TEST(MarkupTest, APageHoldsAtMostSixtyFourDocuments) {
    const std::string frames = "<iframe src=\"/f\"></iframe><iframe src=\"/f\"></iframe><iframe src=\"/f\"></iframe>"
                               "<iframe src=\"/f\"></iframe><iframe src=\"/f\"></iframe>";
    int served = 0;
    const ui::PageSnapshot page = headless::ParseFixturePage(
        T(frames), T("http://127.0.0.1/"), Text(), [&](const Text&) {
            ++served;
            return std::optional<headless::ServedPage>(headless::ServedPage{T(frames), Text()});
        });
    int documents = 0, empty = 0;
    std::function<void(const ui::PageSnapshot&)> count = [&](const ui::PageSnapshot& s) {
        ++documents;
        for (const auto& f : s.frames) {
            if (f) count(*f);
            else ++empty;
        }
    };
    count(page);
    EXPECT_EQ(documents, 64);
    EXPECT_EQ(served, 63);
    EXPECT_GT(empty, 0);
    ASSERT_EQ(page.frames.size(), 5u);
    EXPECT_TRUE(page.frames[0]);
}

TEST(MarkupTest, InnerHtmlAndText) {
    const auto nodes = headless::ParseFixtureFragment(T("<div class=k>一<b>二</b><style>p{}</style>三</div>"), "body");
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(collect::InnerHtml(nodes[0], MarkupForm::Legacy), "一<B>二</B><STYLE>p{}</STYLE>三");
    EXPECT_EQ(collect::InnerHtml(nodes[0], MarkupForm::Standard), "一<b>二</b><style>p{}</style>三");
    EXPECT_EQ(collect::InnerText(nodes[0]), "一二三");
}

TEST(MarkupTest, TheDeclaredModePicksTheForm) {
    const struct {
        const char* declared;
        MarkupForm form;
    } cases[] = {
        {"IE=edge", MarkupForm::Standard},     {"ie=Edge", MarkupForm::Standard},
        {"IE=9", MarkupForm::Standard},        {"IE=10", MarkupForm::Standard},
        {"IE=EmulateIE9", MarkupForm::Standard}, {"IE=edge,chrome=1", MarkupForm::Standard},
        {"IE=8; IE=9", MarkupForm::Standard},  {"IE=8", MarkupForm::Legacy},
        {"IE=EmulateIE7", MarkupForm::Legacy}, {"IE=5", MarkupForm::Legacy},
        {"chrome=1", MarkupForm::Legacy},      {"", MarkupForm::Legacy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        EXPECT_EQ(collect::FormForCompatibility(c.declared), c.form);
    }
}

TEST(MarkupTest, TheMetaTagComesBeforeTheResponseHeader) {
    auto mode = [](const char* html, const char* header) {
        return collect::FormForCompatibility(
            headless::ParseFixturePage(T(html), T("http://127.0.0.1/"), T(header), nullptr).compatibility);
    };
    EXPECT_EQ(mode("<html><body></body></html>", "IE=edge"), MarkupForm::Standard);
    EXPECT_EQ(mode("<html><body></body></html>", ""), MarkupForm::Legacy);
    EXPECT_EQ(mode("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=8\">", "IE=edge"), MarkupForm::Legacy);
    EXPECT_EQ(mode("<meta http-equiv=x-ua-compatible content=IE=9>", ""), MarkupForm::Standard);
}

}  // namespace
}  // namespace vornel::test
