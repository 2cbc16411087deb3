#include "platform/headless/page_fixture.h"

#include "platform/ui/page_address.h"

#include <gumbo.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace vornel::headless {
namespace {

struct OutputDeleter {
    void operator()(GumboOutput* out) const { gumbo_destroy_output(&kGumboDefaultOptions, out); }
};

// Names as a browser has them: ASCII letters lower-cased byte by byte (the names are UTF-8,
// so no byte of another character is touched).
std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A tag or attribute name as the tokenizer reads it from the source: ASCII letters in lower
// case, a NUL byte as U+FFFD.
std::string NameFromSource(const GumboStringPiece& piece) {
    std::string name;
    for (std::size_t i = 0; piece.data && i < piece.length; ++i) {
        if (piece.data[i] == '\0') name += "\xEF\xBF\xBD";
        else name += piece.data[i];
    }
    return LowerAscii(std::move(name));
}

// An unknown element's name, read from its start tag's source as the tokenizer reads it:
// from the first '<' followed by an ASCII letter up to a blank, '/' or '>' (gumbo's source
// piece may begin with an ignored "</>" before the tag).
std::string TagName(const GumboElement& e) {
    if (e.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(e.tag);
    const std::string_view source(e.original_tag.data ? e.original_tag.data : "",
                                  e.original_tag.data ? e.original_tag.length : 0);
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t i = 0; i + 1 < source.size(); ++i) {
        if (source[i] != '<' || !letter(source[i + 1])) continue;
        std::size_t end = i + 1;
        while (end < source.size() && std::string_view(" \t\n\f\r/>").find(source[end]) == std::string_view::npos) ++end;
        return NameFromSource(GumboStringPiece{source.data() + i + 1, end - i - 1});
    }
    GumboStringPiece piece = e.original_tag;
    gumbo_tag_from_original_text(&piece);
    return NameFromSource(piece);
}

// An attribute's name as a browser's tokenizer reads it from the source (gumbo drops a NUL
// that begins a name, leaving it empty); gumbo's own name where it gives no source.
std::string AttributeName(const GumboAttribute& a) {
    GumboStringPiece piece = a.original_name;
    // The piece may begin at the blank before a name that starts with a NUL ...
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == '/'; };
    while (piece.data && piece.length > 0 && blank(piece.data[0])) {
        ++piece.data;
        --piece.length;
    }
    while (piece.data && piece.length > 0 && blank(piece.data[piece.length - 1])) --piece.length;
    if (!piece.data || piece.length == 0) return LowerAscii(a.name ? a.name : "");
    // ... or just after that NUL (a '<' always stands before it in the source).
    return (piece.data[-1] == '\0' ? std::string("\xEF\xBF\xBD") : std::string()) + NameFromSource(piece);
}

void Convert(const GumboNode& n, ui::PageNode& out, int depth) {
    switch (n.type) {
        case GUMBO_NODE_TEXT: case GUMBO_NODE_WHITESPACE: case GUMBO_NODE_CDATA:
            out.kind = ui::PageNode::Kind::Text;
            out.text = n.v.text.text ? n.v.text.text : "";
            return;
        case GUMBO_NODE_COMMENT:
            out.kind = ui::PageNode::Kind::Comment;
            out.text = n.v.text.text ? n.v.text.text : "";
            return;
        default:
            break;
    }
    const GumboElement& e = n.v.element;
    out.kind = ui::PageNode::Kind::Element;
    out.tag = TagName(e);
    for (unsigned i = 0; i < e.attributes.length; ++i) {
        const auto* a = static_cast<const GumboAttribute*>(e.attributes.data[i]);
        out.attributes.emplace_back(AttributeName(*a), a->value ? a->value : "");
    }
    if (depth >= ui::kMaxPageDepth) return;
    for (unsigned i = 0; i < e.children.length; ++i) {
        const auto* c = static_cast<const GumboNode*>(e.children.data[i]);
        if (c->type == GUMBO_NODE_DOCUMENT) continue;
        ui::PageNode child;
        Convert(*c, child, depth + 1);
        out.children.push_back(std::move(child));
    }
}

const std::string* Attribute(const ui::PageNode& n, const char* name) {
    for (const auto& [k, v] : n.attributes) {
        if (k == name) return &v;
    }
    return nullptr;
}

// The frame elements of a document in tree order.
void FrameElements(const ui::PageNode& n, std::vector<const ui::PageNode*>& out) {
    if (n.kind != ui::PageNode::Kind::Element) return;
    if (n.tag == "iframe" || n.tag == "frame") {
        out.push_back(&n);
        return;
    }
    for (const ui::PageNode& c : n.children) FrameElements(c, out);
}

// The content of the first meta tag that declares X-UA-Compatible; nothing without one.
std::optional<std::string> DeclaredMode(const ui::PageNode& n) {
    if (n.kind != ui::PageNode::Kind::Element) return std::nullopt;
    if (n.tag == "meta") {
        const std::string* equiv = Attribute(n, "http-equiv");
        if (equiv && ToLowerAscii(TrimAsciiBlanks(Text(*equiv))).bytes() == "x-ua-compatible") {
            const std::string* content = Attribute(n, "content");
            return content ? *content : std::string();
        }
    }
    for (const ui::PageNode& c : n.children) {
        if (std::optional<std::string> m = DeclaredMode(c)) return m;
    }
    return std::nullopt;
}

// Documents one page may hold, its own included; frames beyond are empty, as frames of
// another site are (k frames per document would otherwise make about k^8 documents).
constexpr int kMaxPageDocuments = 64;

ui::PageSnapshot Parse(const Text& html, const Text& address, const Text& header, const PageLookup& lookup,
                       int depth, int& documents) {
    ++documents;
    ui::PageSnapshot snap;
    snap.address = address.ToUtf8();
    snap.scripting = false;  // gumbo parses as a browser without scripting does
    const std::string utf8 = html.ToUtf8();
    std::unique_ptr<GumboOutput, OutputDeleter> out(
        gumbo_parse_with_options(&kGumboDefaultOptions, utf8.data(), utf8.size()));
    if (out && out->root) {
        ui::PageNode root;
        Convert(*out->root, root, 0);
        snap.root = std::move(root);
    }
    if (!snap.root) return snap;
    const std::optional<std::string> meta = DeclaredMode(*snap.root);
    snap.compatibility = meta ? *meta : header.ToUtf8();
    std::vector<const ui::PageNode*> frames;
    FrameElements(*snap.root, frames);
    const Text origin = PageOrigin(address);
    for (const ui::PageNode* f : frames) {
        const std::string* src = Attribute(*f, "src");
        const Text ref = src ? TrimAsciiBlanks(Text::FromUtf8(*src)) : Text();
        const Text target = ref.empty() ? Text() : ui::ResolvePageAddress(address, ref);
        if (depth >= 8 || documents >= kMaxPageDocuments || (!target.empty() && PageOrigin(target) != origin)) {
            snap.frames.push_back(nullptr);
            continue;
        }
        std::optional<ServedPage> page = target.empty() || !lookup ? std::nullopt : lookup(target);
        snap.frames.push_back(std::make_shared<ui::PageSnapshot>(
            Parse(page ? page->html : Text(), target.empty() ? Text("about:blank") : target,
                  page ? page->compatibility : Text(), lookup, depth + 1, documents)));
    }
    return snap;
}

}  // namespace

ui::PageSnapshot ParseFixturePage(const Text& html, const Text& address, const Text& header,
                                  const PageLookup& lookup) {
    int documents = 0;
    return Parse(html, address, header, lookup, 0, documents);
}

std::vector<ui::PageNode> ParseFixtureFragment(const Text& html, const std::string& parentTag) {
    GumboOptions options = kGumboDefaultOptions;
    const GumboTag tag = gumbo_tag_enum(parentTag.c_str());
    options.fragment_context = tag == GUMBO_TAG_UNKNOWN ? GUMBO_TAG_DIV : tag;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    const std::string utf8 = html.ToUtf8();
    std::unique_ptr<GumboOutput, OutputDeleter> out(gumbo_parse_with_options(&options, utf8.data(), utf8.size()));
    std::vector<ui::PageNode> nodes;
    if (!out || !out->root) return nodes;
    ui::PageNode root;
    Convert(*out->root, root, 0);
    return std::move(root.children);
}

Text PageOrigin(const Text& address) {
    const std::string a = ToLowerAscii(address).bytes();
    const std::size_t scheme = a.find("://");
    if (scheme == std::string::npos || scheme == 0) return Text();
    std::size_t end = a.find_first_of("/?#", scheme + 3);
    if (end == std::string::npos) end = a.size();
    std::string origin = a.substr(0, end);
    if (origin.find(':', scheme + 3) == std::string::npos) {
        const std::string s = a.substr(0, scheme);
        origin += s == "https" ? ":443" : s == "http" ? ":80" : "";
    }
    return Text(origin);
}

}  // namespace vornel::headless
