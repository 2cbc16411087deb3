// Element lookup and labelling of the page scroller: the one lookup rule that every finder of
// a form-field family passes its type list or tag through to, and the counting and labelling
// of elements of a tag.
#include <algorithm>

#include "collect/page/page_internal.h"
#include "collect/page/page_scroller.h"

namespace vornel::collect {

struct PageScroller::Family {
    const char* tag;
    bool typed;                    // candidates are inputs whose type is listed
    const char* continuation;      // the tag the walk goes on over, when the type list holds
    const char* continuationType;  // this type
    bool continuationTyped;        // the continuation's elements need a listed type too
    std::vector<const char*> props;  // equal to the identifier: a match
    bool srcContains;              // "src" containing the identifier matches as well
};

namespace {

bool Listed(const Text& types, const Text& type) { return FindText(types, type) > 0; }

}  // namespace

Text PageScroller::Read(const PageObject& e, const char* key) const { return PageAccess::Read(e, key); }

std::vector<PageObject> PageScroller::BodyElements(const std::string& tag) const {
    if (document_.empty() || !StillShown(*PageAccess::Page(document_))) return {};
    const PageObject body = PageAccess::Body(document_);
    std::vector<PageObject> all = PageAccess::Elements(body, tag);
    // The body's "all" collection holds what lies below it, not the body itself.
    if (!all.empty() && tag == "body") all.erase(all.begin());
    return all;
}

std::vector<PageObject> PageScroller::TypedInputs(const std::string& tag, const Text& types) const {
    std::vector<PageObject> out;
    for (const PageObject& e : BodyElements(tag)) {
        if (Listed(types, Read(e, "type"))) out.push_back(e);
    }
    return out;
}

PageObject PageScroller::Lookup(const Family& family, const Text& types, const Text& identifier, int skip,
                                int* positionOut) {
    int local = 0;
    int& position = positionOut ? *positionOut : local;
    const double number = TextToNumber(identifier);
    const long long wanted = number > -1e15 && number < 1e15 ? static_cast<long long>(number) : 0;
    std::vector<PageObject> candidates =
        family.typed ? TypedInputs(family.tag, types) : BodyElements(family.tag);
    if (family.continuation && Listed(types, Text(family.continuationType))) {
        std::vector<PageObject> more =
            family.continuationTyped ? TypedInputs(family.continuation, types) : BodyElements(family.continuation);
        candidates.insert(candidates.end(), more.begin(), more.end());
    }
    for (const PageObject& e : candidates) {
        ++position;
        bool match = family.srcContains && FindText(Read(e, "src"), identifier) > 0;
        for (const char* p : family.props) match = match || Read(e, p) == identifier;
        if (match) {
            if (skip == 0) return e;
            --skip;
        } else if (position == wanted) {
            return e;
        }
    }
    position = -1;
    return PageObject();
}

PageObject PageScroller::FindInput(const Text& types, const Text& identifier, int skip, int* position) {
    static const Family f{"input", true, "button", "button", true, {"name", "id", "title"}, false};
    return Lookup(f, types, identifier, skip, position);
}

PageObject PageScroller::FindImage(const Text& types, const Text& identifier, int skip, int* position) {
    static const Family f{"input", true, "img", "image", false, {"name", "id", "title"}, true};
    return Lookup(f, types, identifier, skip, position);
}

PageObject PageScroller::FindDiv(const Text&, const Text& identifier, int skip, int* position) {
    static const Family f{"div", false, nullptr, nullptr, false, {"classname", "innertext", "name", "id", "title"}, false};
    return Lookup(f, Text(), identifier, skip, position);
}

PageObject PageScroller::FindSpan(const Text&, const Text& identifier, int skip, int* position) {
    static const Family f{"span", false, nullptr, nullptr, false, {"classname", "innertext", "name", "id", "title"}, false};
    return Lookup(f, Text(), identifier, skip, position);
}

PageObject PageScroller::FindListItem(const Text&, const Text& identifier, int skip, int* position) {
    static const Family f{"li", false, nullptr, nullptr, false, {"innertext", "classname", "id", "title"}, false};
    return Lookup(f, Text(), identifier, skip, position);
}

PageObject PageScroller::FindTextarea(const Text&, const Text& identifier, int skip, int* position) {
    static const Family f{"textarea", false, nullptr, nullptr, false, {"innertext", "classname", "id", "title", "name"}, false};
    return Lookup(f, Text(), identifier, skip, position);
}

PageObject PageScroller::FindLink(const Text&, const Text& identifier, int skip, int* position) {
    static const Family f{"a", false, nullptr, nullptr, false, {"href", "id", "title", "innertext", "classname"}, false};
    return Lookup(f, Text(), identifier, skip, position);
}

PageObject PageScroller::FindCite(const Text&, const Text& identifier, int skip, int* position) {
    static const Family f{"cite", false, nullptr, nullptr, false, {"innertext", "classname", "id", "title"}, false};
    return Lookup(f, Text(), identifier, skip, position);
}

int PageScroller::PositionOf(Finder finder, const char* types, const Text& identifier, int skip) {
    int position = 0;
    (this->*finder)(Text(types), identifier, skip, &position);
    return position;
}

// --- Counting and labelling -----------------------------------------------------------------

void PageScroller::WriteLabels(const std::vector<Label>& labels) {
    if (labels.empty()) return;
    for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
        PageAccess::WriteInPlace(it->element, it->name, it->value);
    }
    DocumentFromWindow(PageAccess::Page(document_)->viewer.Handle(), document_);
}

namespace {

Text Numbered(const Text& label, int n) { return Text(label.bytes() + ValueToText(n).bytes()); }
Text Red(const Text& inner) { return Text("<font color=red>" + inner.bytes() + "</font>"); }

}  // namespace

int PageScroller::MarkToggleInputs(const Text& types, const Text& label, bool show) {
    std::vector<PageObject> inputs = TypedInputs("input", types);
    std::vector<Label> labels;
    for (std::size_t i = 0; show && i < inputs.size(); ++i) {
        const Text word = Numbered(label, static_cast<int>(i) + 1);
        labels.push_back({inputs[i], Text("+afterend"), Red(Text("[" + word.bytes() + "]"))});
    }
    WriteLabels(labels);
    return static_cast<int>(inputs.size());
}

int PageScroller::MarkInputs(const Text& types, const Text& label, bool show) {
    std::vector<PageObject> inputs = TypedInputs("input", types);
    const std::size_t plain = inputs.size();
    if (Listed(types, Text("button"))) {
        std::vector<PageObject> buttons = TypedInputs("button", types);
        inputs.insert(inputs.end(), buttons.begin(), buttons.end());
    }
    std::vector<Label> labels;
    for (std::size_t i = 0; show && i < inputs.size(); ++i) {
        labels.push_back({inputs[i], Text(i < plain ? "value" : "innerText"), Numbered(label, static_cast<int>(i) + 1)});
    }
    WriteLabels(labels);
    return static_cast<int>(inputs.size());
}

int PageScroller::MarkImages(const Text& types, const Text& label, bool show, bool collect, ImageLists* lists) {
    std::vector<PageObject> images = TypedInputs("input", types);
    if (Listed(types, Text("image"))) {
        std::vector<PageObject> more = BodyElements("img");
        images.insert(images.end(), more.begin(), more.end());
    }
    std::vector<Label> labels;
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (show) labels.push_back({images[i], Text("title"), Numbered(label, static_cast<int>(i) + 1)});
        if (collect && lists) {
            lists->src.push_back(Read(images[i], "src"));
            lists->width.push_back(Read(images[i], "width"));
            lists->height.push_back(Read(images[i], "height"));
            lists->name.push_back(Read(images[i], "name"));
            lists->id.push_back(Read(images[i], "id"));
            lists->title.push_back(Read(images[i], "title"));
        }
    }
    WriteLabels(labels);
    return static_cast<int>(images.size());
}

int PageScroller::MarkAtStart(const std::string& tag, const Text& word, bool show) {
    std::vector<PageObject> all = BodyElements(tag);
    std::vector<Label> labels;
    for (std::size_t i = 0; show && i < all.size(); ++i) {
        labels.push_back({all[i], Text("+afterbegin"), Red(Numbered(word, static_cast<int>(i) + 1))});
    }
    WriteLabels(labels);
    return static_cast<int>(all.size());
}

int PageScroller::MarkDivs(const Text&, const Text&, bool show) { return MarkAtStart("div", Text("Div"), show); }
int PageScroller::MarkSpans(const Text&, const Text&, bool show) { return MarkAtStart("span", Text("Span"), show); }
int PageScroller::MarkListItems(const Text&, const Text&, bool show) { return MarkAtStart("li", Text("ULli"), show); }
int PageScroller::MarkTextareas(const Text&, const Text& label, bool show) { return MarkAtStart("textarea", label, show); }
int PageScroller::MarkCites(const Text&, const Text& label, bool show) { return MarkAtStart("cite", label, show); }

int PageScroller::MarkLinks(const Text&, const Text& label, bool show, bool collect, LinkLists* lists) {
    std::vector<PageObject> links = BodyElements("a");
    std::vector<Label> labels;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (collect) {
            if (!lists) continue;
            lists->href.push_back(Read(links[i], "href"));
            lists->text.push_back(Read(links[i], "innertext"));
            lists->name.push_back(Read(links[i], "name"));
            lists->id.push_back(Read(links[i], "id"));
        } else if (show) {
            labels.push_back({links[i], Text("+beforeend"), Red(Numbered(label, static_cast<int>(i) + 1))});
        }
    }
    WriteLabels(labels);
    return static_cast<int>(links.size());
}

// --- Listing --------------------------------------------------------------------------------

namespace {

Text WithoutLineEnds(const Text& t) { return ReplaceText(t, Text("\r\n"), Text()); }

}  // namespace

namespace {

// What each kind appends, in order ("checked": the selection state as a flag's text).
struct Column {
    const char* key;
    std::vector<Text> PageScroller::ElementLists::*into;
};
using L = PageScroller::ElementLists;
const std::vector<Column> kColumns[12] = {
    {{"type", &L::tagNamesOrTypes}, {"value", &L::values}, {"name", &L::names}, {"id", &L::ids},
     {"checked", &L::selected}, {"outerhtml", &L::outerHtml}},
    {{"type", &L::tagNamesOrTypes}, {"value", &L::values}, {"name", &L::names}, {"id", &L::ids},
     {"checked", &L::selected}, {"outerhtml", &L::outerHtml}},
    {{"type", &L::tagNamesOrTypes}, {"value", &L::values}, {"name", &L::names}, {"id", &L::ids},
     {"outerhtml", &L::outerHtml}},
    {{"type", &L::tagNamesOrTypes}, {"value", &L::values}, {"name", &L::names}, {"id", &L::ids},
     {"outerhtml", &L::outerHtml}},
    {{"tagname", &L::tagNamesOrTypes}, {"value", &L::values}, {"name", &L::names}, {"id", &L::ids},
     {"outerhtml", &L::outerHtml}},
    {{"type", &L::tagNamesOrTypes}, {"innertext", &L::texts}, {"name", &L::names}, {"id", &L::ids},
     {"outerhtml", &L::outerHtml}},
    {{"type", &L::tagNamesOrTypes}, {"value", &L::values}, {"name", &L::names}, {"id", &L::ids},
     {"src", &L::sources}, {"width", &L::widths}, {"height", &L::heights}, {"outerhtml", &L::outerHtml}},
    {{"tagname", &L::tagNamesOrTypes}, {"innertext", &L::texts}, {"href", &L::links},
     {"outerhtml", &L::outerHtml}, {"title", &L::titles}},
    {{"tagname", &L::tagNamesOrTypes}, {"src", &L::sources}, {"name", &L::names}, {"id", &L::ids},
     {"width", &L::widths}, {"height", &L::heights}, {"outerhtml", &L::outerHtml}, {"title", &L::titles}},
    {},  // kind 9 lists titled elements of any type, below
    {{"tagname", &L::tagNamesOrTypes}, {"outerhtml", &L::outerHtml}},
    {{"tagname", &L::tagNamesOrTypes}, {"name", &L::names}, {"innertext", &L::texts}, {"id", &L::ids},
     {"outerhtml", &L::outerHtml}, {"title", &L::titles}},
};

}  // namespace

int PageScroller::ListElements(int kind, const Text& tags, const Text& types, ElementLists& out, bool label) {
    const std::vector<Text> tagList = SplitText(tags, Text("|"));
    const std::vector<Text> typeList = SplitText(types, Text("|"));
    if (typeList.empty()) return 0;
    const auto outer = [&](const PageObject& e) { return WithoutLineEnds(Read(e, "outerhtml")); };

    if (kind == 12 || kind == 13) {
        for (std::size_t pass = 0; pass < tagList.size(); ++pass) {
            for (const PageObject& e : BodyElements(kind == 12 ? "li" : "span")) {
                if (kind == 12) {
                    out.texts.push_back(Read(e, "innertext"));
                    out.ids.push_back(Read(e, "id"));
                    out.outerHtml.push_back(outer(e));
                } else {
                    out.tagNamesOrTypes.push_back(Read(e, "tagname"));
                    out.texts.push_back(Read(e, "innertext"));
                    out.names.push_back(Read(e, "name"));
                    out.ids.push_back(Read(e, "id"));
                    out.values.push_back(Read(e, "title"));
                    out.outerHtml.push_back(outer(e));
                    out.elements.push_back(e);
                }
            }
        }
        return static_cast<int>(out.texts.size());
    }

    static const char* const kLabels[] = {"单选框", "复选框", "文本框", "多行文本框", "按钮", "高级按钮", "图片按钮"};
    static const char* const kLabelProperty[] = {"name", "name", "value", "value", "value", "innerText", "name"};
    std::vector<Label> labels;
    int n = 0;
    const bool live = !document_.empty() && StillShown(*PageAccess::Page(document_));
    for (const Text& tagText : tagList) {
        if (!live) break;
        const std::string tag = ToLowerAscii(tagText).bytes();
        if (tag.empty()) continue;  // getElementsByTagName("") gives nothing
        for (const PageObject& e : PageAccess::Elements(PageAccess::DocumentOf(document_), tag)) {
            if (kind == 9) {
                if (Read(e, "title").empty()) continue;
                out.tagNamesOrTypes.push_back(Read(e, "tagname"));
                out.titles.push_back(Read(e, "title"));
                out.titledLinks.push_back(Read(e, "href"));
                out.outerHtml.push_back(outer(e));
                out.elements.push_back(e);
                continue;
            }
            const bool byTag = tag == "a" || tag == "cite" || tag == "img" || tag == "div";
            const Text key = ToLowerAscii(Read(e, byTag ? "tagname" : "type"));
            for (const Text& type : typeList) {
                if (type != key) continue;
                if (kind < 0 || kind > 11) continue;  // no such kind: nothing is listed
                for (const Column& col : kColumns[kind]) {
                    const std::string k = col.key;
                    (out.*col.into).push_back(k == "outerhtml" ? outer(e)
                                            : k == "checked"  ? ui::Value(Read(e, "checked") == Text("-1")).AsText()
                                                              : Read(e, col.key));
                }
                out.elements.push_back(e);
                if (kind <= 6) {
                    ++n;
                    if (label) {
                        labels.push_back({e, Text(kLabelProperty[kind]), Numbered(Text::FromUtf8(kLabels[kind]), n)});
                    }
                }
            }
        }
    }
    WriteLabels(labels);
    return static_cast<int>(out.tagNamesOrTypes.size());
}

}  // namespace vornel::collect
