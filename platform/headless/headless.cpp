/*
 * Plays the desktop for the UI runtime: windows, browser boxes, dialogs and the clipboard are
 * recorded or answered from scripted state, and time is a number that Wait moves forward. The
 * views and browser engines keep a reference to the backend and write straight into its members,
 * so it must outlive them. A browser box is known by window id and control name. Navigating or
 * setting its HTML drops the parsed tree, and the next read or write of a node parses it again;
 * node writes change that tree and leave the stored HTML as it was.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <functional>

#include "platform/ui/interactive_move.h"

namespace vornel::headless {

// Records what a desktop view would show: the window is on the screen while its Visible
// holds, from the moment the view exists (a Created handler that makes the window visible
// shows it at once), as on the Qt backend.
class HeadlessView : public ui::WindowView {
public:
    // The id is copied so that the destructor can report the window as hidden without reading
    // window_.
    HeadlessView(HeadlessBackend& b, ui::Window& w) : b_(b), window_(w), id_(w.id()) {}
    ~HeadlessView() override {
        if (shown_) b_.Shown(id_, false);
    }
    void Loaded() override { Update(); }
    void PropertyWritten(ui::Control& c, std::string_view prop) override {
        // Just the window's own Visible counts; a button that is hidden or shown leaves no record.
        if (c.kind() == ui::Kind::Window && prop == "Visible") Update();
    }
    void BringToFront() override { b_.forward_.push_back(id_); }
    void StartInteractiveMove(ui::Control& c, int hitCode) override {
        b_.moves_.push_back(id_ + "/" + c.name() + "/" + std::to_string(hitCode));
        // The script is taken out before anything is played, so a move started from a handler
        // during the waits finds none. A hit code that starts no move uses the script up as well.
        std::vector<HeadlessBackend::DragStep> steps = std::move(b_.drag_);
        b_.drag_.clear();
        if (!ui::IsInteractiveMoveCode(hitCode)) return;
        const ui::ControlRef target =
            c.kind() == ui::Kind::Window ? window_.Ref().Self() : ui::ControlRef(window_.Ref(), c.name());
        // Taken once, so a step's offsets count from where the drag began and not from the step
        // before: in a plain move, dx 10 and then dx 15 leave the target 15 to the right, not 25.
        const ui::MoveRect start{target.Left(), target.Top(), target.Width(), target.Height()};
        for (const HeadlessBackend::DragStep& step : steps) {
            ui::DelayWithEvents(step.afterMs);
            // The wait above runs events, and a handler may have destroyed the target meanwhile.
            if (!target.Exists()) return;
            const ui::MoveRect r = ui::InteractiveMoveRect(start, hitCode, step.dx, step.dy);
            target.Move(r.left, r.top, r.width, r.height);
        }
    }

private:
    void Update() {
        const bool visible = window_.self().Raw("Visible").AsBool();
        // Writing the value Visible already has adds no second entry to the record.
        if (visible == shown_) return;
        shown_ = visible;
        b_.Shown(id_, visible);
    }

    HeadlessBackend& b_;
    ui::Window& window_;
    std::string id_;
    bool shown_ = false;
};

class HeadlessEngine : public ui::HtmlEngine {
public:
    HeadlessEngine(HeadlessBackend& b, std::string window, std::string control)
        : b_(b), window_(std::move(window)), control_(std::move(control)) {}
    void Navigate(const Text& address) override {
        b_.navigations_.push_back({window_, control_, address});
        HeadlessBackend::BrowserState& shown = b_.ShownIn(window_, control_);
        auto page = b_.pages_.find(address);
        // An address nobody serves leaves the box's HTML, compatibility and scroll limits as they
        // were. Address, scroll position and serial change all the same.
        if (page != b_.pages_.end()) {
            b_.documents_[{window_, control_}] = page->second.html;
            shown.compatibility = page->second.compatibility;
            shown.maxScroll = {page->second.maxScrollLeft, page->second.maxScrollTop};
        }
        shown.address = address;
        shown.scroll = {};
        // One counter serves all boxes, so a serial also differs between two boxes and not just
        // between two pages of one.
        shown.serial = ++b_.serials_;
        shown.tree.reset();
    }
    Text DocumentHtml() override {
        auto it = b_.documents_.find({window_, control_});
        return it == b_.documents_.end() ? Text() : it->second;
    }
    std::optional<Text> RunScript(const Text& script, int) override {
        b_.scripts_.push_back({window_, control_, script});
        // With no handler, or with one that throws, the answer is nullopt; the script has been
        // recorded by then either way.
        if (!b_.scriptHandler_) return std::nullopt;
        try {
            return b_.scriptHandler_(window_, control_, script);
        } catch (...) {
            return std::nullopt;
        }
    }
    std::uint64_t DocumentSerial() override { return b_.ShownIn(window_, control_).serial; }
    std::optional<ui::PageSnapshot> Snapshot(int) override {
        ui::PageSnapshot* tree = Tree();
        if (!tree) return std::nullopt;
        return Copy(*tree);
    }
    // Finds the document through the frame numbers, then the node through child indexes from the
    // root, and applies one write chosen by the name: "+" inserts markup, "!" and "~" record a
    // call or an event, anything else is a property. A path that leads nowhere, or to a node that
    // is no element, gives false and changes nothing.
    bool WriteNodeProperty(const std::vector<int>& frames, const std::vector<int>& path, const Text& name,
                           const Text& value, int) override {
        ui::PageSnapshot* doc = Tree();
        // Frame numbers go inwards: {1, 0} is the second frame of the page and then the first
        // frame inside it.
        for (int f : frames) {
            if (!doc || f < 0 || f >= static_cast<int>(doc->frames.size()) || !doc->frames[f]) return false;
            doc = const_cast<ui::PageSnapshot*>(doc->frames[f].get());  // the tree is ours alone
        }
        if (!doc || !doc->root) return false;
        ui::PageNode* n = &*doc->root;
        // Stays null for an empty path, which means the root; writes that need a place among
        // siblings test it and refuse.
        ui::PageNode* parent = nullptr;
        for (int i : path) {
            if (i < 0 || i >= static_cast<int>(n->children.size())) return false;
            parent = n;
            n = &n->children[i];
        }
        if (n->kind != ui::PageNode::Kind::Element) return false;
        // Names are compared in lower case, so "innerHTML" and "innerhtml" reach the same branch.
        const std::string key = ToLowerAscii(name).bytes();
        if (!key.empty() && key[0] == '+') {
            const bool outside = key == "+beforebegin" || key == "+afterend";
            if (!outside && key != "+afterbegin" && key != "+beforeend") return false;
            if (outside && !parent) return false;  // the document element has no siblings
            // The markup is parsed for the element that will hold it: the parent when it goes
            // outside, the node itself when it goes inside.
            std::vector<ui::PageNode> added = ParseFixtureFragment(value, outside ? parent->tag : n->tag);
            std::vector<ui::PageNode>& into = outside ? parent->children : n->children;
            // For a node at index 2, "+beforebegin" inserts at 2 and pushes the node to 3, while
            // "+afterend" inserts at 3. Paths to later siblings shift by the number of nodes
            // added.
            const std::size_t at = key == "+beforebegin" ? static_cast<std::size_t>(path.back())
                                   : key == "+afterend"  ? static_cast<std::size_t>(path.back()) + 1
                                   : key == "+afterbegin" ? 0
                                                          : into.size();
            // Inserting can move the parent's children in memory and leave n dangling, so nothing
            // may use n after this.
            into.insert(into.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(added.begin()),
                        std::make_move_iterator(added.end()));
            return true;
        }
        if (!key.empty() && (key[0] == '!' || key[0] == '~')) {
            // A method call or a fired event: recorded, as nothing here runs the page's scripts.
            std::string who;
            for (const auto& [k, v] : n->attributes) {
                // The name wins over the id in whichever order the attributes stand; the id counts
                // just while nothing has been found.
                if (k == "name" || (k == "id" && who.empty())) who = v;
            }
            b_.pageEvents_.push_back({window_, control_, key.substr(1), n->tag, who});
            std::string type;
            for (const auto& [k, v] : n->attributes) {
                if (k == "type") type = ToLowerAscii(Text(v)).bytes();
            }
            if (key == "!click" && n->tag == "input" && type == "file") {
                // A file field's chooser: an armed upload answers it, as a browser shows the
                // chosen file's name; without one no dialog can be shown here.
                if (std::optional<Text> path = ui::TakePageFileChooserPath()) {
                    // Turned into UTF-8 before the search for the last separator, because the
                    // second byte of a GBK character can equal a backslash and no byte of a longer
                    // UTF-8 character can. "C:\docs\a.txt" gives "a.txt", and a path without a
                    // separator is kept whole.
                    std::string name = path->ToUtf8();
                    name = name.substr(name.find_last_of("\\/") == std::string::npos ? 0 : name.find_last_of("\\/") + 1);
                    std::erase_if(n->attributes, [](const auto& a) { return a.first == "value"; });
                    n->attributes.emplace_back("value", "C:\\fakepath\\" + name);
                }
            }
            return true;
        }
        if (key == "checked" || key == "selected" || key == "disabled") {
            // Flags are there or not, as the page's script writes them.
            std::erase_if(n->attributes, [&](const auto& a) { return a.first == key; });
            const std::string v = value.ToUtf8();
            // An empty value, "0" and "false" take the flag away; "1" or "true" sets it.
            const bool on = !(v.empty() || v == "0" || v == "false");
            if (on) n->attributes.emplace_back(key, "");
            if (on && key == "checked") UntickGroup(*doc->root, path, *n);
            return true;
        }
        if (key == "outerhtml" || key == "outertext") {
            // The element gives way to the markup (or the text) in its place.
            if (!parent) return false;
            std::vector<ui::PageNode> added;
            if (key == "outerhtml") {
                added = ParseFixtureFragment(value, parent->tag);
            } else if (!value.empty()) {
                added.push_back({ui::PageNode::Kind::Text, {}, {}, value.ToUtf8(), {}});
            }
            const auto at = parent->children.begin() + path.back();
            // erase returns the place the element had and the new nodes go in there: [a, b, c]
            // with b replaced by x and y becomes [a, x, y, c]. With nothing to add, the element is
            // simply removed. n is gone after this line.
            parent->children.insert(parent->children.erase(at), std::make_move_iterator(added.begin()),
                                    std::make_move_iterator(added.end()));
            return true;
        }
        if (key == "style.display") {
            // The element's own style with its display declaration replaced (or dropped).
            std::string style;
            for (const auto& [k, v] : n->attributes) {
                if (k == "style") style = v;
            }
            std::string kept;
            // "color:red; display:none" with the value "block" becomes "color:red;display:block;",
            // and with an empty value "color:red;". The new declaration goes last, whatever place
            // the old one had.
            for (const Text& decl : SplitText(Text(style), Text(";"))) {
                const std::string d = TrimAsciiBlanks(decl).bytes();
                if (d.empty() || ToLowerAscii(TrimAsciiBlanks(Text(d.substr(0, d.find(':'))))).bytes() == "display") continue;
                kept += d + ";";
            }
            if (!value.empty()) kept += "display:" + value.ToUtf8() + ";";
            std::erase_if(n->attributes, [](const auto& a) { return a.first == "style"; });
            n->attributes.emplace_back("style", kept);
            return true;
        }
        if (key == "selectedindex") {
            // The option of that number (from 0) becomes the selected one.
            int i = 0;
            const int wanted = static_cast<int>(TextToInt(value));
            std::function<void(ui::PageNode&)> walk = [&](ui::PageNode& o) {
                for (ui::PageNode& c : o.children) {
                    if (c.kind != ui::PageNode::Kind::Element) continue;
                    if (c.tag == "option") {
                        std::erase_if(c.attributes, [](const auto& a) { return a.first == "selected"; });
                        // i runs across option groups, as walk goes down into anything that is not
                        // an option: with two options in a group and one after it, number 2 is the
                        // last one. A number beyond the end leaves no option selected, since each
                        // has lost its mark by then.
                        if (i++ == wanted) c.attributes.emplace_back("selected", "");
                    } else {
                        walk(c);
                    }
                }
            };
            walk(*n);
            return true;
        }
        // A textarea keeps its value as text between its tags, so that write replaces the
        // children; for other elements "value" is an attribute and falls through to the end.
        if (key == "innertext" || key == "textcontent" || key == "text" || (key == "value" && n->tag == "textarea")) {
            n->children.clear();
            if (!value.empty()) n->children.push_back({ui::PageNode::Kind::Text, {}, {}, value.ToUtf8(), {}});
            return true;
        }
        if (key == "innerhtml") {
            n->children = ParseFixtureFragment(value, n->tag);
        } else if (key == "innertext" || key == "textcontent") {
            n->children.clear();
            if (!value.empty()) n->children.push_back({ui::PageNode::Kind::Text, {}, {}, value.ToUtf8(), {}});
        } else {
            // The script's className is the attribute class; other names are used as they are, in
            // lower case. An attribute already present is overwritten in place, otherwise it is
            // added.
            const std::string attr = key == "classname" ? "class" : key;
            for (auto& [k, v] : n->attributes) {
                if (k == attr) {
                    v = value.ToUtf8();
                    return true;
                }
            }
            n->attributes.emplace_back(attr, value.ToUtf8());
        }
        return true;
    }
    bool ScrollRoot(int delta, bool horizontal, int) override {
        if (!Tree()) return false;
        HeadlessBackend::BrowserState& shown = b_.ShownIn(window_, control_);
        int& pos = horizontal ? shown.scroll.x : shown.scroll.y;
        // Added in 64 bits, so a huge delta cannot overflow before the clamp. From 0 with a limit
        // of 500, a delta of 900 ends at 500. pos refers into shown.scroll, so the record below
        // holds the new position.
        const std::int64_t wanted = static_cast<std::int64_t>(pos) + delta;
        pos = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, horizontal ? shown.maxScroll.x : shown.maxScroll.y));
        b_.scrolls_.push_back({window_, control_, delta, horizontal, shown.scroll});
        return true;
    }
    std::optional<ui::Point> ScrollPosition(int timeoutMs) override {
        // A box without a fixture page answers through the script handler, like any script.
        if (!Tree()) return ui::HtmlEngine::ScrollPosition(timeoutMs);
        return b_.ShownIn(window_, control_).scroll;
    }

private:
    static const std::string* Attr(const ui::PageNode& n, const char* name) {
        for (const auto& [k, v] : n.attributes) {
            if (k == name) return &v;
        }
        return nullptr;
    }
    // A radio box ticked: the other boxes of its group (same name, same form, or the
    // document when it stands in none) are unticked, as a browser does.
    static void UntickGroup(ui::PageNode& root, const std::vector<int>& path, const ui::PageNode& ticked) {
        const std::string* type = Attr(ticked, "type");
        const std::string* name = Attr(ticked, "name");
        // A radio box without a name belongs to no group, so ticking it leaves the others alone.
        if (ticked.tag != "input" || !type || ToLowerAscii(Text(*type)).bytes() != "radio" || !name || name->empty()) {
            return;
        }
        ui::PageNode* scope = &root;
        ui::PageNode* at = &root;
        // Stops one short of the ticked node itself. Each form met on the way down replaces the
        // scope, so the innermost one around the box wins.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            at = &at->children[static_cast<std::size_t>(path[i])];
            if (at->tag == "form") scope = at;
        }
        std::function<void(ui::PageNode&)> walk = [&](ui::PageNode& e) {
            for (ui::PageNode& c : e.children) {
                if (c.kind != ui::PageNode::Kind::Element) continue;
                const std::string* t = Attr(c, "type");
                const std::string* nm = Attr(c, "name");
                // The ticked box is told apart by its address, which works because ticked refers
                // into the very tree being walked.
                if (&c != &ticked && c.tag == "input" && t && ToLowerAscii(Text(*t)).bytes() == "radio" && nm &&
                    *nm == *name) {
                    std::erase_if(c.attributes, [](const auto& a) { return a.first == "checked"; });
                }
                // A form inside the scope is a group of its own (forms do not nest in a parsed page).
                if (c.tag != "form" || scope == &c) walk(c);
            }
        };
        walk(*scope);
    }
    // A copy that shares nothing with the page, which later writes change.
    // Every field is the page's (whether it was parsed with scripting too), the frames copied.
    static ui::PageSnapshot Copy(const ui::PageSnapshot& s) {
        ui::PageSnapshot c = s;
        c.frames.clear();
        // Copying a snapshot copies just the pointers to its frames, so each frame is copied in
        // turn, to any depth. A null frame keeps its place, as frame numbers are positions.
        for (const auto& f : s.frames) c.frames.push_back(f ? std::make_shared<ui::PageSnapshot>(Copy(*f)) : nullptr);
        return c;
    }
    // The document shown, parsed when first asked for; null when the box shows no page.
    ui::PageSnapshot* Tree() {
        auto doc = b_.documents_.find({window_, control_});
        if (doc == b_.documents_.end()) return nullptr;
        HeadlessBackend::BrowserState& shown = b_.ShownIn(window_, control_);
        // Parsed once and then kept, because node writes live in this tree alone; parsing again at
        // each call would lose them.
        if (!shown.tree) {
            const Text address = shown.address.empty() ? Text("about:blank") : shown.address;
            shown.tree = std::make_shared<ui::PageSnapshot>(ParseFixturePage(
                doc->second, address, shown.compatibility, [this](const Text& a) -> std::optional<ServedPage> {
                    auto it = b_.pages_.find(a);
                    if (it == b_.pages_.end()) return std::nullopt;
                    return ServedPage{it->second.html, it->second.compatibility};
                }));
        }
        // A page that parsed to no root counts as no page, so callers need just the one null test.
        return shown.tree->root ? shown.tree.get() : nullptr;
    }

    HeadlessBackend& b_;
    std::string window_, control_;
};

// Returns true when the runtime should look again and false when nothing is left to wait for. At
// time 1000 with a deadline of 1500 and an action due at 1200, this call moves the clock to 1200
// and runs the action; the next one goes on to 1500.
bool HeadlessBackend::Wait(std::int64_t deadline) {
    ui::Runtime* rt = ui::Runtime::Current();
    {
        // Virtual time stands still while a worker runs: wait for it to post, sleep or end.
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [&] { return woken_ || !rt || rt->BusyWorkers() <= 0; });
        const bool changed = woken_ || (rt && rt->ChangedSinceWaitBegan());
        // Cleared under the lock, so a Wake that arrives later sets it afresh and ends the next
        // wait at once.
        woken_ = false;
        if (changed) return true;  // look again before letting time pass
    }
    std::int64_t next = deadline;
    if (!actions_.empty()) next = std::min(next, actions_.begin()->first);
    if (next == ui::kForever) return false;  // nothing could ever happen
    // The clock does not go backwards: a deadline already past leaves it where it is.
    if (next > now_.load()) now_.store(next);
    // The lock ended with its block, so an action may call Wake, which takes the same mutex.
    RunDueActions();
    return true;
}

void HeadlessBackend::Wake() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a waiter that has just tested the flag cannot fall asleep and
        // miss it; a Wake before the wait begins is remembered too.
        woken_ = true;
    }
    cv_.notify_all();
}

void HeadlessBackend::RunDueActions() {
    // Looks at the front again on each turn, so an action scheduled by another for this same
    // moment still runs in this loop.
    while (!actions_.empty() && actions_.begin()->first <= now_.load()) {
        auto action = std::move(actions_.begin()->second);
        // Removed before it runs: an action that waits comes back into this function and would
        // otherwise start itself again. One that throws does not hold up those behind it.
        actions_.erase(actions_.begin());
        try {
            if (action) action();
        } catch (...) {
        }
    }
}

void HeadlessBackend::PollInput() { RunDueActions(); }

bool HeadlessBackend::HasPendingInput() { return !actions_.empty() && actions_.begin()->first <= now_.load(); }

void HeadlessBackend::At(std::int64_t when, std::function<void()> action) {
    // A time already past becomes the present: with the clock at 300, an action asked for at 100
    // is filed under 300.
    actions_.emplace(std::max(when, now_.load()), std::move(action));
}

void HeadlessBackend::WhenModal(std::string id, std::function<void(const ui::WindowRef&)> script) {
    modalScripts_[std::move(id)] = std::move(script);
}

std::unique_ptr<ui::WindowView> HeadlessBackend::CreateView(ui::Window& w) {
    return std::make_unique<HeadlessView>(*this, w);
}

void HeadlessBackend::Shown(const std::string& id, bool shown) {
    shows_.push_back({id, shown, now_.load()});
    // Updated before the script below runs, so the script finds the window already listed as on
    // the screen.
    if (shown) onScreen_.insert(id);
    else onScreen_.erase(id);
    if (!shown) return;
    auto it = showScripts_.find(id);
    if (it == showScripts_.end()) return;
    auto script = std::move(it->second);  // runs once
    // Removed before the call, which lets the script arm a new one for the same window.
    showScripts_.erase(it);
    try {
        if (script) script(ui::FindWindow(id));
    } catch (...) {
    }
}

void HeadlessBackend::ModalStarted(const ui::WindowRef& w) {
    modalLoads_.push_back(w.id());
    auto it = modalScripts_.find(w.id());
    if (it != modalScripts_.end()) {
        // Unlike a show script, this one stays registered and runs at each modal start of that
        // window.
        auto script = it->second;  // the script may replace itself
        try {
            script(w);
        } catch (...) {
        }
    }
    // The user closes what the script left open, so that no test waits forever.
    if (w.IsCreated()) ui::UnloadWindow(w, true);
}

std::unique_ptr<ui::HtmlEngine> HeadlessBackend::CreateHtmlEngine(ui::Control& viewer) {
    std::string window = viewer.window() ? viewer.window()->id() : std::string();
    return std::make_unique<HeadlessEngine>(*this, window, viewer.name());
}

void HeadlessBackend::SetDocumentHtml(const std::string& window, const std::string& control, Text html) {
    // Swaps the HTML under the box without a navigation: address, scroll position and limits stay
    // and nothing is recorded, but the new serial tells readers that the document changed.
    documents_[{window, control}] = std::move(html);
    BrowserState& shown = ShownIn(window, control);
    shown.serial = ++serials_;
    shown.tree.reset();
}

// A box already showing this address keeps the HTML it copied when it navigated; the new page
// shows at its next Navigate.
void HeadlessBackend::ServePage(const Text& address, Page page) { pages_[address] = std::move(page); }

HeadlessBackend::BrowserState& HeadlessBackend::ShownIn(const std::string& window, const std::string& control) {
    return shown_[{window, control}];
}

bool HeadlessBackend::SetClipboardText(const std::string& utf8) {
    // A scripted failure leaves the earlier clipboard text in place.
    if (clipboardFails_) return false;
    clipboard_ = utf8;
    return true;
}

bool HeadlessBackend::ShellOpen(const std::vector<std::string>& argv) {
    // Recorded before the outcome is decided, so a call scripted to fail still appears among the
    // opened addresses.
    shellOpens_.push_back(argv);
    return !shellFails_;
}

int HeadlessBackend::ShowMessageBox(const ui::MessageBoxRequest& request) {
    if (whileBox_) {
        const std::function<void()> script = std::move(whileBox_);
        // Emptied before the script runs, so a second message box opened by it does not start it
        // again.
        whileBox_ = nullptr;
        script();
    }
    // A queued answer comes first, then the timeout's answer if the box has a time limit, then the
    // default button. The queue is read after the script has run, and a box opened inside the
    // script is recorded before this one.
    int answer = request.timeoutMs > 0 ? ui::kIdTimedOut : ui::DefaultMessageBoxButton(request.flags);
    if (!boxAnswers_.empty()) {
        answer = boxAnswers_.front();
        boxAnswers_.erase(boxAnswers_.begin());
    }
    boxes_.push_back({request, answer});
    return answer;
}

std::optional<Text> HeadlessBackend::ShowFileDialog(const ui::FileDialogRequest& request) {
    std::optional<Text> answer;
    // With nothing queued the dialog answers nullopt; a queued nullopt gives the same answer but
    // uses up its place in the queue.
    if (!dialogAnswers_.empty()) {
        answer = dialogAnswers_.front();
        dialogAnswers_.erase(dialogAnswers_.begin());
    }
    dialogs_.push_back({request, answer});
    return answer;
}

void HeadlessBackend::SetTrayIcon(const ui::WindowRef& w, const Bytes& icon, const Text& tip) {
    // An empty icon takes the window's entry away; otherwise icon and tip replace the earlier ones
    // together.
    if (icon.empty()) trays_.erase(w.id());
    else trays_[w.id()] = TrayRecord{icon, tip};
}

std::optional<HeadlessBackend::TrayRecord> HeadlessBackend::Tray(const std::string& window) const {
    auto it = trays_.find(window);
    if (it == trays_.end()) return std::nullopt;
    return it->second;
}

void HeadlessBackend::ShowBalloonTip(const ui::ControlRef& tip, int x, int y, const Text& text, int icon) {
    balloons_.push_back({tip.window().id(), tip.name(), x, y, text, icon});
}

void HeadlessBackend::PopupMenu(const ui::ControlRef& menu, int x, int y) {
    menus_.push_back({menu.window().id(), menu.name(), x, y});
}

}  // namespace vornel::headless
