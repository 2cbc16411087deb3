#include "collect/page/markup.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

namespace vornel::collect {
namespace {

bool IsVoid(std::string_view tag) {
    static const std::set<std::string_view> kVoid = {"area", "base", "basefont", "bgsound", "br", "col",
                                                     "embed", "frame", "hr", "img", "input", "keygen",
                                                     "link", "meta", "param", "source", "track", "wbr"};
    return kVoid.count(tag) > 0;
}

bool IsRawText(std::string_view tag, bool scripting) {
    static const std::set<std::string_view> kRaw = {"style", "script", "xmp", "iframe", "noembed",
                                                    "noframes", "plaintext"};
    return kRaw.count(tag) > 0 || (scripting && tag == "noscript");
}

// The attributes the old browser control knew; it wrote their simple values without quotes.
bool IsKnownAttribute(std::string_view name) {
    static const std::set<std::string_view> kKnown = {
        "abbr", "accept", "accept-charset", "accesskey", "action", "align", "alink", "alt", "archive",
        "axis", "background", "bgcolor", "border", "bordercolor", "cellpadding", "cellspacing", "char",
        "charoff", "charset", "checked", "cite", "class", "classid", "clear", "code", "codebase",
        "codetype", "color", "cols", "colspan", "compact", "content", "coords", "data", "datetime",
        "declare", "defer", "dir", "disabled", "enctype", "face", "for", "frame", "frameborder",
        "headers", "height", "href", "hreflang", "hspace", "http-equiv", "id", "ismap", "label", "lang",
        "language", "link", "longdesc", "marginheight", "marginwidth", "maxlength", "media", "method",
        "multiple", "name", "nohref", "noresize", "noshade", "nowrap", "object", "profile", "prompt",
        "readonly", "rel", "rev", "rows", "rowspan", "rules", "scheme", "scope", "scrolling",
        "selected", "shape", "size", "span", "src", "standby", "start", "style", "summary", "tabindex",
        "target", "text", "title", "type", "usemap", "valign", "value", "valuetype", "version", "vlink",
        "vspace", "width"};
    if (name.size() > 2 && name.substr(0, 2) == "on") return true;  // event handlers
    return kKnown.count(name) > 0;
}

bool IsBareValue(std::string_view v) {
    if (v.empty()) return false;
    for (unsigned char c : v) {
        if (c >= 0x80 || std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == ':') continue;
        return false;
    }
    return true;
}

void Escape(std::string& out, std::string_view s, bool attribute) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '&') {
            out += "&amp;";
        } else if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < s.size() &&
                   static_cast<unsigned char>(s[i + 1]) == 0xA0) {
            out += "&nbsp;";
            ++i;
        } else if (attribute && c == '"') {
            out += "&quot;";
        } else if (!attribute && c == '<') {
            out += "&lt;";
        } else if (!attribute && c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void Serialize(std::string& out, const ui::PageNode& n, MarkupForm form, bool scripting, const ui::PageNode* parent);

void Children(std::string& out, const ui::PageNode& n, MarkupForm form, bool scripting) {
    for (const ui::PageNode& c : n.children) Serialize(out, c, form, scripting, &n);
}

void Serialize(std::string& out, const ui::PageNode& n, MarkupForm form, bool scripting, const ui::PageNode* parent) {
    switch (n.kind) {
        case ui::PageNode::Kind::Text:
            if (parent && IsRawText(parent->tag, scripting)) {
                out += n.text;
            } else {
                Escape(out, n.text, false);
            }
            return;
        case ui::PageNode::Kind::Comment:
            out += "<!--";
            out += n.text;
            out += "-->";
            return;
        case ui::PageNode::Kind::Element:
            break;
    }
    const std::string tag = form == MarkupForm::Legacy ? Upper(n.tag) : n.tag;
    out += '<';
    out += tag;
    for (const auto& [name, value] : n.attributes) {
        out += ' ';
        out += name;
        out += '=';
        const bool bare = form == MarkupForm::Legacy && IsKnownAttribute(name) && IsBareValue(value);
        if (bare) {
            out += value;
        } else {
            out += '"';
            Escape(out, value, true);
            out += '"';
        }
    }
    out += '>';
    if (IsVoid(n.tag)) return;
    // A parser drops the line break right after these start tags: one is written ahead of
    // a text that begins with one, so the standard form reads back as the same text.
    if (form == MarkupForm::Standard && (n.tag == "pre" || n.tag == "textarea" || n.tag == "listing") &&
        !n.children.empty() && n.children.front().kind == ui::PageNode::Kind::Text &&
        !n.children.front().text.empty() && n.children.front().text.front() == '\n') {
        out += '\n';
    }
    Children(out, n, form, scripting);
    out += "</";
    out += tag;
    out += '>';
}

void Text(std::string& out, const ui::PageNode& n) {
    if (n.kind == ui::PageNode::Kind::Text) {
        out += n.text;
        return;
    }
    if (n.kind != ui::PageNode::Kind::Element || n.tag == "script" || n.tag == "style") return;
    for (const ui::PageNode& c : n.children) Text(out, c);
}

}  // namespace

MarkupForm FormForCompatibility(std::string_view declared) {
    // "IE=edge", "IE=9", "IE=EmulateIE10", "IE=8; IE=9", "IE=edge,chrome=1": the highest wins.
    std::string s(declared);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::size_t end = s.find_first_of(",;", pos);
        if (end == std::string::npos) end = s.size();
        std::string piece = s.substr(pos, end - pos);
        pos = end + 1;
        piece.erase(std::remove_if(piece.begin(), piece.end(), [](unsigned char c) { return std::isspace(c); }),
                    piece.end());
        if (piece.rfind("ie=", 0) != 0) continue;
        std::string v = piece.substr(3);
        if (v == "edge") return MarkupForm::Standard;
        if (v.rfind("emulateie", 0) == 0) v = v.substr(9);
        if (!v.empty() && std::isdigit(static_cast<unsigned char>(v[0])) && std::atoi(v.c_str()) >= 9) {
            return MarkupForm::Standard;
        }
    }
    return MarkupForm::Legacy;
}

std::string OuterHtml(const ui::PageNode& node, MarkupForm form, bool scripting) {
    std::string out;
    Serialize(out, node, form, scripting, nullptr);
    return out;
}

std::string InnerHtml(const ui::PageNode& node, MarkupForm form, bool scripting) {
    std::string out;
    if (node.kind == ui::PageNode::Kind::Element) Children(out, node, form, scripting);
    return out;
}

std::string InnerText(const ui::PageNode& node) {
    std::string out;
    Text(out, node);
    return out;
}

}  // namespace vornel::collect
