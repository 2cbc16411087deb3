// The widgets Qt lacks for the runtime's control kinds: picture surfaces (still or animated),
// the four-picture button, shapes, the tab box with or without headers, spin arrows, the
// colour swatch and the sprite canvas.
#pragma once

#include <QAbstractButton>
#include <QBuffer>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/qt_text.h"
#include "platform/text/text.h"

namespace vornel::qt {

// A picture from file bytes: a still image, or the frames of an animated GIF. Draws at its
// natural size; repaints `owner` when an animation moves on. The bytes are decoded when the
// picture is first needed (drawn, measured or asked whether it is empty), so a widget that
// never shows (a button on a page nobody opens) never decodes its picture; still images are
// decoded once per distinct picture and shared by every widget that shows the same bytes.
class PictureData {
public:
    explicit PictureData(QWidget* owner) : owner_(owner) {}
    // Takes the bytes; false when there are none (whether they are a picture shows when
    // they are decoded: bytes that are no picture draw nothing and count as empty).
    bool Set(const Bytes& bytes);
    void Clear();
    bool empty() const;
    const Bytes& bytes() const { return bytes_; }
    QImage current() const;
    void Draw(QPainter& p, const QPoint& at) const;
    bool decoded() const { return decoded_; }

private:
    void Decode() const;

    QWidget* owner_;
    Bytes bytes_;
    mutable bool decoded_ = true;
    mutable QImage image_;
    mutable std::unique_ptr<QBuffer> buffer_;
    mutable std::unique_ptr<QMovie> movie_;
};

// What the shared picture cache holds now: its pictures, the bytes it counts for them (keys,
// pixels, bookkeeping) and its budget.
struct PictureCacheState {
    int pictures = 0;
    qsizetype bytes = 0;
    qsizetype budget = 0;
};
PictureCacheState PictureCacheNow();
// How many still pictures PictureData has decoded in this process (a picture shared by
// several widgets counts once while the cache keeps it).
int DecodedPictureCount();
// For tests: while it lives, the shared cache starts empty; the pictures cached before are
// set aside and come back when it goes (what was cached meanwhile is dropped).
class PictureCacheSetAside {
public:
    PictureCacheSetAside();
    ~PictureCacheSetAside();
    PictureCacheSetAside(const PictureCacheSetAside&) = delete;
    PictureCacheSetAside& operator=(const PictureCacheSetAside&) = delete;

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

// Label, TransLabel, HyperLinker: a label that sets its lines at the program's line pitch
// (qt_text.h) instead of the font's own spacing, breaking them when word wrap is on.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent) : QLabel(parent) {}
    // The lines as they are drawn, in the label's coordinates.
    std::vector<TextRun> Lines() const;

protected:
    void paintEvent(QPaintEvent*) override;
};

// GroupBox: a frame whose top line runs through the middle of its title, the title standing
// on the line a little in from the left, as the forms place a group's contents. (The
// toolkit's own group box sets its frame a whole title line lower, so the controls a form
// puts near a group's top stood across the line.)
class GroupFrame : public QGroupBox {
public:
    static constexpr int kTitleIndent = 8;  // from the frame's left edge to the title's gap
    static constexpr int kTitleGap = 2;     // blank on each side of the title

    explicit GroupFrame(QWidget* parent) : QGroupBox(parent) {}
    // The frame as drawn, its lines on the rectangle's edges (group coordinates).
    QRect FrameRect() const;
    // The gap the title interrupts the top line with (empty without a title), and the
    // title's lines as they are drawn in it.
    QRect TitleRect() const;
    std::vector<TextRun> TitleLines() const;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The balloon of a Q_tip: a small window at a screen point with the text, shown until its
// time-out passes or it is clicked. Unlike a tool tip it stays through the click that opened
// it (a tool tip goes at the next press or release of any button).
class BalloonTip : public QLabel {
public:
    static constexpr int kTimeoutMs = 5000;
    BalloonTip();
    void Show(const QPoint& at, const QString& text, int timeoutMs = kTimeoutMs);

protected:
    void mousePressEvent(QMouseEvent*) override { hide(); }

private:
    QTimer* timer_;
};

// PicBox, DrawPanel: an optional background colour and a picture at the top left; controls
// may be placed on it.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QWidget* parent);
    PictureData& picture() { return picture_; }
    void SetBackground(std::optional<QColor> colour);
    // What it paints over: its whole rectangle with a background colour, else its picture's.
    QRect PaintedRect() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PictureData picture_;
    std::optional<QColor> background_;
};

// PicBtn: the normal, hover, pressed and disabled pictures; a missing one falls back to the
// hover (for pressed) and then the normal picture.
class PicButton : public QAbstractButton {
public:
    enum Slot { kNormal, kHover, kPressed, kDisabled };
    explicit PicButton(QWidget* parent);
    PictureData& picture(Slot slot) { return *pictures_[slot]; }
    // The slot painted now.
    Slot shown() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    std::unique_ptr<PictureData> pictures_[4];
    bool hover_ = false;
};

// ShapeBox: 0 rectangle, 1 square, 2 ellipse, 3 circle, 4 rounded rectangle, 5 rounded
// square, 6 horizontal line, 7 vertical line; drawn with the line colour, filled when a fill
// colour is given.
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent);
    void SetShape(int shape, QColor line, std::optional<QColor> fill);
    bool filled() const { return fill_.has_value(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int shape_ = 0;
    QColor line_ = Qt::black;
    std::optional<QColor> fill_;
};

// Tab, PageControl: pages in a stack, with a tab strip above them unless headerless. Pages
// hidden by the program have no tab. `chosen` is called when the user picks a tab.
// The box takes the mouse only on its strip and on the controls of the page it shows: where
// its page holds nothing, a click goes to the control the box lies over (its pages draw
// nothing of their own), as the platform's tab control lets it through.
//
// The height of the tab strip the forms assume: their pages begin this far below the tab's top.
inline constexpr int kFormTabHeaderHeight = 21;

// The tab strip of a TabBox: every tab as tall as the strip the forms assume, so that its
// caption is centred in what shows of it (a style's taller tab would lose its lower part).
class FormTabBar : public QTabBar {
public:
    explicit FormTabBar(QWidget* parent) : QTabBar(parent) {}
    // How the style draws tab `index` (for the layout audit).
    QStyleOptionTab TabOption(int index) const {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        return option;
    }

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
};

class TabBox : public QWidget {
public:
    explicit TabBox(QWidget* parent);
    void SetHeaders(bool headers);
    bool headers() const { return bar_->isVisibleTo(this); }
    // Makes `count` pages with these names (existing pages and what they hold are kept).
    void SetPages(const QStringList& names);
    void SetPageHidden(int index, bool hidden);
    void SetCurrent(int index);
    int current() const { return stack_->currentIndex(); }
    int count() const { return stack_->count(); }
    QWidget* page(int index) const { return stack_->widget(index); }
    FormTabBar* bar() const { return bar_; }
    std::function<void(int)> chosen;
    // Where the box takes the mouse now (its own coordinates): the strip and the shown
    // controls of the current page. Kept as the box's mask, brought up to date once the
    // changes of one round of the event loop are in.
    QRegion MouseArea() const;

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Layout();
    void MouseAreaChanged();
    void UpdateMouseArea();
    FormTabBar* bar_;
    QStackedWidget* stack_;
    bool updating_ = false;
    bool areaPending_ = false;
};

// DatePicker: the date box's calendar opens whole, below the box or, where the screen has no
// room for it there, above it, inside the available area of the box's screen and clear of
// the box. (The toolkit places the calendar by the size it has before it is first polished,
// so a calendar that grows with the program's font stood over the box's edge.)
void KeepCalendarWhole(QDateTimeEdit* box);

// Spin: two arrow buttons; `pressed` gets 1 (up) or -1 (down), repeatedly while held.
class SpinArrows : public QWidget {
public:
    explicit SpinArrows(QWidget* parent);
    std::function<void(int)> pressed;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

// ColorPicker: a button showing its colour.
class ColorSwatch : public QAbstractButton {
public:
    explicit ColorSwatch(QWidget* parent);
    void SetColor(QColor c) {
        colour_ = c;
        update();
    }
    QColor color() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_ = Qt::black;
};

// CartoonBox: a background picture and sprites drawn lowest first, with their transparency.
class Canvas : public QWidget {
public:
    struct SpriteImage {
        int id = 0;
        QPoint at;
        QImage image;
        qreal opacity = 1.0;
        bool visible = true;
    };
    explicit Canvas(QWidget* parent);
    PictureData& picture() { return picture_; }
    void SetBackground(std::optional<QColor> colour);
    // Sprites as the model holds them; pictures already decoded are kept by their bytes.
    struct SpriteState {
        int id = 0, left = 0, top = 0, transparency = 0;
        bool visible = true;
        const Bytes* picture = nullptr;
    };
    void SetSprites(const std::vector<SpriteState>& sprites);
    const std::vector<SpriteImage>& sprites() const { return sprites_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PictureData picture_;
    std::optional<QColor> background_;
    std::vector<SpriteImage> sprites_;
    std::map<int, std::pair<Bytes, QImage>> decoded_;  // by sprite id
};

}  // namespace vornel::qt
