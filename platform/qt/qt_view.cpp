// The widgets of the control kinds:
//   EditBox       QLineEdit (QPlainTextEdit when multi-line; password echo, read-only)
//   Label         QLabel (its back colour filled), TransLabel: without background,
//   HyperLinker   QLabel, underlined, with a hand cursor
//   GroupBox      GroupFrame          Button, SuperBtn  QPushButton
//   PicBtn        PicButton (four pictures)   PicBox, DrawPanel  PictureWidget
//   ShapeBox      ShapeWidget         ComboBox  QComboBox (a drop-down list)
//   CheckBox      QCheckBox           RadioBox  QRadioButton (the model keeps them exclusive)
//   ColorPicker   ColorSwatch, a click opens QColorDialog
//   DatePicker    QDateEdit with a calendar pop-up
//   Spin          SpinArrows          HScrollBar, VScrollBar  QScrollBar
//   Tab, PageControl  TabBox (a stack of pages, a tab strip unless headerless)
//   ListView      QTreeWidget in report style      ProcessBar  QProgressBar
//   HtmlViewer    a host for the browser engine's QWebEngineView (qt_web.cpp)
//   CartoonBox    Canvas (background picture and sprites)
// Timers, common dialogs, balloon tips and menus have no widget of their own.
#include "platform/qt/qt_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>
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

// Kinds whose widget is no button but that report a click all the same.
bool ClicksWithoutButton(Kind k) {
    switch (k) {
        case Kind::Window: case Kind::Label: case Kind::TransLabel: case Kind::HyperLinker:
        case Kind::PicBox: case Kind::ShapeBox: case Kind::GroupBox: case Kind::DrawPanel:
        case Kind::ProcessBar:
            return true;
        default:
            return false;
    }
}

std::optional<QColor> ColourProperty(const Control& c, std::string_view prop) {
    const ui::Value* v = c.Find(prop);
    if (!v || v->IsEmpty()) return std::nullopt;
    return ColorFromBgr(v->AsInt());
}

QString CaptionText(const Text& caption) { return WidgetTextOf(caption, true); }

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
        QWidget* w = Make(*c);
        if (!w) continue;
        widgets_[c->name()] = w;
        roots_[w] = c->name();
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->setMouseTracking(true);
        Connect(*c, w);
    }
    // Pages first, then containers, then the stacking of the form: a later control lies
    // above an earlier one.
    for (Control* c : controls)
        if (HasPages(c->kind()))
            if (QWidget* w = Widget(c->name())) ApplyContent(*c, w);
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
            if (QWidget* w = Widget(c->name())) StyleWidget(*c, w, style.get());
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
    for (auto& [name, w] : widgets_) {
        Control* c = Model(name);
        if (w && c) StyleWidget(*c, w, style.get());
    }
}

void QtView::StyleWidget(Control& c, QWidget* w, const WindowStyle* style) {
    if (c.Find("Font") || c.Find("FontSize") || c.kind() == Kind::HyperLinker) {
        ApplyFont(c, w);  // the form's font, on top of the window's new one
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

QWidget* QtView::Widget(const std::string& name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second.data();
}

QWidget* QtView::BrowserHost(const std::string& name) {
    const Control* c = window_.Find(name);
    if (!c || c->kind() != Kind::HtmlViewer) return nullptr;
    return MadeWidget(name);
}

QWidget* QtView::Make(Control& c) {
    QWidget* parent = top_;
    switch (c.kind()) {
        case Kind::EditBox: {
            if (c.Raw("MultiLine").AsBool()) {
                auto* e = new QPlainTextEdit(parent);
                e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                e->setTabChangesFocus(false);
                return e;
            }
            auto* e = new QLineEdit(parent);
            // The widget's own limit (32,767 characters) would cut long pastes without a
            // word; the runtime applies the form's MaxLength itself.
            e->setMaxLength(std::numeric_limits<int>::max());
            return e;
        }
        case Kind::Label: case Kind::TransLabel: case Kind::HyperLinker: {
            auto* l = new CaptionLabel(parent);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (c.kind() == Kind::HyperLinker) {
                l->setCursor(Qt::PointingHandCursor);
                QFont f = l->font();
                f.setUnderline(true);
                l->setFont(f);
            }
            return l;
        }
        case Kind::GroupBox: return new GroupFrame(parent);
        case Kind::Button: case Kind::SuperBtn: {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(false);
            return b;
        }
        case Kind::PicBtn: return new PicButton(parent);
        case Kind::PicBox: case Kind::DrawPanel: return new PictureWidget(parent);
        case Kind::ShapeBox: return new ShapeWidget(parent);
        case Kind::ComboBox: {
            auto* b = new QComboBox(parent);
            b->setEditable(false);
            return b;
        }
        case Kind::CheckBox: return new QCheckBox(parent);
        case Kind::RadioBox: {
            auto* r = new QRadioButton(parent);
            r->setAutoExclusive(false);
            return r;
        }
        case Kind::ColorPicker: return new ColorSwatch(parent);
        case Kind::DatePicker: {
            auto* d = new QDateEdit(parent);
            d->setCalendarPopup(true);
            d->setDisplayFormat(d->locale().dateFormat(QLocale::ShortFormat));  // "2026/12/28" in zh_CN
            return d;
        }
        case Kind::Spin: return new SpinArrows(parent);
        case Kind::Tab: case Kind::PageControl: return new TabBox(parent);
        case Kind::HScrollBar: return new QScrollBar(Qt::Horizontal, parent);
        case Kind::VScrollBar: return new QScrollBar(Qt::Vertical, parent);
        case Kind::ListView: {
            auto* t = new QTreeWidget(parent);
            t->setRootIsDecorated(false);
            t->setItemsExpandable(false);
            t->setUniformRowHeights(true);
            t->setSelectionMode(QAbstractItemView::SingleSelection);
            t->setSelectionBehavior(QAbstractItemView::SelectRows);
            t->setAllColumnsShowFocus(true);
            t->header()->setStretchLastSection(false);
            t->viewport()->setMouseTracking(true);
            return t;
        }
        case Kind::ProcessBar: {
            auto* p = new QProgressBar(parent);
            p->setTextVisible(false);
            return p;
        }
        case Kind::HtmlViewer: {
            auto* host = new QWidget(parent);
            auto* layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            return host;
        }
        case Kind::CartoonBox: return new Canvas(parent);
        default: return nullptr;
    }
}

QWidget* QtView::ContainerOf(const Control& c) const {
    if (c.parent.empty()) return top_;
    QWidget* p = Widget(c.parent);
    if (!p) return top_;
    if (auto* tab = dynamic_cast<TabBox*>(p)) {
        QWidget* page = tab->page(c.page >= 0 ? c.page : 0);
        return page ? page : p;
    }
    return p;
}

void QtView::Connect(Control& c, QWidget* w) {
    const std::string name = c.name();
    QObject* ctx = context_.get();
    if (auto* e = dynamic_cast<QLineEdit*>(w)) {
        QObject::connect(e, &QLineEdit::textEdited, ctx, [this, name](const QString&) { UserEdited(name); });
        QObject::connect(e, &QLineEdit::cursorPositionChanged, ctx, [this, name](int, int) { UserCaret(name); });
        QObject::connect(e, &QLineEdit::selectionChanged, ctx, [this, name] { UserCaret(name); });
    } else if (auto* e = dynamic_cast<QPlainTextEdit*>(w)) {
        QObject::connect(e, &QPlainTextEdit::textChanged, ctx, [this, name] {
            if (!updating_) UserEdited(name);
        });
        QObject::connect(e, &QPlainTextEdit::cursorPositionChanged, ctx, [this, name] { UserCaret(name); });
        QObject::connect(e, &QPlainTextEdit::selectionChanged, ctx, [this, name] { UserCaret(name); });
    } else if (auto* s = dynamic_cast<ColorSwatch*>(w)) {
        QObject::connect(s, &QAbstractButton::clicked, ctx, [this, name] { UserPickColour(name); });
    } else if (auto* b = dynamic_cast<QAbstractButton*>(w)) {
        QObject::connect(b, &QAbstractButton::clicked, ctx, [this, name] { UserClicked(name); });
    } else if (auto* combo = dynamic_cast<QComboBox*>(w)) {
        QObject::connect(combo, &QComboBox::activated, ctx, [this, name](int index) {
            auto alive = alive_;
            QtBackend& backend = backend_;
            ui::input::ChooseItem(Ref(name), index);
            backend.Poke();
            if (*alive) Resync(name);
        });
    } else if (auto* d = dynamic_cast<QDateEdit*>(w)) {
        QObject::connect(d, &QDateEdit::dateChanged, ctx, [this, name](QDate date) {
            if (updating_) return;
            auto alive = alive_;
            QtBackend& backend = backend_;
            ui::input::PickDate(Ref(name), TextFromDate(date));
            backend.Poke();
            if (*alive) Resync(name);
        });
    } else if (auto* spin = dynamic_cast<SpinArrows*>(w)) {
        auto alive = alive_;
        spin->pressed = [this, name, alive](int direction) {
            if (!*alive) return;
            QtBackend& backend = backend_;
            ui::input::PressSpin(Ref(name), direction);
            backend.Poke();
        };
    } else if (auto* bar = dynamic_cast<QScrollBar*>(w)) {
        QObject::connect(bar, &QScrollBar::valueChanged, ctx, [this, name](int value) {
            if (updating_) return;
            auto alive = alive_;
            QtBackend& backend = backend_;
            ui::input::Scroll(Ref(name), value);
            backend.Poke();
            if (*alive) Resync(name);
        });
    } else if (auto* tab = dynamic_cast<TabBox*>(w)) {
        auto alive = alive_;
        tab->chosen = [this, name, alive](int index) {
            if (!*alive || updating_) return;
            QtBackend& backend = backend_;
            ui::input::ChoosePage(Ref(name), index);
            backend.Poke();
            if (*alive) Resync(name);
        };
    } else if (auto* tree = dynamic_cast<QTreeWidget*>(w)) {
        // Rows chosen with the keyboard; clicks go through the input filter.
        QObject::connect(tree, &QTreeWidget::currentItemChanged, ctx, [this, name, tree](QTreeWidgetItem* item) {
            if (updating_) return;
            Control* m = Model(name);
            ui::Runtime* rt = ui::Runtime::Current();
            if (m && rt) rt->Write(*m, "CurrentItem", item ? tree->indexOfTopLevelItem(item) : -1);
        });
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
    QWidget* w = Widget(c.name());
    if (!w) return;
    Updating u(updating_);
    ApplyContent(c, w);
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
        ApplyFont(self, top_);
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

namespace {
// A range whose maximum lies below its minimum, stored as it was computed.
bool InvertedRange(const Control& c) { return c.Raw("Maximum").AsInt() < c.Raw("Minimum").AsInt(); }
}  // namespace

void QtView::ApplyControl(Control& c, std::string_view prop) {
    QWidget* w = Widget(c.name());
    if (!w) return;
    const Kind k = c.kind();
    if (prop == "Left" || prop == "Top" || prop == "Width" || prop == "Height") {
        w->setGeometry(static_cast<int>(c.Raw("Left").AsInt()), static_cast<int>(c.Raw("Top").AsInt()),
                       std::max<int>(0, static_cast<int>(c.Raw("Width").AsInt())),
                       std::max<int>(0, static_cast<int>(c.Raw("Height").AsInt())));
        if (auto* l = dynamic_cast<QLabel*>(w)) l->setWordWrap(l->height() >= 2 * LinePitch(l->font()));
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
        // A scroll bar whose maximum lies below its minimum (a picture smaller than its view)
        // has nothing to scroll and stays disabled.
        w->setEnabled(c.Raw("Enabled").AsBool() && !(dynamic_cast<QScrollBar*>(w) && InvertedRange(c)));
    } else if (prop == "ToolTip") {
        w->setToolTip(ToQString(c.Raw("ToolTip").AsText()));
    } else if (prop == "Font" || prop == "FontSize") {
        ApplyFont(c, w);
    } else if (prop == "TextColor" || prop == "BackColor" || prop == "LineColor" || prop == "FillColor" ||
               prop == "Shape") {
        ApplyColours(c, w);
    } else if (prop == "Text" || prop == "Caption" || prop == "Date") {
        ApplyText(c, w);
    } else if (prop == "SelectionStart" || prop == "SelectionLength") {
        ApplySelection(c, w);
    } else if (prop == "Picture" || prop == "NormalPicture" || prop == "HoverPicture" || prop == "PressedPicture" ||
               prop == "DisabledPicture") {
        ApplyPictures(c, w);
    } else if (prop == "ReadOnly" || prop == "Password") {
        const bool readOnly = c.Raw("ReadOnly").AsBool();
        if (auto* e = dynamic_cast<QLineEdit*>(w)) {
            e->setReadOnly(readOnly);
            e->setEchoMode(c.Raw("Password").AsBool() ? QLineEdit::Password : QLineEdit::Normal);
        } else if (auto* e = dynamic_cast<QPlainTextEdit*>(w)) {
            e->setReadOnly(readOnly);
        }
    } else if (prop == "Checked") {
        if (auto* b = dynamic_cast<QAbstractButton*>(w); b && (k == Kind::CheckBox || k == Kind::RadioBox)) {
            QSignalBlocker block(b);
            b->setChecked(c.Raw("Checked").AsBool());
        }
    } else if (prop == "Minimum" || prop == "Maximum" || prop == "Position") {
        const int lo = static_cast<int>(c.Raw("Minimum").AsInt()), hi = static_cast<int>(c.Raw("Maximum").AsInt());
        const int pos = static_cast<int>(c.Raw("Position").AsInt());
        if (auto* bar = dynamic_cast<QScrollBar*>(w)) {
            bar->setRange(lo, std::max(lo, hi));
            bar->setValue(pos);
            bar->setEnabled(c.Raw("Enabled").AsBool() && !InvertedRange(c));
        } else if (auto* p = dynamic_cast<QProgressBar*>(w)) {
            p->setRange(lo, std::max(lo, hi));
            p->setValue(std::clamp(pos, lo, std::max(lo, hi)));
        }
    } else if (prop == "Color") {
        if (auto* s = dynamic_cast<ColorSwatch*>(w)) s->SetColor(ColorFromBgr(c.Raw("Color").AsInt()));
    } else if (prop == "Items" || prop == "CurrentItem" || prop == "Pages" || prop == "CurrentPage" ||
               prop == "Headers") {
        ApplyContent(c, w);
    } else if (prop == "RedrawLocked") {
        w->setUpdatesEnabled(!c.Raw("RedrawLocked").AsBool());
    }
}

void QtView::ApplyFont(Control& c, QWidget* w) {
    const Text family = c.Raw("Font").AsText();
    const std::int64_t size = c.Raw("FontSize").AsInt();
    QFont f = w->parentWidget() ? w->parentWidget()->font() : QApplication::font();
    if (!family.empty()) f.setFamily(ToQString(family));
    if (size > 0 && size < 400) f.setPixelSize(PixelsOfPoints(static_cast<int>(size)));
    if (c.kind() == Kind::HyperLinker) f.setUnderline(true);
    if (c.Find("Font") || c.Find("FontSize") || c.kind() == Kind::HyperLinker) w->setFont(f);
}

void QtView::ApplyColours(Control& c, QWidget* w) {
    const std::optional<QColor> text = ColourProperty(c, "TextColor");
    const std::optional<QColor> back = ColourProperty(c, "BackColor");
    if (auto* shape = dynamic_cast<ShapeWidget*>(w)) {
        shape->SetShape(static_cast<int>(c.Raw("Shape").AsInt()), ColorFromBgr(c.Raw("LineColor").AsInt()),
                        ColourProperty(c, "FillColor"));
        return;
    }
    if (auto* p = dynamic_cast<PictureWidget*>(w)) p->SetBackground(back);
    if (auto* canvas = dynamic_cast<Canvas*>(w)) canvas->SetBackground(back);
    QPalette pal = w->palette();
    if (text) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(role, *text);
    } else if (c.kind() == Kind::HyperLinker) {
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    }
    if (back && c.kind() != Kind::TransLabel) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, *back);
        if (dynamic_cast<QLabel*>(w)) w->setAutoFillBackground(true);
    }
    if (text || back || c.kind() == Kind::HyperLinker) w->setPalette(pal);
}

void QtView::ApplyText(Control& c, QWidget* w) {
    const Kind k = c.kind();
    if (k == Kind::EditBox) {
        const Text text = c.Raw("Text").AsText();
        // A text the program writes shows from its start (an address shows its scheme and
        // host, not its tail), as the platform's edit box does; a selection the program
        // made is shown as it is.
        const bool selected = c.Raw("SelectionLength").AsInt() > 0;
        if (auto* e = dynamic_cast<QLineEdit*>(w)) {
            const QString shown = WidgetTextOf(text, false);
            if (e->text() != shown) e->setText(shown);
            if (!selected) e->setCursorPosition(0);
        } else if (auto* e = dynamic_cast<QPlainTextEdit*>(w)) {
            const QString shown = WidgetTextOf(text, true);
            if (e->toPlainText() != shown) e->setPlainText(shown);
            if (!selected) e->moveCursor(QTextCursor::Start);
        }
        if (selected) ApplySelection(c, w);
        return;
    }
    if (k == Kind::DatePicker) {
        if (auto* d = dynamic_cast<QDateEdit*>(w)) {
            QDate date = DateFromText(c.Raw("Date").AsText());
            d->setDate(date.isValid() ? date : QDate::currentDate());
        }
        return;
    }
    const QString caption = CaptionText(c.Raw("Caption").AsText());
    if (auto* l = dynamic_cast<QLabel*>(w)) l->setText(caption);
    else if (auto* g = dynamic_cast<QGroupBox*>(w)) g->setTitle(caption);
    else if (auto* b = dynamic_cast<QAbstractButton*>(w); b && !dynamic_cast<PicButton*>(w) && !dynamic_cast<ColorSwatch*>(w))
        b->setText(caption);
}

void QtView::ApplySelection(Control& c, QWidget* w) {
    const Text text = c.Raw("Text").AsText();
    const int start = static_cast<int>(c.Raw("SelectionStart").AsInt());
    const int length = static_cast<int>(c.Raw("SelectionLength").AsInt());
    if (auto* e = dynamic_cast<QLineEdit*>(w)) {
        const QString shown = e->text();
        const int from = PositionOfByte(shown, start, false);
        const int to = PositionOfByte(shown, start + std::max(0, length), false);
        if (to > from) e->setSelection(from, to - from);
        else e->setCursorPosition(from);
    } else if (auto* e = dynamic_cast<QPlainTextEdit*>(w)) {
        const QString shown = e->toPlainText();
        QTextCursor cursor = e->textCursor();
        cursor.setPosition(PositionOfByte(shown, start, true));
        cursor.setPosition(PositionOfByte(shown, start + std::max(0, length), true), QTextCursor::KeepAnchor);
        e->setTextCursor(cursor);
    }
}

void QtView::ApplyPictures(Control& c, QWidget* w) {
    if (auto* b = dynamic_cast<PicButton*>(w)) {
        b->picture(PicButton::kNormal).Set(c.Raw("NormalPicture").AsBytes());
        b->picture(PicButton::kHover).Set(c.Raw("HoverPicture").AsBytes());
        b->picture(PicButton::kPressed).Set(c.Raw("PressedPicture").AsBytes());
        b->picture(PicButton::kDisabled).Set(c.Raw("DisabledPicture").AsBytes());
        b->update();
    } else if (auto* p = dynamic_cast<PictureWidget*>(w)) {
        p->picture().Set(c.Raw("Picture").AsBytes());
        p->update();
    } else if (auto* canvas = dynamic_cast<Canvas*>(w)) {
        canvas->picture().Set(c.Raw("Picture").AsBytes());
        canvas->update();
    }
}

void QtView::ApplyContent(Control& c, QWidget* w) {
    if (auto* combo = dynamic_cast<QComboBox*>(w)) {
        QSignalBlocker block(combo);
        QStringList items;
        for (const Text& t : c.Raw("Items").AsList()) items << ToQString(t);
        QStringList current;
        for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
        if (current != items) {
            combo->clear();
            combo->addItems(items);
        }
        combo->setCurrentIndex(static_cast<int>(c.Raw("CurrentItem").AsInt()));
    } else if (auto* tab = dynamic_cast<TabBox*>(w)) {
        QStringList pages;
        for (const Text& t : c.Raw("Pages").AsList()) pages << ToQString(t);
        tab->SetHeaders(c.Raw("Headers").AsBool());
        if (tab->count() != pages.size()) {
            tab->SetPages(pages);
            // Controls on pages made only now.
            for (auto& other : window_.controls())
                if (other->parent == c.name())
                    if (QWidget* ow = Widget(other->name()); ow && ContainerOf(*other) != ow->parentWidget()) {
                        ow->setParent(ContainerOf(*other));
                        ow->setVisible(other->Raw("Visible").AsBool());
                    }
        } else {
            tab->SetPages(pages);
        }
        for (int i = 0; i < tab->count(); ++i)
            tab->SetPageHidden(i, i < static_cast<int>(c.hiddenPages.size()) && c.hiddenPages[i]);
        const int current = static_cast<int>(c.Raw("CurrentPage").AsInt());
        ShowPage(c.name(), current);  // its controls, when the page shows for the first time
        tab->SetCurrent(current);
    } else if (auto* tree = dynamic_cast<QTreeWidget*>(w)) {
        QSignalBlocker block(tree);
        int columns = static_cast<int>(c.columns.size());
        for (auto& row : c.rows) columns = std::max(columns, static_cast<int>(row.size()));
        tree->setColumnCount(std::max(1, columns));
        QStringList headers;
        for (int i = 0; i < columns; ++i)
            headers << (i < static_cast<int>(c.columns.size()) ? ToQString(c.columns[i].caption) : QString());
        tree->setHeaderLabels(headers);
        for (int i = 0; i < static_cast<int>(c.columns.size()); ++i)
            if (c.columns[i].width > 0) tree->setColumnWidth(i, c.columns[i].width);
        tree->clear();
        QList<QTreeWidgetItem*> items;
        for (auto& row : c.rows) {
            QStringList cells;
            for (auto& cell : row) cells << ToQString(cell);
            items << new QTreeWidgetItem(cells);
        }
        tree->addTopLevelItems(items);
        const int current = static_cast<int>(c.Raw("CurrentItem").AsInt());
        if (current >= 0 && current < tree->topLevelItemCount()) {
            tree->setCurrentItem(tree->topLevelItem(current));
        } else {
            tree->setCurrentItem(nullptr);
            tree->clearSelection();
        }
    } else if (auto* canvas = dynamic_cast<Canvas*>(w)) {
        std::vector<Canvas::SpriteState> sprites;
        for (const ui::Sprite& s : c.sprites)
            sprites.push_back({s.id, s.left, s.top, s.transparency, s.visible, &s.picture});
        canvas->SetSprites(sprites);
    }
}

void QtView::Resync(const std::string& name) {
    Control* c = Model(name);
    QWidget* w = Widget(name);
    if (!c || !w) return;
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

void QtView::EnsureVisible(Control& list, int row) {
    auto* tree = dynamic_cast<QTreeWidget*>(Widget(list.name()));
    if (tree && row >= 0 && row < tree->topLevelItemCount()) tree->scrollToItem(tree->topLevelItem(row));
}

// The list's client area is the tree widget's own (header included), as the events of its
// rows carry it; the rows sit in its viewport below the header.
std::optional<ui::ListHit> QtView::HitTestList(Control& list, int x, int y) {
    auto* tree = dynamic_cast<QTreeWidget*>(Widget(list.name()));
    if (!tree) return std::nullopt;
    const QPoint p = tree->viewport()->mapFrom(tree, QPoint(x, y));
    if (!tree->viewport()->rect().contains(p)) return ui::ListHit{};
    const QModelIndex index = tree->indexAt(p);
    if (!index.isValid() || index.parent().isValid()) return ui::ListHit{};
    return ui::ListHit{index.row(), index.column()};
}

std::optional<ui::Point> QtView::ListItemPosition(Control& list, int row) {
    auto* tree = dynamic_cast<QTreeWidget*>(Widget(list.name()));
    if (!tree || row < 0 || row >= tree->topLevelItemCount()) return std::nullopt;
    const QRect r = tree->visualItemRect(tree->topLevelItem(row));
    const QPoint at = tree->viewport()->mapTo(tree, r.topLeft());
    return ui::Point{at.x(), at.y()};
}

void QtView::StartInteractiveMove(Control& c, int hit) {
    if (!top_ || !ui::IsInteractiveMoveCode(hit)) return;
    const bool self = c.kind() == Kind::Window;
    if (self && hit == 2 && top_->windowHandle() && top_->windowHandle()->startSystemMove()) return;
    // The window system cannot move it: follow the mouse ourselves while the button is held.
    if (!pressing_ && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
    Drag d;
    d.control = self ? std::string() : c.name();
    d.hit = hit;
    d.anchor = pressing_ ? pressGlobal_ : QCursor::pos();
    d.start = QRect(static_cast<int>(c.Raw("Left").AsInt()), static_cast<int>(c.Raw("Top").AsInt()),
                    static_cast<int>(c.Raw("Width").AsInt()), static_cast<int>(c.Raw("Height").AsInt()));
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
    if (e->type() == QEvent::MouseButtonRelease) {
        drag_.reset();
        if (top_) top_->releaseMouse();
        return true;
    }
    if (e->type() != QEvent::MouseMove) return true;
    const Drag d = *drag_;
    const QPoint delta = me->globalPosition().toPoint() - d.anchor;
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

// --- Widgets to model --------------------------------------------------------------------------

void QtView::UserEdited(const std::string& name) {
    Control* c = Model(name);
    QWidget* w = Widget(name);
    if (!c || !w || updating_) return;
    Text text;
    int caret = 0;
    if (auto* e = dynamic_cast<QLineEdit*>(w)) {
        text = ProgramTextOf(e->text(), false);
        caret = ByteOffsetOf(e->text(), e->cursorPosition(), false);
    } else if (auto* e = dynamic_cast<QPlainTextEdit*>(w)) {
        const QString shown = e->toPlainText();
        text = ProgramTextOf(shown, true);
        caret = ByteOffsetOf(shown, e->textCursor().position(), true);
    } else {
        return;
    }
    auto alive = alive_;
    QtBackend& backend = backend_;
    const bool accepted = ui::input::Edited(Ref(name), text, caret);
    backend.Poke();
    if (*alive && !accepted) Resync(name);
}

void QtView::UserCaret(const std::string& name) {
    QWidget* w = Widget(name);
    if (!w || updating_) return;
    int start = 0, length = 0;
    if (auto* e = dynamic_cast<QLineEdit*>(w)) {
        const QString shown = e->text();
        if (e->hasSelectedText()) {
            start = ByteOffsetOf(shown, e->selectionStart(), false);
            length = ByteOffsetOf(shown, e->selectionEnd(), false) - start;
        } else {
            start = ByteOffsetOf(shown, e->cursorPosition(), false);
        }
    } else if (auto* e = dynamic_cast<QPlainTextEdit*>(w)) {
        const QString shown = e->toPlainText();
        const QTextCursor cursor = e->textCursor();
        start = ByteOffsetOf(shown, cursor.selectionStart(), true);
        length = ByteOffsetOf(shown, cursor.selectionEnd(), true) - start;
    } else {
        return;
    }
    ui::input::MoveCaret(Ref(name), start, length);
}

void QtView::UserClicked(const std::string& name) {
    auto alive = alive_;
    QtBackend& backend = backend_;
    ui::input::Clicked(Ref(name));
    backend.Poke();
    if (*alive) Resync(name);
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
    const int result = backend.RunNative([&] { return dialog->exec(); });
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
    if (type == QEvent::FocusIn) {
        QWidget* root = nullptr;
        const std::string name = ControlOf(receiver, &root);
        if (!name.empty() && !updating_) {
            QtBackend& backend = backend_;
            ui::input::Focus(Ref(name));
            backend.Poke();
        }
        return false;
    }
    const bool mouse = IsMouse(type);
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if (!mouse && !key) return false;
    if (IsDuplicate(receiver, e)) return false;
    QWidget* root = nullptr;
    const std::string name = ControlOf(receiver, &root);
    Control* c = Model(name);
    if (!c) return false;
    const ui::ControlRef ref = Ref(name);
    auto alive = alive_;
    QtBackend& backend = backend_;
    bool eat = false;

    if (key) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const int vk = VirtualKeyOf(ke->key(), ke->modifiers() & Qt::KeypadModifier);
        if (vk == 0) return false;
        const int state = KeyStateOf(ke->modifiers());
        if (type == QEvent::KeyPress) eat = !ui::input::KeyDown(ref, vk, state);
        else if (!ke->isAutoRepeat()) eat = !ui::input::KeyUp(ref, vk, state);
        backend.Poke();
        return eat;
    }

    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint p = receiver->mapTo(root, me->position().toPoint());
    const int state = KeyStateOf(me->modifiers());
    const int button = ButtonOf(me);
    auto* tree = dynamic_cast<QTreeWidget*>(root);
    const bool onRows = tree && receiver == tree->viewport();
    auto rowAt = [&] {
        const QModelIndex index = tree->indexAt(me->position().toPoint());
        return index.isValid() && !index.parent().isValid() ? index.row() : -1;
    };

    // Qt keeps the mouse for the label pressed; a window that asks for it has the moves and the
    // release reach the control under the pointer instead (a canvas takes them as its own
    // gesture, with no sprite pressed).
    const bool leftRelease = type == QEvent::MouseButtonRelease && button == ui::input::kLeft;
    if (heldLabel_ && (type == QEvent::MouseMove || leftRelease)) {
        if (leftRelease) heldLabel_ = false;
        const QPoint global = me->globalPosition().toPoint();
        QWidget* under = QApplication::widgetAt(global);
        QWidget* targetRoot = nullptr;
        const std::string target = under ? ControlOf(under, &targetRoot) : std::string();
        Control* tc = target.empty() ? nullptr : Model(target);
        if (tc && target != name) {
            const QPoint tp = targetRoot->mapFromGlobal(global);
            const ui::ControlRef tref = Ref(target);
            if (tc->kind() == Kind::CartoonBox) {
                if (leftRelease) ui::input::CanvasRelease(tref, tp.x(), tp.y());
                else ui::input::CanvasMove(tref, tp.x(), tp.y());
            } else if (leftRelease) {
                ui::input::MouseUp(tref, tp.x(), tp.y(), ui::input::kLeft, state);
            } else {
                ui::input::MouseMove(tref, tp.x(), tp.y(), state);
            }
            if (leftRelease) clickCandidate_.reset();
            backend.Poke();
            return true;
        }
    }

    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (!button) return false;
            const bool twice = type == QEvent::MouseButtonDblClick && button == ui::input::kLeft;
            if (c->kind() == Kind::CartoonBox) {
                eat = !ui::input::CanvasPress(ref, p.x(), p.y(), button);
            } else if (onRows && button == ui::input::kLeft) {
                if (twice) ui::input::DoubleClickRow(ref, rowAt(), p.x(), p.y());
                else ui::input::ClickRow(ref, rowAt(), p.x(), p.y());
                eat = true;  // the model chose the row; the view shows it
            } else {
                pressing_ = true;
                pressGlobal_ = me->globalPosition().toPoint();
                const bool passed = twice ? ui::input::DoublePress(ref, p.x(), p.y())
                                          : ui::input::MouseDown(ref, p.x(), p.y(), button, state);
                if (!*alive) {
                    backend.Poke();
                    return true;
                }
                pressing_ = false;
                eat = !passed;
                if (passed) swallowedPresses_ &= ~button;
                else swallowedPresses_ |= button;
                if (button == ui::input::kLeft) {
                    if (passed && !twice) clickCandidate_ = name;
                    else clickCandidate_.reset();
                    heldLabel_ = passed && !twice &&
                                 (c->kind() == Kind::Label || c->kind() == Kind::TransLabel) &&
                                 window_.self().Raw("RetargetsMouse").AsBool();
                }
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            if (!button) return false;
            if (c->kind() == Kind::CartoonBox) {
                eat = !ui::input::CanvasRelease(ref, p.x(), p.y(), button);
            } else if (onRows && button == ui::input::kLeft) {
                eat = true;
            } else if (swallowedPresses_ & button) {
                // A swallowed press ended the gesture.
                swallowedPresses_ &= ~button;
                if (auto* b = dynamic_cast<QAbstractButton*>(root)) b->setDown(false);
                if (button == ui::input::kLeft) clickCandidate_.reset();
                eat = true;
            } else {
                const bool passed = ui::input::MouseUp(ref, p.x(), p.y(), button, state);
                if (!*alive) {
                    backend.Poke();
                    return true;
                }
                eat = !passed;
                if (!passed) {
                    if (auto* b = dynamic_cast<QAbstractButton*>(root)) b->setDown(false);
                } else if (button == ui::input::kLeft && clickCandidate_ == name && ClicksWithoutButton(c->kind()) &&
                           root->rect().contains(p)) {
                    clickCandidate_.reset();
                    ui::input::Clicked(ref, p.x(), p.y());
                    if (!*alive) {
                        backend.Poke();
                        return false;
                    }
                }
                if (button == ui::input::kLeft) clickCandidate_.reset();
            }
            break;
        }
        case QEvent::MouseMove:
            if (c->kind() == Kind::CartoonBox) eat = !ui::input::CanvasMove(ref, p.x(), p.y());
            else eat = !ui::input::MouseMove(ref, p.x(), p.y(), state);
            break;
        default:
            return false;
    }
    backend.Poke();
    return eat;
}

}  // namespace vornel::qt
