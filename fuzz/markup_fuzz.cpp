// An element's HTML in both forms. The standard form of a parsed page, parsed again, gives
// the same tree as its own standard form does (the form reads back as what it shows).
#include "fuzz/fuzz_support.h"

#include "collect/page/markup.h"
#include "platform/headless/page_fixture.h"

using namespace vornel;

// gumbo (the distribution's 0.10) loses the strings of a doctype token it ignores: a leak
// of the library, a few bytes per such token, not of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:gumbo_\n"; }

namespace {

// Adjacent text nodes read as one.
bool SameTree(const ui::PageNode& a, const ui::PageNode& b) {
    if (a.kind != b.kind || a.tag != b.tag || a.attributes != b.attributes || a.text != b.text) return false;
    if (a.children.size() != b.children.size()) return false;
    for (std::size_t i = 0; i < a.children.size(); ++i)
        if (!SameTree(a.children[i], b.children[i])) return false;
    return true;
}

std::optional<ui::PageNode> Reparse(const std::string& utf8) {
    return headless::ParseFixturePage(Text::FromUtf8(utf8), T("http://127.0.0.1/"), Text(), nullptr).root;
}

std::string Standard(const ui::PageNode& n) { return collect::OuterHtml(n, collect::MarkupForm::Standard, false); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ui::PageSnapshot page =
        headless::ParseFixturePage(Text::FromBytes(fuzz::Whole(data, size)), T("http://127.0.0.1/"), Text(), nullptr);
    if (!page.root) return 0;
    (void)collect::OuterHtml(*page.root, collect::MarkupForm::Legacy, page.scripting);
    (void)collect::OuterHtml(*page.root, collect::MarkupForm::Legacy, true);
    (void)collect::InnerText(*page.root);
    // Parsed again from program text: only a page whose characters all exist in GBK reads
    // back whole.
    const std::string first = Standard(*page.root);
    if (Text::FromUtf8(first).ToUtf8() != first) return 0;
    const std::optional<ui::PageNode> once = Reparse(first);
    fuzz::Expect(once.has_value());
    const std::optional<ui::PageNode> twice = Reparse(Standard(*once));
    fuzz::Expect(twice.has_value() && SameTree(*once, *twice));
    return 0;
}
