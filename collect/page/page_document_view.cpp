// What the page document needs of the real page's view: mouse clicks at an element,
// positions, pictures grabbed from the view, highlighting and the element at a point.
#include "collect/page/page_internal.h"
#include "platform/image/image.h"

namespace vornel::collect {

int PageAccess::PageOffset(const PageObject& e, bool top) {
    const std::string side = top ? "offsetTop" : "offsetLeft";
    const std::optional<Text> v =
        Value(e, "(function(){var x=0;for(var p=n;p;p=p.offsetParent)x+=p." + side + ";return x;})()");
    return v ? static_cast<int>(TextToInt(*v)) : 0;
}

Bytes PageAccess::GrabBitmap(const PageObject& e) {
    const std::optional<Rect> r = ViewRect(e);
    if (!r) return Bytes();
    const std::optional<ui::HtmlEngine::ViewPixels> grabbed = WithEngine<std::optional<ui::HtmlEngine::ViewPixels>>(
        e.page_->viewer, [&](ui::HtmlEngine& engine) { return engine.GrabView(r->x, r->y, r->width, r->height); },
        std::nullopt);
    if (!grabbed) return Bytes();
    Bitmap bitmap = CreateBlankBitmap(grabbed->width, grabbed->height, 0);
    if (bitmap.pixels.empty() || bitmap.pixels.size() != grabbed->pixels.size()) return Bytes();
    bitmap.pixels = grabbed->pixels;
    return BitmapFileBytes(bitmap);
}

void PageAccess::Highlight(const PageObject& document, const Text& text, const Text& opening, const Text& closing) {
    const PageObject body = Body(document);
    if (body.empty() || text.empty()) return;
    // Text nodes of the body, scripts and styles left out; each occurrence keeps the page's
    // own letters.
    MarkPageWritten(*body.page_);
    Value(body, "(function(t,o,c){var d=n.ownerDocument,w=d.createTreeWalker(n,NodeFilter.SHOW_TEXT),list=[],x,k=0,"
                "lt=t.toLowerCase();while((x=w.nextNode()))list.push(x);"
                "for(var i=0;i<list.length;i++){var s=list[i].nodeValue,low=s.toLowerCase(),at=low.indexOf(lt);"
                "if(at<0||/^(SCRIPT|STYLE|TEXTAREA)$/.test(list[i].parentNode.nodeName))continue;"
                "var f=d.createDocumentFragment(),last=0;"
                "while(at>=0){f.appendChild(d.createTextNode(s.substring(last,at)));var h=d.createElement('div');"
                "h.innerHTML=o+s.substr(at,t.length).replace(/&/g,'&amp;').replace(/</g,'&lt;')+c;"
                "while(h.firstChild)f.appendChild(h.firstChild);last=at+t.length;at=low.indexOf(lt,last);k++;}"
                "f.appendChild(d.createTextNode(s.substring(last)));list[i].parentNode.replaceChild(f,list[i]);}"
                "return k;})(" + ui::JsStringLiteral(text) + "," + ui::JsStringLiteral(opening) + "," +
                ui::JsStringLiteral(closing) + ")");
}

void PageDocument::MouseClickElement(const PageObject& e, int dx, int dy) {
    if (const std::optional<PageAccess::Rect> r = PageAccess::ViewRect(e)) {
        const int x = r->x + dx, y = r->y + dy;
        WithEngine<bool>(e.page_->viewer, [&](ui::HtmlEngine& engine) { return engine.ClickAt(x, y); }, false);
    }
    ResetCaches();
}

bool PageDocument::MouseClick(const Text& query, const Text& tag) {
    PageObject e;
    if (!FindElement(query, e, tag)) return false;
    MouseClickElement(e);
    return true;
}

int PageDocument::PageLeft(const PageObject& e) { return PageAccess::PageOffset(e, false); }
int PageDocument::PageTop(const PageObject& e) { return PageAccess::PageOffset(e, true); }

Bytes PageDocument::CopyElementImage(const PageObject& e) { return PageAccess::GrabBitmap(e); }

Bytes PageDocument::ImageBytes(const Text& query) {
    PageObject e;
    return FindElement(query, e, Text("img")) ? CopyElementImage(e) : Bytes();
}

void PageDocument::HighlightText(const Text& text, const Text& colour, const Text& background, bool bold) {
    EnsureAttached();
    const std::string style = "style='COLOR: #" + colour.bytes() + "; BACKGROUND-COLOR: #" + background.bytes() + "'>";
    PageAccess::Highlight(document_, text, Text(std::string(bold ? "<B " : "<font ") + style),
                          Text(bold ? "</B>" : "</font>"));
    PageChanged();
}

PageObject PageDocument::ElementAtPoint(int x, int y) {
    const std::optional<Text> path = Script(Text(ui::PageElementPathScript(
        "document.elementFromPoint(" + std::to_string(x) + "," + std::to_string(y) + ")")));
    if (!path) return PageObject();
    PageChanged();  // the path names the page as it is now
    if (document_.empty() || !document_.doc_->root) return PageObject();
    const ui::PageNode* n = &*document_.doc_->root;
    for (const Text& step : SplitText(*path, Text(","))) {
        const std::int64_t i = TextToInt(step);
        if (i < 0 || i >= static_cast<std::int64_t>(n->children.size())) return PageObject();
        n = &n->children[static_cast<std::size_t>(i)];
    }
    if (n->kind != ui::PageNode::Kind::Element) return PageObject();
    return PageObject(document_.page_, document_.doc_, n);
}

}  // namespace vornel::collect
