// A window's widgets: made, tied to the user's input and kept in step with the model by the
// adapters of their kinds (qt_control_adapters.h); the view does what all kinds share, the
// window's own widget and the input filter.
#include "platform/qt/qt_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widgets.h"
#include "platform/ui/interactive_move.h"

namespace vornel::qt {

using ui::Control;
using ui::Kind;

namespace {

struct Updating {
    explicit Updating(int& n) : n(n) { ++n; }
    ~Updating() { --n; }
    int& n;
};

bool IsMouse(QEvent::Type t) {
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick ||
           t == QEvent::MouseMove;
}

bool IsInput(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::Wheel:
        case QEvent::ShortcutOverride: case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

int ButtonOf(const QMouseEvent* me) {
    if (me->button() == Qt::LeftButton) return ui::input::kLeft;
    if (me->button() == Qt::RightButton) return ui::input::kRight;
    return 0;
}

}  // namespace

// --- WindowWidget ------------------------------------------------------------------------------

WindowWidget::WindowWidget() : QWidget(nullptr, Qt::Window), background_(std::make_unique<PictureData>(this)) {}

WindowWidget::~WindowWidget() = default;

void WindowWidget::closeEvent(QCloseEvent* e) {
    // The close box: the runtime destroys the window (its view hides and deletes this widget).
    e->ignore();
    if (view_) view_->UserClose();
}

void WindowWidget::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (view_ && !view_->updating_ && isVisible()) view_->UserMoved(pos());
}

void WindowWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (view_ && !view_->updating_ && isVisible()) view_->UserResized(size());
}

void WindowWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (!view_) return;
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
        view_->UserDeactivated();
    } else if (e->type() == QEvent::WindowStateChange) {
        auto* se = static_cast<QWindowStateChangeEvent*>(e);
        if ((se->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized) && !view_->updating_)
            view_->UserRestored();
    }
}

void WindowWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (backColor_) p.fillRect(rect(), *backColor_);
    else if (!backgroundTile_.isNull()) p.drawTiledPixmap(rect(), backgroundTile_);
    background_->Draw(p, QPoint(0, 0));
    // A window without a title bar or a shape of its own gets the style's frame; the others
    // are framed by the window system or draw their own edges.
    if (style_ && (windowFlags() & Qt::FramelessWindowHint) && mask().isEmpty()) PaintStyleFrame(p, rect(), *style_);
    if (!painted_) FirstPainted();
}

void WindowWidget::AfterFirstPaint(std::function<void()> work) {
    if (painted_) work();
    else afterFirstPaint_.push_back(std::move(work));
}

void WindowWidget::FirstPainted() {
    painted_ = true;
    // Once this paint is on the screen, not inside it.
    QTimer::singleShot(0, this, [this] {
        std::vector<std::function<void()>> work;
        work.swap(afterFirstPaint_);
        for (auto& w : work) w();
    });
}

void WindowWidget::SetStyle(std::shared_ptr<const WindowStyle> style) {
    style_ = std::move(style);
    backgroundTile_ = style_ && !style_->background.isNull() ? QPixmap::fromImage(style_->background) : QPixmap();
    update();
}

// --- QtView ------------------------------------------------------------------------------------

QtView::QtView(QtBackend& backend, ui::Window& window)
    : backend_(backend), window_(window), ref_(window.Ref()), id_(window.id()), context_(std::make_unique<QObject>()),
      alive_(std::make_shared<bool>(true)) {
    Updating u(updating_);
    top_ = new WindowWidget;
    top_->view_ = this;
    top_->setAttribute(Qt::WA_DeleteOnClose, false);
    top_->setMouseTracking(true);
    top_->setFocusPolicy(Qt::NoFocus);
    backend_.views_[id_] = this;

    // Controls on a page of a tab that is not the current one get their widgets when the
    // page is first shown (or their widget is asked for): a window with many pages shows
    // without making the widgets of pages nobody has opened yet.
    std::vector<Control*> now;
    for (auto& c : window_.controls()) {
        if (std::optional<std::pair<std::string, int>> at = WaitingPage(*c)) {
            deferred_[at->first][at->second].push_back(c->name());
            deferredAt_[c->name()] = *at;
        } else {
            now.push_back(c.get());
        }
    }
    MakeWidgets(now);
    ApplyFlags();
    ApplyRegion();
    for (std::string_view prop : {"Title", "Left", "Width", "Enabled", "BackColor", "Picture", "Icon", "Font", "ToolTip"})
        ApplyWindow(prop);
    // The style's fonts before the texts: each text is laid out once, in the font it shows in.
    if (backend_.windowStyle()) ApplyStyle();
    for (Control* c : now)
        if (Widget(c->name())) ApplyAll(*c);
}

std::optional<std::pair<std::string, int>> QtView::WaitingPage(const Control& c) const {
    const Control* child = &c;
    std::optional<std::pair<std::string, int>> outermost;
    // Up through the containers (a form's chain is short; a cycle ends at the bound).
    for (int depth = 0; depth < 64 && !child->parent.empty(); ++depth) {
        const Control* p = window_.Find(child->parent);
        if (!p) break;
        const int page = child->page >= 0 ? child->page : 0;
        if (HasPages(p->kind()) && page != p->Raw("CurrentPage").AsInt()) outermost = std::make_pair(p->name(), page);
        child = p;
    }
    return outermost;
}

void QtView::MakeWidgets(const std::vector<Control*>& controls) {
    for (Control* c : controls) {
        const ControlAdapter* adapter = AdapterFor(*c);
        QWidget* w = adapter ? adapter->Make(*c, top_) : nullptr;
        if (!w) continue;
        widgets_[c->name()] = Shown{w, adapter};
        roots_[w] = c->name();
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->setMouseTracking(true);
        adapter->Connect(w, c->name(), *this);
    }
    // Pages first, then containers, then the stacking of the form: a later control lies
    // above an earlier one.
    for (Control* c : controls)
        if (HasPages(c->kind())) ApplyContent(*c);
    for (Control* c : controls) {
        QWidget* w = Widget(c->name());
        if (!w) continue;
        QWidget* container = ContainerOf(*c);
        if (container != w->parentWidget()) w->setParent(container);
        w->raise();
    }
}

void QtView::ShowPage(const std::string& tab, int page) {
    auto t = deferred_.find(tab);
    if (t == deferred_.end()) return;
    auto p = t->second.find(page);
    if (p == t->second.end()) return;
    std::vector<Control*> controls;
    for (const std::string& name : p->second) {
        deferredAt_.erase(name);
        if (Control* c = Model(name)) controls.push_back(c);
    }
    t->second.erase(p);
    if (t->second.empty()) deferred_.erase(t);
    Updating u(updating_);
    MakeWidgets(controls);
    if (const std::shared_ptr<const WindowStyle>& style = backend_.windowStyle())
        for (Control* c : controls)
            if (const Shown* s = ShownOf(c->name())) StyleWidget(*c, *s, style.get());
    for (Control* c : controls)
        if (Widget(c->name())) ApplyAll(*c);
}

QWidget* QtView::MadeWidget(const std::string& name) {
    if (auto it = deferredAt_.find(name); it != deferredAt_.end()) {
        const auto at = it->second;
        ShowPage(at.first, at.second);
    }
    return Widget(name);
}

void QtView::ApplyStyle() {
    if (!top_) return;
    Updating u(updating_);
    const std::shared_ptr<const WindowStyle>& style = backend_.windowStyle();
    top_->SetStyle(style);
    // A default palette or font carries no role of its own: the window inherits the
    // application's again.
    top_->setPalette(style ? style->palette : QPalette());
    top_->setFont(style ? style->font : QFont());
    for (auto& [name, s] : widgets_) {
        Control* c = Model(name);
        if (s.widget && c) StyleWidget(*c, s, style.get());
    }
}

void QtView::StyleWidget(const Control& c, const Shown& s, const WindowStyle* style) {
    QWidget* w = s.widget;
    if (c.Find("Font") || c.Find("FontSize") || s.adapter->Underlined()) {
        ApplyFont(c, w, s.adapter->Underlined());  // the form's font, on top of the window's new one
    } else {
        const QFont* f = style ? StyleFontFor(*style, w) : nullptr;
        w->setFont(f ? *f : QFont());
    }
    for (QTabBar* strip : w->findChildren<QTabBar*>()) {
        const QFont* f = style ? StyleFontFor(*style, strip) : nullptr;
        strip->setFont(f ? *f : QFont());
    }
}

QtView::~QtView() {
    *alive_ = false;
    backend_.views_.erase(id_);
    context_.reset();  // no widget signal reaches this view any more
    if (top_) {
        top_->Detach();
        if (drag_) top_->releaseMouse();
        top_->hide();
        top_->deleteLater();  // the widget may be in the middle of delivering the input that closed it
    }
}

Control* QtView::Model(const std::string& name) const {
    if (name.empty()) return const_cast<Control*>(&window_.self());
    return const_cast<Control*>(window_.Find(name));
}

const QtView::Shown* QtView::ShownOf(const std::string& name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() || !it->second.widget ? nullptr : &it->second;
}

QWidget* QtView::Widget(const std::string& name) const {
    const Shown* s = ShownOf(name);
    return s ? s->widget.data() : nullptr;
}

const ControlAdapter& QtView::Adapter(const std::string& name) const {
    auto it = widgets_.find(name);
    return it != widgets_.end() ? *it->second.adapter : *AdapterOf(Kind::Window);
}

QWidget* QtView::BrowserHost(const std::string& name) {
    const Control* c = window_.Find(name);
    if (!c || c->kind() != Kind::HtmlViewer) return nullptr;
    return MadeWidget(name);
}

QWidget* QtView::ContainerOf(const Control& c) const {
    if (c.parent.empty()) return top_;
    const Shown* p = ShownOf(c.parent);
    if (!p) return top_;
    QWidget* page = p->adapter->PageOf(p->widget, c.page >= 0 ? c.page : 0);
    return page ? page : p->widget.data();
}

void QtView::PagesMade(const Control& tab) {
    for (auto& other : window_.controls())
        if (other->parent == tab.name())
            if (QWidget* ow = Widget(other->name()); ow && ContainerOf(*other) != ow->parentWidget()) {
                ow->setParent(ContainerOf(*other));
                ow->setVisible(other->Raw("Visible").AsBool());
            }
}

// --- Model to widgets --------------------------------------------------------------------------

void QtView::ApplyAll(Control& c) {
    for (std::string_view prop : {"Font", "Left", "Visible", "Enabled", "ToolTip", "TextColor", "Text", "Picture",
                                  "ReadOnly", "Checked", "Minimum", "Color", "Items", "Cursor"})
        ApplyControl(c, prop);
}

void QtView::PropertyWritten(Control& c, std::string_view prop) {
    if (!top_) return;
    Updating u(updating_);
    if (c.kind() == Kind::Window) ApplyWindow(prop);
    else ApplyControl(c, prop);
}

void QtView::ContentChanged(Control& c) {
    if (!Widget(c.name())) return;
    Updating u(updating_);
    ApplyContent(c);
}

void QtView::ApplyWindow(std::string_view prop) {
    Control& self = window_.self();
    if (prop == "Title") {
        // A window loaded modally (a notice) that names no title still says whose it is in
        // the window manager's lists.
        const Text title = self.Raw("Title").AsText();
        top_->setWindowTitle(title.empty() && !window_.dialogOwner().empty() ? QStringLiteral("Vornel") : ToQString(title));
    } else if (prop == "Left" || prop == "Top") {
        top_->move(static_cast<int>(self.Raw("Left").AsInt()), static_cast<int>(self.Raw("Top").AsInt()));
    } else if (prop == "Width" || prop == "Height") {
        const QSize size(std::max<int>(1, static_cast<int>(self.Raw("Width").AsInt())),
                         std::max<int>(1, static_cast<int>(self.Raw("Height").AsInt())));
        // A dialog keeps the size its program gives it: no maximise button with any window manager.
        if (!window_.dialogOwner().empty()) top_->setFixedSize(size);
        else top_->resize(size);
    } else if (prop == "Visible") {
        // Also inside the window's Created handler: a handler that makes its window visible
        // (a reveal animation, say) shows it then and there.
        if (self.Raw("Visible").AsBool()) ShowWindow();
        else HideWindow();
    } else if (prop == "Enabled") {
        top_->setEnabled(self.Raw("Enabled").AsBool());
    } else if (prop == "BackColor") {
        top_->SetBackColor(ColourProperty(self, "BackColor"));
    } else if (prop == "Picture") {
        top_->background().Set(self.Raw("Picture").AsBytes());
        top_->update();
    } else if (prop == "Icon") {
        QImage icon = ImageFromBytes(self.Raw("Icon").AsBytes());
        top_->setWindowIcon(icon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(icon)));
    } else if (prop == "Region") {
        ApplyRegion();
    } else if (prop == "TitleBar" || prop == "AlwaysOnTop") {
        ApplyFlags();
    } else if (prop == "Font" || prop == "FontSize") {
        ApplyFont(self, top_, false);
    } else if (prop == "ToolTip") {
        top_->setToolTip(ToQString(self.Raw("ToolTip").AsText()));
    } else if (prop == "State") {
        if (!self.Raw("Visible").AsBool()) return;
        const std::int64_t state = self.Raw("State").AsInt();
        if (state == 1) top_->showMinimized();
        else if (state == 2) top_->showMaximized();
        else top_->showNormal();
    }
}

void QtView::ApplyFlags() {
    const ui::Value* titleBar = window_.self().Find("TitleBar");
    const bool frameless = titleBar && !titleBar->AsBool();
    Qt::WindowFlags flags = Qt::Window;
    if (!window_.dialogOwner().empty()) {
        // A dialog of its owner (modal or not): a close button only, no minimise or maximise
        // button, so that it never takes its owner down with it.
        flags = Qt::Dialog | Qt::WindowCloseButtonHint;
        flags |= frameless ? Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                           : Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    } else if (frameless) {
        // Without the window system's title bar the window keeps its place in the task bar: it
        // can be minimised there and brought back from there.
        flags |= Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint;
    }
    if (window_.self().Raw("AlwaysOnTop").AsBool()) flags |= Qt::WindowStaysOnTopHint;
    if (top_->windowFlags() == flags) return;
    const bool shown = top_->isVisible();
    top_->setWindowFlags(flags);  // hides the window
    if (shown) top_->show();
}

void QtView::ApplyRegion() {
    std::optional<QRegion> region = ParseRegion(window_.self().Raw("Region").AsText());
    if (!region) top_->clearMask();
    // An empty mask would mean no mask at all; a pixel outside the window shows nothing.
    else if (region->isEmpty()) top_->setMask(QRegion(-1, -1, 1, 1));
    else top_->setMask(*region);
}

void QtView::ShowWindow() {
    Updating u(updating_);
    TieToOwner();
    const bool first = !placed_;
    placed_ = true;
    if (first) PlaceOnScreen(top_, window_.self().Raw("Centred").AsBool());
    if (top_->isMinimized()) top_->showNormal();
    else top_->show();
    if (first) KeptOnScreen();
}

void QtView::KeptOnScreen() {
    // The model learns the place the window got; once it has been painted, its real frame
    // (the window system's, known by then) is checked once more.
    if (top_->pos() != QPoint(static_cast<int>(window_.self().Raw("Left").AsInt()),
                              static_cast<int>(window_.self().Raw("Top").AsInt())))
        UserMoved(top_->pos());
    top_->AfterFirstPaint([this, alive = alive_] {
        if (!*alive || !top_ || !top_->isVisible()) return;
        if (PlaceOnScreen(top_, window_.self().Raw("Centred").AsBool())) UserMoved(top_->pos());
    });
}

void QtView::TieToOwner() {
    // The window manager keeps a window above the window it is transient for: a click on the
    // owner's title bar never covers the owner's notice.
    const auto owner = backend_.views_.find(window_.dialogOwner());
    if (window_.dialogOwner().empty() || owner == backend_.views_.end() || owner->second == this) return;
    top_->winId();  // the native window, so that it has a handle
    QWindow* mine = top_->windowHandle();
    QWidget* ownerTop = owner->second->top();
    ownerTop->winId();
    if (mine && ownerTop->windowHandle()) mine->setTransientParent(ownerTop->windowHandle());
}

void QtView::HideWindow() {
    if (!top_->isVisible()) return;  // never shown, or hidden already
    Updating u(updating_);
    // Without a system tray a window "hidden into the tray" stays minimised, so that the user
    // can bring it back; bringing it back counts as the tray icon's click.
    if (backend_.TrayFallback(id_)) top_->showMinimized();
    else top_->hide();
}

void QtView::ApplyControl(Control& c, std::string_view prop) {
    const Shown* s = ShownOf(c.name());
    if (!s) return;
    QWidget* w = s->widget;
    const ControlAdapter& adapter = *s->adapter;
    if (prop == "Left" || prop == "Top" || prop == "Width" || prop == "Height") {
        w->setGeometry(static_cast<int>(c.Raw("Left").AsInt()), static_cast<int>(c.Raw("Top").AsInt()),
                       std::max<int>(0, static_cast<int>(c.Raw("Width").AsInt())),
                       std::max<int>(0, static_cast<int>(c.Raw("Height").AsInt())));
        adapter.Placed(c, w);
    } else if (prop == "Cursor") {
        // The form's mouse pointer over the control: the system's resize pointers by their
        // directions, or the hand.
        static const std::pair<std::string_view, Qt::CursorShape> kCursors[] = {
            {"sizeNWSE", Qt::SizeFDiagCursor}, {"sizeNESW", Qt::SizeBDiagCursor}, {"sizeNS", Qt::SizeVerCursor},
            {"sizeWE", Qt::SizeHorCursor},     {"hand", Qt::PointingHandCursor}};
        const ui::Value* cursor = c.Find("Cursor");
        if (!cursor) return;
        const std::string name = cursor->AsText().bytes();
        for (const auto& [word, shape] : kCursors)
            if (name == word) w->setCursor(shape);
    } else if (prop == "Visible") {
        w->setVisible(c.Raw("Visible").AsBool());
    } else if (prop == "Enabled") {
        w->setEnabled(c.Raw("Enabled").AsBool() && adapter.Enableable(c));
    } else if (prop == "ToolTip") {
        w->setToolTip(ToQString(c.Raw("ToolTip").AsText()));
    } else if (prop == "Font" || prop == "FontSize") {
        ApplyFont(c, w, adapter.Underlined());
    } else if (prop == "TextColor" || prop == "BackColor" || prop == "LineColor" || prop == "FillColor" ||
               prop == "Shape") {
        adapter.ApplyColours(c, w);
    } else if (prop == "Text" || prop == "Caption" || prop == "Date") {
        adapter.ApplyText(c, w);
    } else if (prop == "SelectionStart" || prop == "SelectionLength") {
        adapter.ApplySelection(c, w);
    } else if (prop == "Picture" || prop == "NormalPicture" || prop == "HoverPicture" || prop == "PressedPicture" ||
               prop == "DisabledPicture") {
        adapter.ApplyPictures(c, w);
    } else if (prop == "ReadOnly" || prop == "Password") {
        adapter.ApplyEditing(c, w);
    } else if (prop == "Checked") {
        adapter.ApplyChecked(c, w);
    } else if (prop == "Minimum" || prop == "Maximum" || prop == "Position") {
        adapter.ApplyRange(c, w);
    } else if (prop == "Color") {
        adapter.ApplyColor(c, w);
    } else if (prop == "Items" || prop == "CurrentItem" || prop == "Pages" || prop == "CurrentPage" ||
               prop == "Headers") {
        adapter.ApplyContent(c, w, *this);
    } else if (prop == "RedrawLocked") {
        w->setUpdatesEnabled(!c.Raw("RedrawLocked").AsBool());
    }
}

void QtView::ApplyFont(const Control& c, QWidget* w, bool underlined) {
    const Text family = c.Raw("Font").AsText();
    const std::int64_t size = c.Raw("FontSize").AsInt();
    QFont f = w->parentWidget() ? w->parentWidget()->font() : QApplication::font();
    if (!family.empty()) f.setFamily(ToQString(family));
    if (size > 0 && size < 400) f.setPixelSize(PixelsOfPoints(static_cast<int>(size)));
    if (underlined) f.setUnderline(true);
    if (c.Find("Font") || c.Find("FontSize") || underlined) w->setFont(f);
}

void QtView::ApplyContent(const Control& c) {
    if (const Shown* s = ShownOf(c.name())) s->adapter->ApplyContent(c, s->widget, *this);
}

void QtView::Resync(const std::string& name) {
    Control* c = Model(name);
    if (!c || !Widget(name)) return;
    Updating u(updating_);
    for (std::string_view prop : {"Text", "Checked", "Position", "Color", "CurrentItem"}) ApplyControl(*c, prop);
}

// --- Window-level requests ---------------------------------------------------------------------

// Created has run: a window that its form (or its handler) leaves visible comes onto the
// screen now, unless the handler showed it already.
void QtView::Loaded() {
    if (window_.self().Raw("Visible").AsBool() && !top_->isVisible()) ShowWindow();
}

void QtView::ShowBeforeModal() {
    if (top_ && !top_->isVisible() && window_.self().Raw("Visible").AsBool()) ShowWindow();
}

Bytes QtView::DrawnPicture(Control& c) {
    QWidget* w = c.kind() == Kind::Window ? top_ : Widget(c.name());
    if (!w || !w->isVisible()) return {};
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !w->grab().toImage().save(&buffer, "PNG")) return {};
    return Bytes(png.constData(), static_cast<std::size_t>(png.size()));
}

void QtView::BringToFront() {
    if (!top_ || !top_->isVisible()) return;
    Updating u(updating_);
    if (top_->isMinimized()) top_->showNormal();
    top_->raise();
    top_->activateWindow();
}

void QtView::FocusChanged(Control& c) {
    if (c.kind() == Kind::Window) return;
    QWidget* w = Widget(c.name());
    if (w && w->isVisible() && !w->hasFocus() && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::OtherFocusReason);
}

void QtView::ControlRaised(Control& c) {
    if (QWidget* w = Widget(c.name())) w->raise();
}

QTreeWidget* QtView::ListRows(const std::string& name) const {
    const Shown* s = ShownOf(name);
    return s ? s->adapter->Rows(s->widget) : nullptr;
}

void QtView::EnsureVisible(Control& list, int row) {
    QTreeWidget* tree = ListRows(list.name());
    if (tree && row >= 0 && row < tree->topLevelItemCount()) tree->scrollToItem(tree->topLevelItem(row));
}

// The list's client area is the tree widget's own (header included), as the events of its
// rows carry it; the rows sit in its viewport below the header.
std::optional<ui::ListHit> QtView::HitTestList(Control& list, int x, int y) {
    QTreeWidget* tree = ListRows(list.name());
    if (!tree) return std::nullopt;
    const QPoint p = tree->viewport()->mapFrom(tree, QPoint(x, y));
    if (!tree->viewport()->rect().contains(p)) return ui::ListHit{};
    const QModelIndex index = tree->indexAt(p);
    if (!index.isValid() || index.parent().isValid()) return ui::ListHit{};
    return ui::ListHit{index.row(), index.column()};
}

std::optional<ui::Point> QtView::ListItemPosition(Control& list, int row) {
    QTreeWidget* tree = ListRows(list.name());
    if (!tree || row < 0 || row >= tree->topLevelItemCount()) return std::nullopt;
    const QRect r = tree->visualItemRect(tree->topLevelItem(row));
    const QPoint at = tree->viewport()->mapTo(tree, r.topLeft());
    return ui::Point{at.x(), at.y()};
}

namespace {

SystemMoveStarter& SystemMoveHook() {
    static SystemMoveStarter hook;
    return hook;
}

bool StartSystemMove(QWindow* window) {
    if (const SystemMoveStarter& hook = SystemMoveHook()) return hook(window);
    return window->startSystemMove();
}

// Whether the program may place its own windows; on Wayland only the compositor moves them.
bool PlacesItsWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

void SetSystemMoveForTests(SystemMoveStarter starter) { SystemMoveHook() = std::move(starter); }

// The view follows the mouse itself while the button is held, and the release ends the move
// whenever it comes. A window manager handed the move at the press (startSystemMove) may
// take it only after a quick click's release and then move the window with the pointer,
// no button held, until the next click.
void QtView::StartInteractiveMove(Control& c, int hit) {
    if (!top_ || !ui::IsInteractiveMoveCode(hit)) return;
    const bool self = c.kind() == Kind::Window;
    if (!pressing_ && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
    Drag d;
    d.control = self ? std::string() : c.name();
    d.hit = hit;
    d.anchor = pressing_ ? pressGlobal_ : QCursor::pos();
    d.start = QRect(static_cast<int>(c.Raw("Left").AsInt()), static_cast<int>(c.Raw("Top").AsInt()),
                    static_cast<int>(c.Raw("Width").AsInt()), static_cast<int>(c.Raw("Height").AsInt()));
    // The window's move waits until the pointer has moved by the drag distance: a click, or a
    // tap that trembles a little, moves nothing.
    d.waiting = self && hit == 2;
    drag_ = d;
    top_->grabMouse();
    // The window follows the mouse on its own (a drag by the window's face); a control's move
    // or resize, as the system's own, returns when the button is released, while timers,
    // posted events and painting go on.
    if (self) return;
    auto alive = alive_;
    backend_.WaitFor([this, alive] { return !*alive || !drag_; }, std::numeric_limits<int>::max());
}

bool QtView::DragEvent(QEvent* e) {
    auto* me = static_cast<QMouseEvent*>(e);
    // The release ends the move; so does a move with the button up (its release went elsewhere).
    const bool moved = e->type() == QEvent::MouseMove;
    if (e->type() == QEvent::MouseButtonRelease || (moved && !(me->buttons() & Qt::LeftButton))) {
        EndDrag();
        return true;
    }
    if (!moved) return true;
    const QPoint delta = me->globalPosition().toPoint() - drag_->anchor;
    if (drag_->waiting) {
        if (delta.manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) return true;
        drag_->waiting = false;
        if (!PlacesItsWindows()) {
            // Only the window system moves the window; the button is held, so the release
            // it sees ends its move.
            EndDrag();
            if (top_ && top_->windowHandle()) StartSystemMove(top_->windowHandle());
            return true;
        }
    }
    const Drag d = *drag_;
    const ui::MoveRect m = ui::InteractiveMoveRect({d.start.left(), d.start.top(), d.start.width(), d.start.height()},
                                                   d.hit, delta.x(), delta.y());
    const QRect r(m.left, m.top, m.width, m.height);
    auto alive = alive_;
    QtBackend& backend = backend_;
    const ui::WindowRef w = ref_;
    if (d.control.empty()) {
        ui::input::MoveWindow(w, r.left(), r.top());
        if (*alive && d.hit != 2) ui::input::ResizeWindow(w, r.width(), r.height());
    } else {
        ui::ControlRef(w, d.control).Move(r.left(), r.top(), r.width(), r.height());
    }
    backend.Poke();
    return true;
}

void QtView::EndDrag() {
    drag_.reset();
    if (top_) top_->releaseMouse();
}

// --- Widgets to model --------------------------------------------------------------------------

void QtView::UserEdited(const std::string& name) {
    const Shown* s = ShownOf(name);
    if (!Model(name) || !s || updating_) return;
    const std::optional<EditedText> edited = s->adapter->EditedOf(s->widget);
    if (!edited) return;
    auto alive = alive_;
    QtBackend& backend = backend_;
    const bool accepted = ui::input::Edited(Ref(name), edited->text, edited->caret);
    backend.Poke();
    if (*alive && !accepted) Resync(name);
}

void QtView::UserCaret(const std::string& name) {
    const Shown* s = ShownOf(name);
    if (!s || updating_) return;
    if (const std::optional<ByteSelection> caret = s->adapter->SelectionOf(s->widget))
        ui::input::MoveCaret(Ref(name), caret->start, caret->length);
}

void QtView::UserInput(const std::string& name, const std::function<void(const ui::ControlRef&)>& input,
                       bool resync) {
    auto alive = alive_;
    QtBackend& backend = backend_;
    input(Ref(name));
    backend.Poke();
    if (resync && *alive) Resync(name);
}

void QtView::UserPickColour(const std::string& name) {
    Control* c = Model(name);
    if (!c || !ui::Runtime::Current() || !ui::Runtime::Current()->AcceptsInput(*c)) return;
    const QColor initial = ColorFromBgr(c->Raw("Color").AsInt());
    QPointer<QColorDialog> dialog = new QColorDialog(initial, top_);
    dialog->setWindowFlags(kDialogFlags);
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    auto alive = alive_;
    QtBackend& backend = backend_;
    const ui::ControlRef ref = Ref(name);
    if (backend.windowStyle()) ApplyStyleToDialog(dialog, *backend.windowStyle());
    FixDialogSize(dialog);
    int result = QDialog::Rejected;
    {
        ui::DialogShown shown(ui::Runtime::Current());
        result = backend.RunNative([&] { return dialog->exec(); });
    }
    if (!dialog) return;
    const QColor chosen = dialog->selectedColor();
    dialog->deleteLater();
    if (!*alive || result != QDialog::Accepted || !chosen.isValid()) return;
    ui::input::PickColor(ref, BgrFromColor(chosen));
    backend.Poke();
}

void QtView::UserClose() {
    QtBackend& backend = backend_;
    ui::input::CloseWindow(ref_);
    backend.Poke();
}

void QtView::UserMoved(const QPoint& pos) {
    Control& self = window_.self();
    if (self.Raw("Left").AsInt() == pos.x() && self.Raw("Top").AsInt() == pos.y()) return;
    QtBackend& backend = backend_;
    ui::input::MoveWindow(ref_, pos.x(), pos.y());
    backend.Poke();
}

void QtView::UserResized(const QSize& size) {
    Control& self = window_.self();
    if (self.Raw("Width").AsInt() == size.width() && self.Raw("Height").AsInt() == size.height()) return;
    QtBackend& backend = backend_;
    ui::input::ResizeWindow(ref_, size.width(), size.height());
    backend.Poke();
}

void QtView::UserDeactivated() {
    QtBackend& backend = backend_;
    ui::input::Deactivate(ref_);
    backend.Poke();
}

void QtView::UserRestored() {
    if (!backend_.TrayFallback(id_)) return;
    QtBackend& backend = backend_;
    ui::input::TrayEvent(ref_, 1);  // as a click on the tray icon
    backend.Poke();
}

// --- Input -------------------------------------------------------------------------------------

std::string QtView::ControlOf(QWidget* w, QWidget** root) const {
    for (QWidget* cur = w; cur; cur = cur->parentWidget()) {
        if (cur == top_) break;
        auto it = roots_.find(cur);
        if (it != roots_.end()) {
            *root = cur;
            return it->second;
        }
        if (cur->isWindow()) break;
    }
    *root = top_;
    return std::string();
}

bool QtView::IsDuplicate(QWidget* receiver, QEvent* e) {
    // Qt offers an event the receiver ignored to its parents, which pass the filter again.
    LastInput now;
    now.type = e->type();
    now.receiver = receiver;
    if (IsMouse(e->type())) {
        auto* me = static_cast<QMouseEvent*>(e);
        now.code = static_cast<int>(me->button());
        now.modifiers = static_cast<int>(me->modifiers());
        now.global = me->globalPosition();
        now.timestamp = me->timestamp();
    } else {
        auto* ke = static_cast<QKeyEvent*>(e);
        now.code = ke->key();
        now.modifiers = static_cast<int>(ke->modifiers());
        now.timestamp = ke->timestamp();
    }
    const bool same = last_.receiver && last_.type == now.type && last_.code == now.code &&
                      last_.modifiers == now.modifiers && last_.global == now.global &&
                      last_.timestamp == now.timestamp && receiver != last_.receiver &&
                      receiver->isAncestorOf(last_.receiver);
    if (!same) last_ = now;
    return same;
}

bool QtView::Filter(QWidget* receiver, QEvent* e) {
    const QEvent::Type type = e->type();
    if (drag_ && IsMouse(type)) return DragEvent(e);
    if (blocked_ && IsInput(type)) return true;  // a modal window elsewhere holds the input
    if (type == QEvent::FocusIn) return FocusEvent(receiver);
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if (!key && !IsMouse(type)) return false;
    if (IsDuplicate(receiver, e)) return false;
    QWidget* root = nullptr;
    const std::string name = ControlOf(receiver, &root);
    if (!Model(name)) return false;
    if (key) return KeyEvent(name, static_cast<QKeyEvent*>(e));
    return MouseEvent(receiver, root, name, static_cast<QMouseEvent*>(e));
}

bool QtView::FocusEvent(QWidget* receiver) {
    QWidget* root = nullptr;
    const std::string name = ControlOf(receiver, &root);
    if (!name.empty() && !updating_) {
        QtBackend& backend = backend_;
        ui::input::Focus(Ref(name));
        backend.Poke();
    }
    return false;
}

bool QtView::KeyEvent(const std::string& name, QKeyEvent* ke) {
    const int vk = VirtualKeyOf(ke->key(), ke->modifiers() & Qt::KeypadModifier);
    if (vk == 0) return false;
    const int state = KeyStateOf(ke->modifiers());
    const ui::ControlRef ref = Ref(name);
    QtBackend& backend = backend_;
    bool eat = false;
    if (ke->type() == QEvent::KeyPress) eat = !ui::input::KeyDown(ref, vk, state);
    else if (!ke->isAutoRepeat()) eat = !ui::input::KeyUp(ref, vk, state);
    backend.Poke();
    return eat;
}

bool QtView::MouseEvent(QWidget* receiver, QWidget* root, const std::string& name, QMouseEvent* me) {
    const ControlAdapter& adapter = Adapter(name);
    QTreeWidget* tree = adapter.Rows(root);
    const MouseInput m{me->type(),
                       me,
                       name,
                       &adapter,
                       root,
                       receiver->mapTo(root, me->position().toPoint()),
                       tree && receiver == tree->viewport() ? tree : nullptr,
                       KeyStateOf(me->modifiers()),
                       ButtonOf(me)};
    QtBackend& backend = backend_;
    std::optional<bool> eat;
    if (RetargetHeld(m)) eat = true;
    else if (m.type == QEvent::MouseMove) eat = MouseMoved(m);
    else if (m.type == QEvent::MouseButtonRelease) eat = MouseRelease(m);
    else eat = MousePress(m);  // a press or the second press of a double-click
    if (!eat) return false;
    backend.Poke();
    return *eat;
}

// Qt keeps the mouse for the label pressed; a window that asks for it has the moves and the
// release reach the control under the pointer instead (a canvas takes them as its own
// gesture, with no sprite pressed).
bool QtView::RetargetHeld(const MouseInput& m) {
    const bool leftRelease = m.type == QEvent::MouseButtonRelease && m.button == ui::input::kLeft;
    if (!heldLabel_ || (m.type != QEvent::MouseMove && !leftRelease)) return false;
    if (leftRelease) heldLabel_ = false;
    const QPoint global = m.event->globalPosition().toPoint();
    QWidget* under = QApplication::widgetAt(global);
    QWidget* targetRoot = nullptr;
    const std::string target = under ? ControlOf(under, &targetRoot) : std::string();
    Control* tc = target.empty() ? nullptr : Model(target);
    if (!tc || target == m.name) return false;
    const QPoint tp = targetRoot->mapFromGlobal(global);
    const ui::ControlRef tref = Ref(target);
    if (Adapter(target).CanvasGestures()) {
        if (leftRelease) ui::input::CanvasRelease(tref, tp.x(), tp.y());
        else ui::input::CanvasMove(tref, tp.x(), tp.y());
    } else if (leftRelease) {
        ui::input::MouseUp(tref, tp.x(), tp.y(), ui::input::kLeft, m.state);
    } else {
        ui::input::MouseMove(tref, tp.x(), tp.y(), m.state);
    }
    if (leftRelease) clickCandidate_.reset();
    return true;
}

std::optional<bool> QtView::MousePress(const MouseInput& m) {
    if (!m.button) return std::nullopt;
    const bool twice = m.type == QEvent::MouseButtonDblClick && m.button == ui::input::kLeft;
    const ui::ControlRef ref = Ref(m.name);
    const QPoint p = m.at;
    if (m.adapter->CanvasGestures()) return !ui::input::CanvasPress(ref, p.x(), p.y(), m.button);
    if (m.rows && m.button == ui::input::kLeft) {
        const QModelIndex index = m.rows->indexAt(m.event->position().toPoint());
        const int row = index.isValid() && !index.parent().isValid() ? index.row() : -1;
        if (twice) ui::input::DoubleClickRow(ref, row, p.x(), p.y());
        else ui::input::ClickRow(ref, row, p.x(), p.y());
        return true;  // the model chose the row; the view shows it
    }
    auto alive = alive_;
    pressing_ = true;
    pressGlobal_ = m.event->globalPosition().toPoint();
    const bool passed = twice ? ui::input::DoublePress(ref, p.x(), p.y())
                              : ui::input::MouseDown(ref, p.x(), p.y(), m.button, m.state);
    if (!*alive) return true;
    pressing_ = false;
    if (passed) swallowedPresses_ &= ~m.button;
    else swallowedPresses_ |= m.button;
    if (m.button == ui::input::kLeft) {
        if (passed && !twice) clickCandidate_ = m.name;
        else clickCandidate_.reset();
        heldLabel_ = passed && !twice && m.adapter->RetargetsHeldMouse() && window_.self().Raw("RetargetsMouse").AsBool();
    }
    return !passed;
}

std::optional<bool> QtView::MouseRelease(const MouseInput& m) {
    if (!m.button) return std::nullopt;
    const ui::ControlRef ref = Ref(m.name);
    const QPoint p = m.at;
    if (m.adapter->CanvasGestures()) return !ui::input::CanvasRelease(ref, p.x(), p.y(), m.button);
    if (m.rows && m.button == ui::input::kLeft) return true;
    if (swallowedPresses_ & m.button) {
        // A swallowed press ended the gesture.
        swallowedPresses_ &= ~m.button;
        m.adapter->Unpress(m.root);
        if (m.button == ui::input::kLeft) clickCandidate_.reset();
        return true;
    }
    auto alive = alive_;
    const bool passed = ui::input::MouseUp(ref, p.x(), p.y(), m.button, m.state);
    if (!*alive) return true;
    if (!passed) {
        m.adapter->Unpress(m.root);
    } else if (m.button == ui::input::kLeft && clickCandidate_ == m.name && m.adapter->ClicksWithoutButton() &&
               m.root->rect().contains(p)) {
        clickCandidate_.reset();
        ui::input::Clicked(ref, p.x(), p.y());
        if (!*alive) return false;
    }
    if (m.button == ui::input::kLeft) clickCandidate_.reset();
    return !passed;
}

bool QtView::MouseMoved(const MouseInput& m) {
    const ui::ControlRef ref = Ref(m.name);
    if (m.adapter->CanvasGestures()) return !ui::input::CanvasMove(ref, m.at.x(), m.at.y());
    return !ui::input::MouseMove(ref, m.at.x(), m.at.y(), m.state);
}

}  // namespace vornel::qt
