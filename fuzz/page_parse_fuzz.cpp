// The headless browser's page parser: a page's HTML (GBK) into the page tree, every frame
// served the same page. Every element has a tag with no upper-case ASCII letter, and a page
// holds at most 64 documents.
#include "fuzz/fuzz_support.h"

#include <optional>

#include "platform/headless/page_fixture.h"

using namespace vornel;

// gumbo (the distribution's 0.10) loses the strings of a doctype token it ignores: a leak
// of the library, a few bytes per such token, not of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:gumbo_\n"; }

namespace {

void CheckTags(const ui::PageNode& n) {
    if (n.kind != ui::PageNode::Kind::Element) return;
    fuzz::Expect(!n.tag.empty());
    for (const char c : n.tag) fuzz::Expect(!(c >= 'A' && c <= 'Z'));
    for (const auto& [name, value] : n.attributes)
        for (const char c : name) fuzz::Expect(!(c >= 'A' && c <= 'Z'));
    for (const ui::PageNode& c : n.children) CheckTags(c);
}

int CheckDocuments(const ui::PageSnapshot& s) {
    if (s.root) CheckTags(*s.root);
    int documents = 1;
    for (const auto& f : s.frames)
        if (f) documents += CheckDocuments(*f);
    return documents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text html = Text::FromBytes(fuzz::Whole(data, size));
    const ui::PageSnapshot page = headless::ParseFixturePage(html, T("http://127.0.0.1/p/a.html"), Text(),
        [&](const Text&) { return std::optional<headless::ServedPage>(headless::ServedPage{html, Text()}); });
    fuzz::Expect(CheckDocuments(page) <= 64);
    for (const ui::PageNode& n : headless::ParseFixtureFragment(html, "div")) CheckTags(n);
    return 0;
}
