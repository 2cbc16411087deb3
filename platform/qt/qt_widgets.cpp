/*
 * Implements custom Qt widgets that paint themselves from state their setters store, and the
 * picture decoding behind several of them. Picture bytes travel from PictureData::Set to the first
 * Decode, which either starts an animation owned by that PictureData or takes a still image from
 * one process-wide cache ordered by last use. The tab box matches strip and page stack by index,
 * reports the user's picks through a callback and derives its mouse mask from the controls on the
 * shown page in a queued update. The cache and its counter have no lock, so they belong on the GUI
 * thread.
 */
#include "platform/qt/qt_widgets.h"

#include <QCalendarWidget>
#include <QChildEvent>
#include <QCryptographicHash>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <list>
#include <unordered_map>

#include "platform/image/image.h"
#include "platform/qt/qt_convert.h"

namespace vornel::qt {

// --- PictureData -------------------------------------------------------------------------------

namespace {

// Decoded still pictures, shared by the widgets that show them, keyed by a SHA-256 of the
// bytes and their length (the bytes themselves are not kept: the widgets hold their own).
// Bounded: every byte the cache keeps counts against the budget (the key, the decoded
// pixels and a fixed share for the bookkeeping), and the least recently used pictures go
// first. A picture larger than the budget is decoded but not kept.
struct PictureKey {
    std::array<unsigned char, 32> digest{};  // SHA-256
    std::size_t length = 0;
    bool operator==(const PictureKey&) const = default;
};
// A SHA-256 digest is already evenly spread, so its first bytes serve as the hash as they are;
// equality still compares the whole digest and the length.
struct PictureKeyHash {
    std::size_t operator()(const PictureKey& k) const {
        std::size_t h = 0;
        std::memcpy(&h, k.digest.data(), sizeof h);
        return h ^ k.length;
    }
};
// The list holds the pictures in order of use and the map finds them by key. Both must change
// together, and `bytes` must stay the sum of the entries' costs, or the eviction loop in
// SharedImage would stop too early or too late.
struct PictureCache {
    struct Entry {
        PictureKey key;
        QImage image;
        qsizetype cost = 0;
    };
    std::list<Entry> entries;  // most recently used first
    std::unordered_map<PictureKey, std::list<Entry>::iterator, PictureKeyHash> byKey;
    qsizetype bytes = 0;
};
constexpr qsizetype kPictureCacheBudget = 96 * 1024 * 1024;
constexpr qsizetype kPictureEntryOverhead = 256;  // list node, map node, image header

PictureCache& Cache() {
    static PictureCache cache;
    return cache;
}
int& Decodes() {
    static int decodes = 0;
    return decodes;
}

PictureKey KeyOf(const Bytes& bytes) {
    PictureKey key;
    key.length = bytes.size();
    QCryptographicHash sha(QCryptographicHash::Sha256);
    sha.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const QByteArray digest = sha.result();
    std::memcpy(key.digest.data(), digest.constData(), std::min<std::size_t>(key.digest.size(), digest.size()));
    return key;
}

// Looks the bytes up by key and decodes on a miss. A null image from a failed decode is kept as
// well, at the cost of key and overhead alone, so the same bad bytes are not decoded again while
// their entry lasts.
QImage SharedImage(const Bytes& bytes) {
    PictureCache& cache = Cache();
    const PictureKey key = KeyOf(bytes);
    if (auto it = cache.byKey.find(key); it != cache.byKey.end()) {
        // Splicing relinks the list node without copying it, so the iterator stored in the map
        // stays valid.
        cache.entries.splice(cache.entries.begin(), cache.entries, it->second);
        return it->second->image;
    }
    QImage image = ImageFromBytes(bytes);
    ++Decodes();
    // With a 40-byte key, a 1024 x 768 picture at 4 bytes a pixel costs 3145728 + 40 + 256 =
    // 3146024 bytes. The budget of 100663296 holds 31 of these; the 32nd pushes out the one unused
    // for longest.
    const qsizetype cost = static_cast<qsizetype>(sizeof(PictureKey)) + image.sizeInBytes() + kPictureEntryOverhead;
    // Must come before the loop: a picture that can't fit would otherwise empty the whole cache
    // and still not fit.
    if (cost > kPictureCacheBudget) return image;
    while (!cache.entries.empty() && cache.bytes + cost > kPictureCacheBudget) {
        cache.bytes -= cache.entries.back().cost;
        // The key is read from the list entry itself, so the map entry has to go before pop_back
        // destroys it.
        cache.byKey.erase(cache.entries.back().key);
        cache.entries.pop_back();
    }
    cache.entries.push_front(PictureCache::Entry{key, image, cost});
    cache.byKey.emplace(key, cache.entries.begin());
    cache.bytes += cost;
    return image;
}

}  // namespace

PictureCacheState PictureCacheNow() {
    const PictureCache& cache = Cache();
    return {static_cast<int>(cache.entries.size()), cache.bytes, kPictureCacheBudget};
}

// Counts cache misses, failed decodes included. A picture evicted or too large to keep counts
// again the next time it is decoded; frames of animations are not counted.
int DecodedPictureCount() { return Decodes(); }

// Defined here because PictureCache is local to this source file; the constructor and destructor
// are too, since unique_ptr needs the complete type to delete it.
struct PictureCacheSetAside::Held {
    PictureCache cache;
};

// Swapping moves the list nodes along with the map, so the iterators in the map still point at
// their entries. The decode counter is not set aside. Nested objects must end in reverse order of
// creation, or the wrong cache comes back.
PictureCacheSetAside::PictureCacheSetAside() : held_(std::make_unique<Held>()) { std::swap(held_->cache, Cache()); }

PictureCacheSetAside::~PictureCacheSetAside() { std::swap(held_->cache, Cache()); }

// Stores the bytes and postpones the decoding. Setting the same bytes again keeps the decoded
// image, and an animation runs on from its present frame. Empty input, or more than INT_MAX bytes,
// leaves the picture cleared and returns false. No repaint is requested here, so the caller has to
// ask for one.
bool PictureData::Set(const Bytes& bytes) {
    if (bytes == bytes_ && !bytes.empty()) return true;
    Clear();
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
    bytes_ = bytes;
    decoded_ = false;
    return true;
}

// Const, with mutable results, so that drawing and measuring can trigger it.
void PictureData::Decode() const {
    if (decoded_) return;
    // Set before the work, so bytes that fail to decode are tried once and not at each paint.
    decoded_ = true;
    // PNG, JPEG and BMP pictures hold one image: they go to the cache without a reader
    // asking their format whether it animates.
    if (IsStillPictureFormat(bytes_)) {
        image_ = SharedImage(bytes_);
        return;
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes_.data(), static_cast<int>(bytes_.size()));
    buffer->open(QIODevice::ReadOnly);
    {
        QImageReader reader(buffer.get());
        // A file of an animated format with a single frame fails this test and goes to the shared
        // cache like any still picture.
        if (reader.supportsAnimation() && reader.imageCount() > 1) {
            // The reader may have moved the read position while counting the frames; the movie has
            // to start from the first byte.
            buffer->seek(0);
            auto movie = std::make_unique<QMovie>(buffer.get());
            if (movie->isValid()) {
                // QMovie reads from the device but doesn't own it, so the buffer is kept for as
                // long as the movie.
                buffer_ = std::move(buffer);
                movie_ = std::move(movie);
                // The QPointer turns null when the widget is destroyed, so a late frame does not
                // reach a dead owner.
                QPointer<QWidget> owner = owner_;
                QObject::connect(movie_.get(), &QMovie::frameChanged, [owner](int) {
                    if (owner) owner->update();
                });
                movie_->start();
                return;
            }
        }
    }
    image_ = SharedImage(bytes_);
}

void PictureData::Clear() {
    // The movie goes before the buffer it reads from.
    movie_.reset();
    buffer_.reset();
    image_ = QImage();
    bytes_.clear();
    // With no bytes there is nothing to decode; Set turns this back to false when it stores some.
    decoded_ = true;
}

// Asking decodes the picture, so calling this early gives up the delay that Set provides.
bool PictureData::empty() const {
    Decode();
    return image_.isNull() && !movie_;
}

QImage PictureData::current() const {
    Decode();
    return movie_ ? movie_->currentImage() : image_;
}

void PictureData::Draw(QPainter& p, const QPoint& at) const {
    Decode();
    if (movie_) p.drawPixmap(at, movie_->currentPixmap());
    else if (!image_.isNull()) p.drawImage(at, image_);
}

// --- CaptionLabel ------------------------------------------------------------------------------

std::vector<TextRun> CaptionLabel::Lines() const {
    return LayoutCaption(font(), text(), contentsRect(), alignment(), wordWrap());
}

// Replaces QLabel's painting altogether: a frame, pixmap or rich text set on the label would not
// appear. An enabled label uses the active colours even while its window is inactive.
void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    for (const TextRun& run : Lines()) p.drawText(run.origin, run.text);
}

// --- GroupFrame --------------------------------------------------------------------------------

QRect GroupFrame::FrameRect() const { return rect().adjusted(0, LinePitch(font()) / 2, 0, 0); }

QRect GroupFrame::TitleRect() const {
    if (title().isEmpty()) return QRect();
    // With a title 40 pixels wide the gap is 44 pixels, from x = 8 to 51, and the text starts at x
    // = 10. With a line pitch of 16 the frame's top line is at y = 8, halfway down the gap.
    const int width = QFontMetrics(font()).horizontalAdvance(title()) + 2 * kTitleGap;
    return QRect(kTitleIndent, 0, width, LinePitch(font()));
}

std::vector<TextRun> GroupFrame::TitleLines() const {
    const QRect gap = TitleRect();
    if (gap.isEmpty()) return {};
    return LayoutCaption(font(), title(), gap.adjusted(kTitleGap, 0, -kTitleGap, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         false);
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An etched frame: a shaded line with a light one inside it, broken where the title is.
    QRegion lines(rect());
    if (const QRect gap = TitleRect(); !gap.isEmpty()) lines -= gap;
    p.setClipRegion(lines);
    const QRect frame = FrameRect();
    const QColor window = palette().color(QPalette::Window);
    p.setPen(window.darker(150));
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's size. For a frame 100
    // pixels wide the dark lines fall at x = 0 and 98 and the light ones at 1 and 99, so nothing
    // is cut off at the widget's edge.
    p.drawRect(frame.adjusted(0, 0, -2, -2));
    p.setPen(window.lighter(125));
    p.drawRect(frame.adjusted(1, 1, -1, -1));
    // The clip leaves out the title's gap, so it must be lifted before the title is drawn there.
    p.setClipping(false);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const TextRun& run : TitleLines()) p.drawText(run.origin, run.text);
}

// --- BalloonTip --------------------------------------------------------------------------------

BalloonTip::BalloonTip()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("vornel_balloon"));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    // Markup in the text is shown as typed.
    setTextFormat(Qt::PlainText);
    // The balloon must not take the keyboard focus from the control it speaks about.
    setAttribute(Qt::WA_ShowWithoutActivating);
    timer_->setSingleShot(true);
    QObject::connect(timer_, &QTimer::timeout, this, &QWidget::hide);
}

// The text is set before adjustSize measures it, and size and place are settled before the window
// appears. Calling it again while the balloon shows restarts the full time-out; a time-out of zero
// or less becomes 1 ms.
void BalloonTip::Show(const QPoint& at, const QString& text, int timeoutMs) {
    setPalette(QToolTip::palette());
    setText(text);
    adjustSize();
    move(at);
    show();
    raise();
    timer_->start(std::max(1, timeoutMs));
}

// --- PictureWidget -----------------------------------------------------------------------------

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent), picture_(this) {}

void PictureWidget::SetBackground(std::optional<QColor> colour) {
    background_ = colour;
    update();
}

// Without a background this decodes the picture to learn its size. A 200 x 50 picture in a 100 x
// 100 widget gives 100 x 50.
QRect PictureWidget::PaintedRect() const {
    if (background_) return rect();
    const QImage image = picture_.current();
    return image.isNull() ? QRect() : QRect(QPoint(0, 0), image.size()).intersected(rect());
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_) p.fillRect(rect(), *background_);
    picture_.Draw(p, QPoint(0, 0));
}

// --- PicButton ---------------------------------------------------------------------------------

PicButton::PicButton(QWidget* parent) : QAbstractButton(parent) {
    for (auto& pic : pictures_) pic = std::make_unique<PictureData>(this);
    // Tab reaches the button, but a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

// Asks for just the pictures the present state could use, so a disabled picture isn't decoded
// until the button is disabled. Being held down comes before hovering: with normal and hover
// pictures alone, a pressed button shows the hover one. A disabled button without its own picture
// goes straight to normal.
PicButton::Slot PicButton::shown() const {
    auto has = [&](Slot s) { return !pictures_[s]->empty(); };
    if (!isEnabled()) return has(kDisabled) ? kDisabled : kNormal;
    if (isDown()) return has(kPressed) ? kPressed : has(kHover) ? kHover : kNormal;
    if (hover_) return has(kHover) ? kHover : kNormal;
    return kNormal;
}

void PicButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    pictures_[shown()]->Draw(p, QPoint(0, 0));
}

void PicButton::enterEvent(QEnterEvent* e) {
    hover_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void PicButton::leaveEvent(QEvent* e) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

// --- ShapeWidget -------------------------------------------------------------------------------

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {}

void ShapeWidget::SetShape(int shape, QColor line, std::optional<QColor> fill) {
    shape_ = shape;
    line_ = line;
    fill_ = fill;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Smoothing is for curved outlines; straight edges stay sharp without it.
    p.setRenderHint(QPainter::Antialiasing, shape_ == 2 || shape_ == 3 || shape_ == 4 || shape_ == 5);
    p.setPen(QPen(line_, 1));
    p.setBrush(fill_ ? QBrush(*fill_) : Qt::NoBrush);
    // The one-pixel pen adds a pixel to the right and bottom, so the rectangle is made one smaller
    // to keep the outline inside the widget.
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
        const int side = std::min(r.width(), r.height());
        // Changing the size keeps the top left corner, so the shape isn't centred: a 60 x 40
        // widget gives a side of 39, painted as 40 x 40 pixels at the left.
        r.setSize(QSize(side, side));
    }
    switch (shape_) {
        case 2: case 3: p.drawEllipse(r); break;
        case 4: case 5: p.drawRoundedRect(r, 8, 8); break;
        case 6: p.drawLine(0, height() / 2, width(), height() / 2); break;
        case 7: p.drawLine(width() / 2, 0, width() / 2, height()); break;
        // Takes 0 and 1, and also any number without a case of its own.
        default: p.drawRect(r); break;
    }
}

// --- TabBox ------------------------------------------------------------------------------------

QSize FormTabBar::tabSizeHint(int index) const {
    return {QTabBar::tabSizeHint(index).width(), kFormTabHeaderHeight};
}

QSize FormTabBar::minimumTabSizeHint(int index) const {
    return {QTabBar::minimumTabSizeHint(index).width(), kFormTabHeaderHeight};
}

TabBox::TabBox(QWidget* parent) : QWidget(parent), bar_(new FormTabBar(this)), stack_(new QStackedWidget(this)) {
    bar_->setDrawBase(true);
    bar_->setExpanding(false);
    stack_->setFrameShape(QFrame::NoFrame);
    // Reports the user's pick but does not turn the page: the stack moves when SetCurrent is
    // called. `updating_` silences changes made by the methods below, and a negative index means
    // that no tab is current.
    QObject::connect(bar_, &QTabBar::currentChanged, [this](int index) {
        if (updating_ || index < 0) return;
        if (chosen) chosen(index);
    });
    QObject::connect(stack_, &QStackedWidget::currentChanged, this, [this] { MouseAreaChanged(); });
    Layout();
    // Layout has just queued an update; this direct call gives the box its mask without waiting
    // for the event loop.
    UpdateMouseArea();
}

void TabBox::SetHeaders(bool headers) {
    bar_->setVisible(headers);
    Layout();
}

void TabBox::SetPages(const QStringList& names) {
    // Adding or removing tabs can change the strip's current tab, which must not be reported as a
    // pick.
    updating_ = true;
    while (stack_->count() < names.size()) {
        auto* page = new QWidget;
        page->setAutoFillBackground(false);
        page->installEventFilter(this);  // its controls come and go, move and show
        stack_->addWidget(page);
    }
    while (stack_->count() > names.size()) {
        QWidget* last = stack_->widget(stack_->count() - 1);
        stack_->removeWidget(last);
        // removeWidget takes the page out of the stack without deleting it. Deletion waits for the
        // event loop, because this call may come from a handler of a control on that very page.
        last->deleteLater();
    }
    while (bar_->count() > names.size()) bar_->removeTab(bar_->count() - 1);
    // New tabs come in without their texts, then get them: adding a tab lays out every tab
    // before it, which for texts means shaping each again, while a text set on a bar not yet
    // shown waits for the one layout of its showing.
    while (bar_->count() < names.size()) bar_->addTab(QString());
    for (int i = 0; i < names.size(); ++i)
        if (bar_->tabText(i) != names[i]) bar_->setTabText(i, names[i]);
    updating_ = false;
    Layout();
}

void TabBox::SetPageHidden(int index, bool hidden) {
    // Only a change: the strip lays its tabs out again at its next look at them, but the
    // toolkit forgets that it must when a tab is given the visibility it already has, so that
    // tabs shown before such a call stayed without a place (undrawn, unclickable).
    if (index < 0 || index >= bar_->count() || bar_->isTabVisible(index) == !hidden) return;
    // Hiding the current tab makes the strip choose another, which isn't the user's doing. The
    // page itself stays in the stack, so the indexes of the others don't shift.
    updating_ = true;
    bar_->setTabVisible(index, !hidden);
    updating_ = false;
}

// Moves stack and strip together without calling `chosen`; an index out of range changes nothing.
void TabBox::SetCurrent(int index) {
    updating_ = true;
    if (index >= 0 && index < stack_->count()) {
        stack_->setCurrentIndex(index);
        bar_->setCurrentIndex(index);
    }
    updating_ = false;
}

void TabBox::resizeEvent(QResizeEvent*) { Layout(); }

void TabBox::Layout() {
    // The forms place a tab's pages below a header of the old tab control's height; a
    // taller header would push the pages' lower controls out of them.
    const int barHeight = bar_->isVisibleTo(this) ? std::min(bar_->sizeHint().height(), kFormTabHeaderHeight) : 0;
    // In a box of 300 x 200 with a strip that asks for 24, the strip gets 21 and the pages start
    // at y = 21 with a height of 179. A box lower than its strip gives the pages height 0.
    bar_->setGeometry(0, 0, width(), barHeight);
    stack_->setGeometry(0, barHeight, width(), std::max(0, height() - barHeight));
    MouseAreaChanged();
}

// Watches the pages, for controls coming and going, and the controls directly on them, for moves
// and visibility. It returns false throughout, so the events still reach their targets.
bool TabBox::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved: {
            // A page's controls: each one's place and visibility count.
            QObject* child = static_cast<QChildEvent*>(e)->child();
            // A child may be half built or half destroyed when this event arrives, so it is used
            // as a plain QObject. The parent test admits children of a page alone; what lies
            // deeper inside a control doesn't count for the area.
            if (child->isWidgetType() && watched->parent() == stack_) {
                if (e->type() == QEvent::ChildAdded) child->installEventFilter(this);
                else child->removeEventFilter(this);
            }
            MouseAreaChanged();
            break;
        }
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // Changes on pages not shown can wait: switching to one recomputes the area through
            // the stack's currentChanged.
            if (watched->parent() && watched->parent() == stack_->currentWidget()) MouseAreaChanged();
            break;
        default:
            break;
    }
    return false;
}

QRegion TabBox::MouseArea() const {
    QRegion area;
    if (bar_->isVisibleTo(this)) area += bar_->geometry();
    if (QWidget* page = stack_->currentWidget()) {
        const QPoint at = stack_->pos() + page->pos();
        const QRect room = page->rect();
        for (QObject* o : page->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // isHidden looks at the control's own state, so the area is right even before the box
            // is on screen. Windows parented to the page are left out. With the stack at y = 21
            // and the page at its origin, a control at (10, 10) counts at (10, 31).
            if (w && !w->isWindow() && !w->isHidden()) area += (w->geometry() & room).translated(at);
        }
    }
    return area & rect();
}

void TabBox::MouseAreaChanged() {
    // Many controls arrive at once when a page is first shown: one update for all of them.
    if (areaPending_) return;
    areaPending_ = true;
    // Passing `this` as the context drops the queued call if the box is destroyed first.
    QMetaObject::invokeMethod(this, [this] { UpdateMouseArea(); }, Qt::QueuedConnection);
}

void TabBox::UpdateMouseArea() {
    // Cleared first, so that a change arriving from here on queues a new update.
    areaPending_ = false;
    const QRegion area = MouseArea();
    // An empty mask would mean the whole box; a pixel outside it takes nothing.
    const QRegion mask = area.isEmpty() ? QRegion(-1, -1, 1, 1) : area;
    if (mask != this->mask()) setMask(mask);
}

// --- Calendar of a date box ----------------------------------------------------------------------

namespace {

// Event filter that moves the calendar's pop-up each time it is shown. It is a child of the date
// box and goes with it.
class CalendarPlacer : public QObject {
public:
    explicit CalendarPlacer(QDateTimeEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Before the pop-up reaches the screen: its size is its final one by then.
        if (e->type() == QEvent::Show && watched->isWidgetType()) Place(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void Place(QWidget* popup) const {
        if (!box_) return;
        // Polishing applies the style and font, which can change the size, so it comes before
        // measuring.
        popup->ensurePolished();
        popup->adjustSize();
        const QSize size = popup->size();
        const QRect field(box_->mapToGlobal(QPoint(0, 0)), box_->size());
        QScreen* screen = QGuiApplication::screenAt(field.center());
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919 a
        // calendar 300 wide starts at 1620 at most, so a box at 1800 has it moved left. The max
        // keeps the upper limit from falling below the lower one, which std::clamp does not allow.
        const int x = std::clamp(field.left(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
        const int below = field.bottom() + 1, above = field.top() - size.height();
        int y = below;
        // With the area's bottom at 1039, a box from 900 to 923 and a calendar 200 high, the space
        // below would run to 1123, so it opens at y = 700.
        if (below + size.height() - 1 > area.bottom()) {
            // No room below: above the box where it fits there, else on the side with more room.
            if (above >= area.top() || field.top() - area.top() > area.bottom() - field.bottom()) y = above;
            // A calendar that fits on neither side is pushed back into the area; if it is taller
            // than the area, its top stays in view.
            y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
        }
        popup->move(x, y);
    }

    QPointer<QDateTimeEdit> box_;
};

}  // namespace

void KeepCalendarWhole(QDateTimeEdit* box) {
    QCalendarWidget* calendar = box->calendarWidget();  // makes the pop-up
    // There is no calendar unless the box has its calendar pop-up switched on. If the calendar
    // shares the box's window, the filter would move that whole window.
    if (!calendar || !calendar->window() || calendar->window() == box->window()) return;
    // Each call adds another filter, so one call per box is enough.
    calendar->window()->installEventFilter(new CalendarPlacer(box));
}

// --- SpinArrows --------------------------------------------------------------------------------

SpinArrows::SpinArrows(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // While a button is held, auto-repeat emits clicked again and again, and each one calls
        // `pressed`.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(up_, &QToolButton::clicked, [this] {
        if (pressed) pressed(1);
    });
    QObject::connect(down_, &QToolButton::clicked, [this] {
        if (pressed) pressed(-1);
    });
}

void SpinArrows::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 25 splits into 12 and 13.
    down_->setGeometry(0, half, width(), height() - half);
}

// --- ColorSwatch -------------------------------------------------------------------------------

ColorSwatch::ColorSwatch(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::StrongFocus); }

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Leaves two pixels of button colour between the borders: in a 40 x 20 swatch the outer lines
    // are at x = 0 and 39, the inner ones at 3 and 36.
    const QRect inner = rect().adjusted(3, 3, -4, -4);
    p.fillRect(inner, colour_);
    p.drawRect(inner);
}

// --- Canvas ------------------------------------------------------------------------------------

Canvas::Canvas(QWidget* parent) : QWidget(parent), picture_(this) {}

void Canvas::SetBackground(std::optional<QColor> colour) {
    background_ = colour;
    update();
}

// Rebuilds the sprite list in the order given, which is also the drawing order. An image is reused
// when the same id comes with equal bytes, so moving or fading a sprite decodes nothing. These
// images bypass the shared cache and its counter.
void Canvas::SetSprites(const std::vector<SpriteState>& sprites) {
    std::map<int, std::pair<Bytes, QImage>> decoded;
    sprites_.clear();
    for (const SpriteState& s : sprites) {
        SpriteImage si;
        si.id = s.id;
        si.at = QPoint(s.left, s.top);
        // Transparency 25 gives opacity 0.75; values outside 0 to 100 are clamped, so 130 gives 0.
        si.opacity = 1.0 - std::clamp(s.transparency, 0, 100) / 100.0;
        si.visible = s.visible;
        const Bytes& bytes = s.picture ? *s.picture : Bytes();
        auto it = decoded_.find(s.id);
        if (it != decoded_.end() && it->second.first == bytes) {
            si.image = it->second.second;
            decoded[s.id] = std::move(it->second);
        } else {
            si.image = ImageFromBytes(bytes);
            decoded[s.id] = {bytes, si.image};
        }
        sprites_.push_back(std::move(si));
    }
    // Just the ids in this call were carried over, so images of sprites that are gone are released
    // here.
    decoded_ = std::move(decoded);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_) p.fillRect(rect(), *background_);
    picture_.Draw(p, QPoint(0, 0));
    for (const SpriteImage& s : sprites_) {
        if (!s.visible || s.image.isNull() || s.opacity <= 0) continue;
        p.setOpacity(s.opacity);
        p.drawImage(s.at, s.image);
    }
    p.setOpacity(1.0);
}

}  // namespace vornel::qt
