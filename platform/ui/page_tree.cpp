// The page snapshot script and its reader.
#include "platform/ui/page_tree.h"

#include <nlohmann/json.hpp>

#include "platform/ui/backend.h"

namespace vornel::ui {
namespace {

// The nodes a snapshot keeps, in the same order as the write script counts them.
#define VORNEL_KEPT_NODE "function kept(n){var t=n.nodeType;return t==1||t==3||t==4||t==8;}"
// What the snapshot script gives while a document still waits for its response header; no
// snapshot (JSON text) reads so.
#define VORNEL_SNAPSHOT_NOT_READY "not ready"
// How long after a document was made the snapshot waits for its cache's answer: the cache
// answers within moments, also on a busy machine.
#define VORNEL_RESPONSE_WAIT_MS 3000
#define VORNEL_TEXT_OF(x) VORNEL_TEXT(x)
#define VORNEL_TEXT(x) #x

}  // namespace

// One call gives the whole page: elements as [tag, [name, value, ...], [children]], text as
// a string, comments as {"c": data}; a document as {u: address, m: X-UA-Compatible (the meta
// tag's, else the response header's), r: root, f: frames (null: another site's)}. The
// response header is the one kept when the document was made (kResponseModeScript); while
// the cache has not answered for a document yet, the script gives kSnapshotNotReady instead,
// and the reader asks again a moment later. Only a document whose response was not kept in
// the cache (or whose cache gave no answer within the wait) asks its server again with a HEAD
// request.
const char* const kPageSnapshotScript =
    "(function(){" VORNEL_KEPT_NODE
    "var MAX=400,early=false;"
    "function node(n,depth){"
    "if(n.nodeType==3||n.nodeType==4)return n.data;"
    "if(n.nodeType==8)return {c:n.data};"
    "var a=[],at=n.attributes;for(var i=0;i<at.length;i++)a.push(at[i].name,at[i].value);"
    "var c=[];if(depth<MAX){var k=n.childNodes;for(var j=0;j<k.length;j++)if(kept(k[j]))c.push(node(k[j],depth+1));}"
    "return [(n.localName||n.tagName||'').toLowerCase(),a,c];}"
    "function mode(d){var ms=d.getElementsByTagName('meta');"
    "for(var i=0;i<ms.length;i++){var h=ms[i].getAttribute('http-equiv');"
    "if(h&&h.toLowerCase()=='x-ua-compatible')return ms[i].getAttribute('content')||'';}"
    "var w=d.defaultView;if(w&&typeof w.__vornelResponseMode=='string')return w.__vornelResponseMode;"
    "var since=w&&w.__vornelResponseAsked;if(since&&Date.now()-since<" VORNEL_TEXT_OF(VORNEL_RESPONSE_WAIT_MS) "){early=true;return '';}"
    "var u=String(d.location&&d.location.href||'');if(!/^https?:/i.test(u))return '';"
    "try{var x=new XMLHttpRequest();x.open('HEAD',u,false);x.send();"
    "return x.getResponseHeader('X-UA-Compatible')||'';}catch(e){return '';}}"
    // Once a document is not ready, nothing more of the page is read.
    "function doc(d,depth){var m=mode(d),f=[],w=d.defaultView,fr=w&&!early?w.frames:null,n=fr?fr.length:0;"
    "for(var i=0;i<n&&!early;i++){var s=null;try{var fd=fr[i].document;if(fd&&depth<8)s=doc(fd,depth+1);}catch(e){s=null;}f.push(s);}"
    "return {u:String(d.location&&d.location.href||''),m:m,"
    "r:d.documentElement&&!early?node(d.documentElement,0):null,f:f};}"
    "var page=doc(document,0);return early?'" VORNEL_SNAPSHOT_NOT_READY "':JSON.stringify(page);})()";

const char* const kSnapshotNotReady = VORNEL_SNAPSHOT_NOT_READY;
const int kResponseWaitMs = VORNEL_RESPONSE_WAIT_MS;

// Run in every document as it is made, before the page's own scripts: the response that
// loaded the document, from the browser's cache only ("only-if-cached" never goes to the
// network, and fails when the response was not kept, e.g. "Cache-Control: no-store"), gives
// its X-UA-Compatible header, which the document keeps for the snapshot. The cache answers
// later, after other work of the page; until it has, the document says so.
const char* const kResponseModeScript =
    "(function(){var u=String(location.href);if(!/^https?:/i.test(u)||typeof fetch!='function')return;"
    "function done(){window.__vornelResponseAsked=0;}"
    "try{window.__vornelResponseAsked=Date.now();"
    "fetch(u,{cache:'only-if-cached',mode:'same-origin'}).then(function(r){"
    "var m=r.headers.get('X-UA-Compatible')||'';"
    "Object.defineProperty(window,'__vornelResponseMode',{value:m,configurable:true});done();},done);}"
    "catch(e){done();}})()";

namespace {

using Json = nlohmann::json;

std::string FromJsonText(const Json& j) { return j.is_string() ? j.get_ref<const std::string&>() : std::string(); }

// A tag name in lower case: its ASCII letters byte by byte (the name is UTF-8, whose other
// characters have no ASCII bytes in them).
std::string LowerTagName(std::string name) {
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

bool ReadNode(const Json& j, PageNode& out, int depth) {
    if (j.is_string()) {
        out.kind = PageNode::Kind::Text;
        out.text = FromJsonText(j);
        return true;
    }
    if (j.is_object()) {
        out.kind = PageNode::Kind::Comment;
        auto it = j.find("c");
        if (it != j.end()) out.text = FromJsonText(*it);
        return true;
    }
    if (!j.is_array() || j.size() != 3 || !j[0].is_string() || !j[1].is_array() || !j[2].is_array()) return false;
    out.kind = PageNode::Kind::Element;
    out.tag = LowerTagName(FromJsonText(j[0]));
    const Json& attrs = j[1];
    for (std::size_t i = 0; i + 1 < attrs.size(); i += 2) {
        out.attributes.emplace_back(FromJsonText(attrs[i]), FromJsonText(attrs[i + 1]));
    }
    if (depth >= kMaxPageDepth) return true;
    out.children.reserve(j[2].size());
    for (const Json& c : j[2]) {
        PageNode child;
        if (ReadNode(c, child, depth + 1)) out.children.push_back(std::move(child));
    }
    return true;
}

std::shared_ptr<const PageSnapshot> ReadDocument(const Json& j, int depth) {
    if (!j.is_object()) return nullptr;
    auto snap = std::make_shared<PageSnapshot>();
    if (auto it = j.find("u"); it != j.end()) snap->address = FromJsonText(*it);
    if (auto it = j.find("m"); it != j.end()) snap->compatibility = FromJsonText(*it);
    if (auto it = j.find("r"); it != j.end() && !it->is_null()) {
        PageNode root;
        if (ReadNode(*it, root, 0)) snap->root = std::move(root);
    }
    if (auto it = j.find("f"); it != j.end() && it->is_array()) {
        for (const Json& f : *it) snap->frames.push_back(depth < 8 ? ReadDocument(f, depth + 1) : nullptr);
    }
    return snap;
}

}  // namespace

std::optional<PageSnapshot> ParsePageSnapshot(const Text& json) {
    Json j = Json::parse(json.ToUtf8(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    std::shared_ptr<const PageSnapshot> snap = ReadDocument(j, 0);
    if (!snap) return std::nullopt;
    return *snap;
}

namespace {

// Finds the node at `frames` / `path` into the variable n (null when it is not there).
std::string NodeFinder(const std::vector<int>& frames, const std::vector<int>& path) {
    std::string f = "[", p = "[";
    for (std::size_t i = 0; i < frames.size(); ++i) f += (i ? "," : "") + std::to_string(frames[i]);
    for (std::size_t i = 0; i < path.size(); ++i) p += (i ? "," : "") + std::to_string(path[i]);
    return std::string(VORNEL_KEPT_NODE "var d=document,f=") + f + "],p=" + p + "],n=null;"
           "try{for(var i=0;i<f.length;i++){d=d.defaultView.frames[f[i]].document;}n=d&&d.documentElement;}catch(e){n=null;}"
           "for(var i=0;n&&i<p.length;i++){var k=n.childNodes,m=-1,next=null;"
           "for(var j=0;j<k.length;j++){if(kept(k[j])&&++m==p[i]){next=k[j];break;}}n=next;}"
           "if(n&&n.nodeType!=1)n=null;";
}

std::optional<Text>& ArmedChooser() {
    static std::optional<Text> armed;
    return armed;
}

struct ChooserDiversion {
    std::function<std::optional<Text>()> answer;
    const void* owner = nullptr;
};

ChooserDiversion& Diversion() {
    static ChooserDiversion diversion;
    return diversion;
}

}  // namespace

std::string PageNodeScript(const std::vector<int>& frames, const std::vector<int>& path, const std::string& expression) {
    return "(function(){" + NodeFinder(frames, path) + "if(!n)return null;return (" + expression + ");})()";
}

std::string PageElementPathScript(const std::string& element) {
    return "(function(){" VORNEL_KEPT_NODE "var e=(" + element +
           "),r=document.documentElement,p=[];if(!e)return null;"
           "while(e&&e!==r){var u=e.parentNode;if(!u)return null;var k=u.childNodes,m=-1;"
           "for(var j=0;j<k.length;j++){if(kept(k[j]))++m;if(k[j]===e)break;}p.unshift(m);e=u;}"
           "return e?p.join(','):null;})()";
}

void ArmPageFileChooser(const Text& path) { ArmedChooser() = path; }
void DisarmPageFileChooser() { ArmedChooser().reset(); }
bool PageFileChooserArmed() { return ArmedChooser().has_value(); }
void DivertPageFileChooser(std::function<std::optional<Text>()> answer, const void* owner) {
    Diversion() = ChooserDiversion{std::move(answer), owner};
}
void EndPageFileChooserDiversion(const void* owner) {
    if (Diversion().owner == owner) Diversion() = ChooserDiversion();
}
bool PageFileChooserDiverted() { return static_cast<bool>(Diversion().answer); }
std::optional<Text> TakePageFileChooserPath() {
    std::optional<Text> path = ArmedChooser();
    ArmedChooser().reset();
    if (!path && Diversion().answer) {
        const auto answer = Diversion().answer;  // the answer may end the diversion
        path = answer();
    }
    return path;
}

std::string PageWriteScript(const std::vector<int>& frames, const std::vector<int>& path, const Text& name,
                            const Text& value) {
    std::string f = "[", p = "[";
    for (std::size_t i = 0; i < frames.size(); ++i) f += (i ? "," : "") + std::to_string(frames[i]);
    for (std::size_t i = 0; i < path.size(); ++i) p += (i ? "," : "") + std::to_string(path[i]);
    f += "]";
    p += "]";
    return std::string("(function(){" VORNEL_KEPT_NODE "var d=document,f=") + f + ",p=" + p +
           ",name=" + JsStringLiteral(name) + ",v=" + JsStringLiteral(value) + ";"
           "try{for(var i=0;i<f.length;i++){d=d.defaultView.frames[f[i]].document;}}catch(e){return false;}"
           "var n=d&&d.documentElement;"
           "for(var i=0;n&&i<p.length;i++){var k=n.childNodes,m=-1,next=null;"
           "for(var j=0;j<k.length;j++){if(kept(k[j])&&++m==p[i]){next=k[j];break;}}n=next;}"
           "if(!n||n.nodeType!=1)return false;"
           "if(name.charAt(0)=='+'){try{n.insertAdjacentHTML(name.substr(1),v);}catch(e){return false;}return true;}"
           "if(name.charAt(0)=='!'){try{n[name.substr(1)]();}catch(e){return false;}return true;}"
           "if(name.charAt(0)=='~'){try{var t=name.substr(1).replace(/^on/i,'').toLowerCase();"
           "n.dispatchEvent(/^mouse|click/.test(t)?new MouseEvent(t,{bubbles:true,cancelable:true,view:window})"
           ":new Event(t,{bubbles:true,cancelable:true}));}catch(e){return false;}return true;}"
           "var props={innerhtml:'innerHTML',outerhtml:'outerHTML',innertext:'innerText',textcontent:'textContent',"
           "classname:'className',value:'value',checked:'checked',selected:'selected',disabled:'disabled',"
           "scrolltop:'scrollTop',scrollleft:'scrollLeft',selectedindex:'selectedIndex',text:'text'};"
           "var k=props[name.toLowerCase()];"
           // Form state is mirrored into the markup (attribute, text) so that the next
           // snapshot, which reads the markup, sees what was written.
           "try{if(name.toLowerCase()=='style.display'){n.style.display=v;return true;}"
           "if(k=='checked'||k=='selected'||k=='disabled'){var on=!(v==''||v=='0'||v=='false');n[k]=on;"
           "if(on)n.setAttribute(k,'');else n.removeAttribute(k);"
           // A ticked radio box unticks its group (same name and form) in the markup too.
           "if(on&&k=='checked'&&n.type=='radio'&&n.name){var g=(n.form||n.ownerDocument).querySelectorAll('input');"
           "for(var q=0;q<g.length;q++){if(g[q]!==n&&g[q].type=='radio'&&g[q].name==n.name&&g[q].form==n.form)"
           "g[q].removeAttribute('checked');}}}"
           "else if(k=='value'&&n.tagName=='TEXTAREA'){n.textContent=v;n.value=v;}"
           "else if(k=='value'&&(n.tagName=='INPUT'||n.tagName=='OPTION')){n.setAttribute('value',v);n.value=v;}"
           "else if(k=='selectedIndex'&&n.options){for(var o=0;o<n.options.length;o++){"
           "if(o==v)n.options[o].setAttribute('selected','');else n.options[o].removeAttribute('selected');}n[k]=v;}"
           "else if(k){n[k]=v;}"
           "else n.setAttribute(name,v);}catch(e){return false;}return true;})()";
}

}  // namespace vornel::ui
