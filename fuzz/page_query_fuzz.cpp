// The page document's query search over a page in a headless browser box. Input: the query,
// then the page's HTML, cut at "\n|\n". For "key=value" queries (no "[n]"; key not id or
// name; value of lower-case letters, digits, '-' and '_') the element found is the one a
// small model of the rule finds: over the element list (every document, each followed by
// the frames it reaches), "class"/"classname"/"src"/"href" and "?key" match when the
// attribute contains the value, any other key when it equals it, ASCII case ignored.
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <optional>

#include "collect/items/item_collectors.h"
#include "collect/page/markup.h"
#include "collect/page/page_document.h"
#include "platform/headless/driver.h"
#include "platform/headless/page_fixture.h"

using namespace vornel;

// gumbo (the distribution's 0.10) loses the strings of a doctype token it ignores: a leak
// of the library, a few bytes per such token, not of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:gumbo_\n"; }

namespace {

constexpr const char* kAddress = "http://127.0.0.1:8125/page.html";

headless::Driver& TheDriver() {
    static headless::Driver* driver = [] {
        (void)fuzz::DataRoot();
        auto* d = new headless::Driver();
        collect::RegisterItemCollectorWindows();
        return d;
    }();
    return *driver;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

struct Found {
    const ui::PageSnapshot* doc;
    const ui::PageNode* node;
};

void Elements(const ui::PageNode& n, const ui::PageSnapshot* doc, std::vector<Found>& out) {
    if (n.kind != ui::PageNode::Kind::Element) return;
    out.push_back({doc, &n});
    for (const ui::PageNode& c : n.children) Elements(c, doc, out);
}

// A document's elements followed by those of every frame it reaches.
void Reached(const ui::PageSnapshot& d, std::vector<Found>& out, int depth) {
    if (depth > 16) return;
    if (d.root) Elements(*d.root, &d, out);
    for (const auto& f : d.frames)
        if (f) Reached(*f, out, depth + 1);
}

// The document list: the page, then each frame's nested frames before the frame itself.
void FrameDocuments(const ui::PageSnapshot& d, std::vector<const ui::PageSnapshot*>& out) {
    for (const auto& f : d.frames) {
        if (!f) continue;
        FrameDocuments(*f, out);
        out.push_back(f.get());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::Parts(data, size, 2);
    const std::string& query = parts[0];
    const std::size_t eq = query.find('=');
    if (eq == std::string::npos || query.find_first_of("[]") != std::string::npos) return 0;
    std::string key = Lower(query.substr(0, eq));
    const std::string value = Lower(query.substr(eq + 1));
    if (key == "id" || key == "name" || value.empty()) return 0;
    for (const char c : value)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return 0;
    if (key == "class") key = "classname";
    const bool contains = key == "classname" || key == "src" || key == "href" || (!key.empty() && key[0] == '?');
    if (contains) key.erase(std::remove(key.begin(), key.end(), '?'), key.end());
    for (const char* p : {"innerhtml", "outerhtml", "innertext", "textcontent", "outertext", "text", "tagname", "nodename",
                          "url", "location", "urlunencoded", "htmlfor", ""})
        if (key == p) return 0;
    const std::string attribute = key == "classname" ? "class" : key;

    headless::Driver& d = TheDriver();
    static ui::WindowRef w = d.Load(collect::kTaobaoItemCollector);
    const Text html = Text::FromBytes(parts[1]);
    headless::HeadlessBackend::Page page;
    page.html = html;
    d.backend().ServePage(T(kAddress), page);
    const ui::ControlRef browser = w["超文本浏览框1"];
    browser.SetAddress(T("about:blank"));
    browser.SetAddress(T(kAddress));
    collect::PageDocument doc;
    if (!doc.Attach(browser.Handle())) return 0;

    // The model, over the tree the same page gives.
    const ui::PageSnapshot tree = headless::ParseFixturePage(html, T(kAddress), Text(), [&](const Text& a) {
        return a == T(kAddress) ? std::optional<headless::ServedPage>(headless::ServedPage{html, Text()}) : std::nullopt;
    });
    if (!tree.root) return 0;
    std::vector<const ui::PageSnapshot*> documents{&tree};
    FrameDocuments(tree, documents);
    std::optional<std::string> expected;
    for (const ui::PageSnapshot* doc : documents) {
        std::vector<Found> list;
        Reached(*doc, list, 0);
        for (const Found& f : list) {
            std::string property;
            for (const auto& [name, v] : f.node->attributes)
                if (Lower(name) == attribute) {
                    property = Lower(v);
                    break;
                }
            if (contains ? property.find(value) == std::string::npos : property != value) continue;
            expected = collect::OuterHtml(*f.node, collect::FormForCompatibility(f.doc->compatibility), f.doc->scripting);
            break;
        }
        if (expected) break;
    }
    collect::PageObject element;
    const bool found = doc.FindElement(Text::FromBytes(query), element);
    fuzz::Expect(found == expected.has_value());
    if (found) fuzz::Expect(doc.ElementProperty(element, T("outerHTML")).bytes() == Text::FromUtf8(*expected).bytes());
    return 0;
}
