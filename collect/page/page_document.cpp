#include "collect/page/page_document.h"

#include <algorithm>
#include <functional>
#include <mutex>

#include "collect/page/markup.h"
#include "collect/page/page_internal.h"
#include "platform/ui/page_address.h"

namespace vornel::collect {
namespace {

constexpr int kPageTimeoutMs = ui::ControlRef::kScriptTimeoutMs;
constexpr int kMaxFrameDepth = 16;

std::string Lower(const Text& t) { return ToLowerAscii(t).bytes(); }

const std::string* Attribute(const ui::PageNode& n, std::string_view name) {
    for (const auto& [k, v] : n.attributes) {
        if (ToLowerAscii(Text(k)).bytes() == name) return &v;
    }
    return nullptr;
}

// Elements of a document in the order of its "all" collection, narrowed to a tag.
void AllElements(const ui::PageNode& n, const std::string& tag, std::vector<const ui::PageNode*>& out) {
    if (n.kind != ui::PageNode::Kind::Element) return;
    if (tag == "*" || n.tag == tag) out.push_back(&n);
    for (const ui::PageNode& c : n.children) AllElements(c, tag, out);
}

bool FindPath(const ui::PageNode& n, const ui::PageNode* target, std::vector<int>& path) {
    if (&n == target) return true;
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        path.push_back(static_cast<int>(i));
        if (FindPath(n.children[i], target, path)) return true;
        path.pop_back();
    }
    return false;
}

bool FindFramePath(const ui::PageSnapshot& d, const ui::PageSnapshot* target, std::vector<int>& path) {
    if (&d == target) return true;
    for (std::size_t i = 0; i < d.frames.size(); ++i) {
        if (!d.frames[i]) continue;
        path.push_back(static_cast<int>(i));
        if (FindFramePath(*d.frames[i], target, path)) return true;
        path.pop_back();
    }
    return false;
}

// The address a document's relative links start from: its first base element's, else its own.
std::string DocumentBase(const ui::PageSnapshot& doc) {
    if (!doc.root) return doc.address;
    std::vector<const ui::PageNode*> bases;
    AllElements(*doc.root, "base", bases);
    for (const ui::PageNode* b : bases) {
        if (const std::string* href = Attribute(*b, "href")) {
            return ui::ResolvePageAddress(Text(doc.address), Text(*href)).bytes();
        }
    }
    return doc.address;
}

}  // namespace

std::string PageObject::tag() const { return node_ ? node_->tag : std::string(); }

struct PageLineage {
    ui::WindowRef window;
    std::string control;
    std::uint64_t serial = 0;
    std::mutex mutex;
    std::uint64_t generation = 0;           // writes so far
    std::weak_ptr<const PagePage> latest;  // the newest take, while someone holds it
};

namespace {

// The lineage of the document a viewer shows; one for every take of it while any take lives.
std::shared_ptr<PageLineage> LineageOf(const ui::ControlRef& viewer, std::uint64_t serial) {
    static std::mutex mutex;
    static std::vector<std::weak_ptr<PageLineage>> lineages;
    std::lock_guard lock(mutex);
    std::erase_if(lineages, [](const std::weak_ptr<PageLineage>& l) { return l.expired(); });
    for (const std::weak_ptr<PageLineage>& weak : lineages) {
        std::shared_ptr<PageLineage> l = weak.lock();
        if (l && l->serial == serial && l->window == viewer.window() && l->control == viewer.name()) return l;
    }
    auto l = std::make_shared<PageLineage>();
    l->window = viewer.window();
    l->control = viewer.name();
    l->serial = serial;
    lineages.push_back(l);
    return l;
}

}  // namespace

std::shared_ptr<const PagePage> TakePage(const ui::ControlRef& viewer) {
    struct Taken {
        std::uint64_t serial = 0;
        std::uint64_t generation = 0;
        std::shared_ptr<PageLineage> lineage;
        std::optional<ui::PageSnapshot> snap;
    };
    // On the UI thread, where writes are made too: the generation read before the snapshot
    // is one the snapshot has seen.
    Taken taken = WithEngine<Taken>(viewer, [&](ui::HtmlEngine& e) {
        Taken t;
        t.serial = e.DocumentSerial();
        t.lineage = LineageOf(viewer, t.serial);
        {
            std::lock_guard lock(t.lineage->mutex);
            t.generation = t.lineage->generation;
        }
        t.snap = e.Snapshot(kPageTimeoutMs);
        return t;
    }, Taken());
    if (!taken.snap || !taken.snap->root) return nullptr;
    auto page = std::make_shared<PagePage>();
    page->viewer = viewer;
    page->serial = taken.serial;
    page->root = std::make_shared<const ui::PageSnapshot>(std::move(*taken.snap));
    page->lineage = taken.lineage;
    page->generation = taken.generation;
    std::lock_guard lock(taken.lineage->mutex);
    const std::shared_ptr<const PagePage> latest = taken.lineage->latest.lock();
    if (!latest || latest->generation <= page->generation) taken.lineage->latest = page;
    return page;
}

void MarkPageWritten(const PagePage& page) {
    if (!page.lineage) return;
    std::lock_guard lock(page.lineage->mutex);
    ++page.lineage->generation;
}

bool IsLatest(const PagePage& page) {
    if (!page.lineage) return true;
    std::lock_guard lock(page.lineage->mutex);
    return page.generation == page.lineage->generation;
}

PageObject PageAccess::Current(const PageObject& e) {
    if (e.empty() || IsLatest(*e.page_)) return e;
    PageLineage& lineage = *e.page_->lineage;
    std::shared_ptr<const PagePage> now;
    {
        std::lock_guard lock(lineage.mutex);
        now = lineage.latest.lock();
        if (now && now->generation != lineage.generation) now.reset();
    }
    if (!now) {
        // Another document shown meanwhile gives a take of another lineage.
        now = TakePage(e.page_->viewer);
        if (!now || now->lineage != e.page_->lineage) return e;
    }
    // The same frame and child positions in the newer take; nothing when the place is gone.
    std::vector<int> frames, path;
    if (!FindFramePath(*e.page_->root, e.doc_, frames)) return PageObject();
    if (e.node_ && (!e.doc_->root || !FindPath(*e.doc_->root, e.node_, path))) return PageObject();
    const ui::PageSnapshot* doc = now->root.get();
    for (int f : frames) {
        if (f >= static_cast<int>(doc->frames.size()) || !doc->frames[static_cast<std::size_t>(f)]) return PageObject();
        doc = doc->frames[static_cast<std::size_t>(f)].get();
    }
    if (!e.node_) return PageObject(now, doc, nullptr);
    if (!doc->root) return PageObject();
    const ui::PageNode* n = &*doc->root;
    for (int i : path) {
        if (i >= static_cast<int>(n->children.size())) return PageObject();
        n = &n->children[static_cast<std::size_t>(i)];
    }
    if (n->kind != ui::PageNode::Kind::Element || n->tag != e.node_->tag) return PageObject();
    return PageObject(now, doc, n);
}

bool StillShown(const PagePage& page) {
    return WithEngine<bool>(page.viewer, [&](ui::HtmlEngine& e) { return e.DocumentSerial() == page.serial; },
                            false);
}

ui::ControlRef FindBrowserViewer(std::int64_t handle) {
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt) return {};
    std::vector<ui::WindowRef> windows;
    rt->Invoke([&] { windows = rt->LoadedWindows(); });
    for (const ui::WindowRef& ref : windows) {
        ui::ControlRef found;
        bool wholeWindow = false;
        rt->Invoke([&] {
            ui::Window* w = rt->Resolve(ref);
            if (!w) return;  // closed by an event processed meanwhile
            // Handle 0 stands for every window of the program: the first browser box given a
            // page below any of them.
            wholeWindow = handle == 0 || w->self().handle == handle;
            for (const auto& c : w->controls()) {
                if (c->kind() != ui::Kind::HtmlViewer) continue;
                if ((handle != 0 && c->handle == handle) || (wholeWindow && c->engine)) {
                    found = ui::ControlRef(ref, c->name());
                    return;
                }
            }
        });
        if (!found.name().empty() || (wholeWindow && handle != 0)) return found;
        // Events are processed between the windows, so a long search never freezes the
        // program's windows (on the UI thread; a worker's search leaves them to it).
        if (rt->IsUiThread()) ui::ProcessEvents();
    }
    return {};
}

// --- Attaching ------------------------------------------------------------------------------

bool PageDocument::Attach(std::int64_t handle, const PageObject* document, int noCache) {
    bool result = false;
    if (document) {
        document_ = *document;
        handle_ = handle;
        viewer_ = document->page_ ? document->page_->viewer : ui::ControlRef();
        result = true;
    } else {
        viewer_ = FindBrowserViewer(handle);
        handle_ = viewer_.Handle();
        std::shared_ptr<const PagePage> page = viewer_.window().IsCreated() ? TakePage(viewer_) : nullptr;
        document_ = page ? PageObject(page, page->root.get(), nullptr) : PageObject();
        result = page != nullptr;
    }
    noCache_ = noCache;
    ResetCaches();
    return result;
}

void PageDocument::ResetCaches() {
    listTag_.clear();
    listHeld_ = false;
    list_.clear();
    namedTag_.clear();
    namedHeld_ = false;
    named_.clear();
}

bool PageDocument::Stale(const PageObject& o) const { return o.empty() || !StillShown(*o.page_); }

void PageDocument::EnsureAttached() {
    if (document_.empty() || Stale(document_)) {
        Attach(handle_);
    } else if (!IsLatest(*document_.page_)) {
        // Written since it was taken: the page as it is now, searched anew.
        document_ = PageAccess::Current(document_);
        ResetCaches();
    }
}

void PageDocument::Destroy() {
    document_ = PageObject();
    viewer_ = ui::ControlRef();
    handle_ = 0;
    noCache_ = 0;
    ResetCaches();
}

// --- Documents and frames -------------------------------------------------------------------

int PageDocument::FrameWindows(const PageObject& given, std::vector<PageObject>& list) {
    list.clear();
    const PageObject document = PageAccess::Current(given);
    if (!document.IsDocument()) return 0;
    // Frames of another site are no entries: nothing of them can be read.
    for (const auto& f : document.doc_->frames) {
        if (f) list.push_back(PageObject(document.page_, f.get(), nullptr));
    }
    return static_cast<int>(list.size());
}

bool PageDocument::FrameDocument(const PageObject& given, PageObject& document) {
    const PageObject frame = PageAccess::Current(given);
    if (frame.empty()) return false;
    if (frame.node_ && (frame.node_->tag == "iframe" || frame.node_->tag == "frame")) {
        // The frame element's own document: its place among its document's frames.
        std::vector<const ui::PageNode*> all;
        std::function<void(const ui::PageNode&)> walk = [&](const ui::PageNode& n) {
            if (n.kind != ui::PageNode::Kind::Element) return;
            if (n.tag == "iframe" || n.tag == "frame") {
                all.push_back(&n);
                return;
            }
            for (const ui::PageNode& c : n.children) walk(c);
        };
        walk(*frame.doc_->root);
        for (std::size_t i = 0; i < all.size() && i < frame.doc_->frames.size(); ++i) {
            if (all[i] == frame.node_ && frame.doc_->frames[i]) {
                document = PageObject(frame.page_, frame.doc_->frames[i].get(), nullptr);
                return true;
            }
        }
        return false;
    }
    return false;
}

int PageDocument::FrameDocuments(const PageObject& document, std::vector<PageObject>& list) {
    std::vector<PageObject> entries;
    FrameWindows(document, entries);
    for (const PageObject& e : entries) {
        FrameDocuments(e, list);  // nested frames come before the frame's own document
        list.push_back(e);
    }
    return static_cast<int>(list.size());
}

int PageDocument::Documents(std::vector<PageObject>& list) {
    EnsureAttached();
    list.clear();
    if (document_.empty()) return 0;
    list.push_back(document_);
    FrameDocuments(document_, list);
    return static_cast<int>(list.size());
}

// --- Element lists --------------------------------------------------------------------------

int PageDocument::CollectTagElements(const PageObject& given, const Text& tag, std::vector<PageObject>& list) {
    list.clear();
    const PageObject document = PageAccess::Current(given);
    if (!document.IsDocument()) return 0;
    std::string t = Lower(tag);
    if (t.empty()) t = "*";
    std::vector<const ui::PageNode*> nodes;
    const auto collect = [&](const ui::PageSnapshot* doc, auto& self, int depth) -> void {
        if (!doc || !doc->root || depth > kMaxFrameDepth) return;
        std::vector<const ui::PageNode*> own;
        AllElements(*doc->root, t, own);
        for (const ui::PageNode* n : own) list.push_back(PageObject(document.page_, doc, n));
        for (const auto& f : doc->frames) self(f.get(), self, depth + 1);
    };
    collect(document.doc_, collect, 0);
    return static_cast<int>(list.size());
}

int PageDocument::ElementsByTag(const Text& tag, std::vector<PageObject>& list) {
    EnsureAttached();
    list.clear();
    std::string t = Lower(tag);
    if (t.empty()) t = "*";
    if (listHeld_ && t == listTag_) {
        list = list_;
        return static_cast<int>(list.size());
    }
    listTag_ = t;
    listHeld_ = true;
    list_.clear();
    std::vector<PageObject> docs;
    Documents(docs);
    for (const PageObject& d : docs) {
        std::vector<PageObject> own;
        CollectTagElements(d, Text(t), own);
        list.insert(list.end(), own.begin(), own.end());
    }
    list_ = list;
    return static_cast<int>(list.size());
}

PageObject PageDocument::FindNamedElement(const Text& name, const Text& tag, int position) {
    EnsureAttached();
    std::string t = Lower(tag);
    if (t.empty()) t = "*";
    if (!namedHeld_ || t != namedTag_) {
        namedTag_ = t;
        namedHeld_ = true;
        named_.clear();
        std::vector<PageObject> docs;
        Documents(docs);
        for (const PageObject& d : docs) {
            std::vector<PageObject> own;
            if (d.doc_->root) {
                std::vector<const ui::PageNode*> nodes;
                AllElements(*d.doc_->root, t, nodes);
                for (const ui::PageNode* n : nodes) own.push_back(PageObject(d.page_, d.doc_, n));
            }
            named_.push_back(std::move(own));
        }
    }
    const std::string sought = name.ToUtf8();
    PageObject found;
    for (const std::vector<PageObject>& collection : named_) {
        std::vector<const PageObject*> hits;
        for (const PageObject& e : collection) {
            const std::string* id = Attribute(*e.node_, "id");
            const std::string* nm = Attribute(*e.node_, "name");
            if ((id && *id == sought) || (nm && *nm == sought)) hits.push_back(&e);
        }
        if (t == "select") {
            // A select box's "item" would be one of its options: the answer is the first
            // element named so, and the last document decides.
            found = hits.empty() ? PageObject() : *hits.front();
            continue;
        }
        if (hits.empty()) continue;
        // One element is the answer itself; of several, the one at the position.
        if (hits.size() == 1) {
            found = *hits.front();
        } else if (position >= 0 && position < static_cast<int>(hits.size())) {
            found = *hits[static_cast<std::size_t>(position)];
        }
        break;
    }
    return found;
}

// --- The search -----------------------------------------------------------------------------

bool PageDocument::FindElement(const Text& queryIn, PageObject& element, const Text& tagIn) {
    Text tag = tagIn.empty() ? Text("*") : tagIn;
    EnsureAttached();
    if (noCache_ != 0) {
        // Every search walks the page as it is now.
        ResetCaches();
        std::shared_ptr<const PagePage> page = viewer_.window().IsCreated() ? TakePage(viewer_) : nullptr;
        if (page) document_ = PageObject(page, page->root.get(), nullptr);
    }

    Text query = queryIn;
    int position = 0;
    const std::string& q = query.bytes();
    const std::size_t open = q.find('['), close = q.rfind(']');
    if (open != std::string::npos && close != std::string::npos) {
        const std::size_t count = close > open ? close - open : 0;
        position = static_cast<int>(TextToInt(Text(q.substr(open + 1, count))));
        query = ReplaceText(query, Text("[" + std::to_string(position) + "]"), Text());
    }

    std::vector<PageObject> list;
    const std::size_t eq = query.bytes().find('=');
    if (eq != std::string::npos) {
        std::string key = Lower(Text(query.bytes().substr(0, eq)));
        Text value(query.bytes().substr(eq + 1));
        if (key == "id" || key == "name") {
            PageObject found = FindNamedElement(value, tag, position);
            element = found;
            if (!found.empty()) return true;
        }
        value = ToLowerAscii(value);
        ElementsByTag(tag, list);
        if (key == "class") key = "classname";
        if (key == "classname" || key == "src" || key == "href") key = "?" + key;
        const bool contains = !key.empty() && key[0] == '?';
        if (contains) key.erase(std::remove(key.begin(), key.end(), '?'), key.end());
        int skip = position;
        for (const PageObject& e : list) {
            const Text property = PageAccess::Read(e, key);
            const bool match = contains ? FindText(property, value, 1, true) > 0 : ToLowerAscii(property) == value;
            if (!match) continue;
            if (skip-- > 0) continue;
            element = e;
            return true;
        }
        return false;
    }

    const double number = TextToNumber(query);
    long long n = number > -1e15 && number < 1e15 ? static_cast<long long>(number) : -1;
    if (n == 0) {
        tag = query;
        n = position;
    }
    ElementsByTag(tag, list);
    if (n >= 0 && n < static_cast<long long>(list.size())) {
        element = list[static_cast<std::size_t>(n)];
        return true;
    }
    return false;
}

Text PageDocument::ElementProperty(const PageObject& e, const Text& name) {
    if (e.empty() || !StillShown(*e.page_)) return Text();
    return PageAccess::Read(e, Lower(name));
}

Text PageAccess::Read(const PageObject& given, const std::string& key) {
    const PageObject e = Current(given);
    if (e.empty()) return Text();
    if (!e.node_) {
        if (key == "url" || key == "location" || key == "urlunencoded") return Text::FromUtf8(e.doc_->address);
        return Text();
    }
    const ui::PageNode& n = *e.node_;
    const MarkupForm form = FormForCompatibility(e.doc_->compatibility);
    if (key == "innerhtml") return Text::FromUtf8(InnerHtml(n, form, e.doc_->scripting));
    if (key == "outerhtml") return Text::FromUtf8(OuterHtml(n, form, e.doc_->scripting));
    if (key == "innertext" || key == "textcontent" || key == "outertext" || key == "text") {
        return Text::FromUtf8(InnerText(n));
    }
    if (key == "tagname" || key == "nodename") return ToUpperAscii(Text(n.tag));
    // Flags read as the browser's automation gives them: -1 for true, 0 for false.
    if (key == "checked" || key == "selected" || key == "disabled") return Text(Attribute(n, key) ? "-1" : "0");
    if (key == "value" && n.tag == "textarea") return Text::FromUtf8(InnerText(n));
    if (n.tag == "select" && (key == "length" || key == "selectedindex" || key == "value")) {
        const std::vector<PageObject> options = PageAccess::Elements(e, "option");
        // A list box (multiple, or more than one line) chooses nothing by itself; a drop-down
        // box its first option.
        const std::string* size = Attribute(n, "size");
        const bool listBox = Attribute(n, "multiple") || (size && TextToInt(Text::FromUtf8(*size)) > 1);
        int selected = options.empty() || listBox ? -1 : 0;
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (Attribute(*options[i].node_, "selected")) selected = static_cast<int>(i);
        }
        if (key == "length") return ValueToText(static_cast<int>(options.size()));
        if (key == "selectedindex") return ValueToText(selected);
        return selected < 0 ? Text() : PageAccess::Read(options[static_cast<std::size_t>(selected)], "value");
    }
    if (key == "value" && n.tag == "option" && !Attribute(n, "value")) return Text::FromUtf8(InnerText(n));
    if (key == "href" && (n.tag == "a" || n.tag == "area" || n.tag == "link")) {
        // The property is the address the link leads to, resolved from the document's.
        const std::string* href = Attribute(n, "href");
        return href ? ui::ResolvePageAddress(Text::FromUtf8(DocumentBase(*e.doc_)), Text::FromUtf8(*href)) : Text();
    }
    if (key == "type" && n.tag == "textarea") return Text("textarea");
    if (key == "type" && n.tag == "select") return Text(Attribute(n, "multiple") ? "select-multiple" : "select-one");
    if (key == "type" && (n.tag == "input" || n.tag == "button")) {
        // The type as the element has it: lower case, the default for an absent or unknown one.
        const std::string* v = Attribute(n, "type");
        const std::string t = v ? Lower(Text::FromUtf8(*v)) : std::string();
        if (n.tag == "button") return Text(t == "button" || t == "reset" ? t : "submit");
        static const char* const kTypes[] = {"text", "password", "checkbox", "radio", "submit", "reset", "file",
                                             "hidden", "image", "button", "search", "email", "url", "tel",
                                             "number", "range", "color", "date", "month", "week", "time",
                                             "datetime-local"};
        for (const char* k : kTypes) {
            if (t == k) return Text(t);
        }
        return Text("text");
    }
    const std::string attr = key == "classname" ? "class" : key == "htmlfor" ? "for" : key;
    const std::string* v = Attribute(n, attr);
    return v ? Text::FromUtf8(*v) : Text();
}

bool PageAccess::Write(const PageObject& given, const Text& name, const Text& value) {
    return WriteInPlace(Current(given), name, value);
}

bool PageAccess::WriteInPlace(const PageObject& e, const Text& name, const Text& value) {
    if (e.empty() || !e.node_ || !StillShown(*e.page_)) return false;
    std::vector<int> frames, path;
    if (!FindFramePath(*e.page_->root, e.doc_, frames) || !e.doc_->root || !FindPath(*e.doc_->root, e.node_, path)) {
        return false;
    }
    return WithEngine<bool>(e.page_->viewer, [&](ui::HtmlEngine& engine) {
        const bool written = engine.WriteNodeProperty(frames, path, name, value, kPageTimeoutMs);
        MarkPageWritten(*e.page_);  // a call or an event may have changed the page even when it failed
        return written;
    }, false);
}

std::optional<Text> PageAccess::Value(const PageObject& given, const std::string& expression) {
    const PageObject e = Current(given);
    if (e.empty() || !e.node_ || !StillShown(*e.page_)) return std::nullopt;
    std::vector<int> frames, path;
    if (!FindFramePath(*e.page_->root, e.doc_, frames) || !e.doc_->root || !FindPath(*e.doc_->root, e.node_, path)) {
        return std::nullopt;
    }
    return WithEngine<std::optional<Text>>(e.page_->viewer, [&](ui::HtmlEngine& engine) {
        return engine.NodeValue(frames, path, expression, kPageTimeoutMs);
    }, std::nullopt);
}

std::optional<PageAccess::Rect> PageAccess::ViewRect(const PageObject& e) {
    // The element in the view, frames included.
    const std::optional<Text> at = Value(e,
        "(function(){n.scrollIntoView({block:'center',inline:'center'});var r=n.getBoundingClientRect(),"
        "x=r.left,y=r.top,w=n.ownerDocument.defaultView;"
        "while(w&&w.frameElement){var f=w.frameElement.getBoundingClientRect();x+=f.left;y+=f.top;w=w.parent;}"
        "return Math.round(x)+','+Math.round(y)+','+Math.round(r.width)+','+Math.round(r.height);})()");
    if (!at) return std::nullopt;
    const std::vector<Text> parts = SplitText(*at, Text(","));
    if (parts.size() != 4) return std::nullopt;
    Rect r;
    r.x = static_cast<int>(TextToInt(parts[0]));
    r.y = static_cast<int>(TextToInt(parts[1]));
    r.width = static_cast<int>(TextToInt(parts[2]));
    r.height = static_cast<int>(TextToInt(parts[3]));
    return r;
}

bool PageAccess::MouseClick(const PageObject& e) {
    const std::optional<Rect> r = ViewRect(e);
    if (!r) return false;
    const int x = r->x + r->width / 2, y = r->y + r->height / 2;
    return WithEngine<bool>(e.page_->viewer, [&](ui::HtmlEngine& engine) { return engine.ClickAt(x, y); }, false);
}

std::vector<PageObject> PageAccess::Elements(const PageObject& given, const std::string& tag) {
    const PageObject from = Current(given);
    std::vector<PageObject> out;
    if (from.empty() || !from.doc_ || !from.doc_->root) return out;
    std::vector<const ui::PageNode*> nodes;
    AllElements(from.node_ ? *from.node_ : *from.doc_->root, tag, nodes);
    for (const ui::PageNode* n : nodes) out.push_back(PageObject(from.page_, from.doc_, n));
    return out;
}

PageObject PageAccess::Body(const PageObject& document) {
    std::vector<PageObject> bodies = Elements(DocumentOf(document), "body");
    return bodies.empty() ? PageObject() : bodies.front();
}

PageObject PageAccess::DocumentOf(const PageObject& e) {
    return e.empty() ? PageObject() : PageObject(e.page_, e.doc_, nullptr);
}

Text PageDocument::ElementProperty(const PageObject& e, const Text& name, const Text& value) {
    PageAccess::Write(e, name, value);
    return Text();
}

Text PageDocument::ReadInnerHtml(const Text& query, const Text& tag) {
    PageObject element;
    if (!FindElement(query, element, tag)) return Text();
    return ElementProperty(element, Text("innerHTML"));
}

}  // namespace vornel::collect
