// The adapters of the control kinds and their widgets:
//   EditBox       QLineEdit, QPlainTextEdit when multi-line (password echo, read-only)
//   Label         CaptionLabel (its back colour filled), TransLabel: without background,
//   HyperLinker   CaptionLabel, underlined, with a hand cursor
//   GroupBox      GroupFrame          Button, SuperBtn  QPushButton
//   PicBtn        PicButton (four pictures)   PicBox, DrawPanel  PictureWidget
//   ShapeBox      ShapeWidget         ComboBox  QComboBox (a drop-down list)
//   CheckBox      QCheckBox           RadioBox  QRadioButton (the model keeps them exclusive)
//   ColorPicker   ColorSwatch, a click opens QColorDialog (the view's)
//   DatePicker    QDateEdit with a calendar pop-up
//   Spin          SpinArrows          HScrollBar, VScrollBar  QScrollBar
//   Tab, PageControl  TabBox (a stack of pages, a tab strip unless headerless)
//   ListView      QTreeWidget in report style      ProcessBar  QProgressBar
//   HtmlViewer    a host for the browser engine's QWebEngineView (qt_web.cpp)
//   CartoonBox    Canvas (background picture and sprites)
// The window's widget is the view's own; timers, common dialogs, balloon tips and menus have
// no widget.
#include "platform/qt/qt_control_adapters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widgets.h"

namespace vornel::qt {

using ui::Control;
using ui::Kind;

// An absent or empty property gives nullopt and no default colour, so a caller can tell "the form
// sets none" from a colour. ApplyPalette leaves the palette roles alone in that case, and the
// shape and picture surfaces receive the nullopt itself.
std::optional<QColor> ColourProperty(const Control& c, std::string_view prop) {
    const ui::Value* v = c.Find(prop);
    if (!v || v->IsEmpty()) return std::nullopt;
    return ColorFromBgr(v->AsInt());
}

namespace {

// Labels, groups and caption buttons share this conversion. It passes the same flag as the
// multi-line edit box does; the single-line box passes false.
QString CaptionOf(const Control& c) { return WidgetTextOf(c.Raw("Caption").AsText(), true); }

// How the text and back colours of the form go into a widget's palette.
struct PaletteRules {
    bool link = false;         // without a text colour the text is a link's blue
    bool transparent = false;  // no back colour at all
    bool fills = false;        // a back colour fills the widget (a label paints none of its own)
};

// Starts from the palette the widget has now, so a role without a colour on the form keeps its
// present value. TextColor wins over the link's blue, and `transparent` wins over BackColor.
void ApplyPalette(const Control& c, QWidget* w, PaletteRules rules) {
    const std::optional<QColor> text = ColourProperty(c, "TextColor");
    const std::optional<QColor> back = ColourProperty(c, "BackColor");
    QPalette pal = w->palette();
    if (text) {
        // Qt's widgets draw their text with different roles: labels with WindowText, edit boxes
        // with Text, buttons with ButtonText. Setting all three lets one function serve every
        // kind.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(role, *text);
    } else if (rules.link) {
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    }
    if (back && !rules.transparent) {
        // The same holds for the back: Window is a plain widget's background, Base that of an edit
        // box or list, Button that of a button.
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, *back);
        // The palette alone would not show on a label, which paints no background unless it is
        // told to fill itself. The flag is set when a back colour is applied and is not taken back
        // here.
        if (rules.fills) w->setAutoFillBackground(true);
    }
    // With neither a colour nor the link rule there is nothing to set, and the widget goes on
    // following the palette it inherits.
    if (text || back || rules.link) w->setPalette(pal);
}

// A range whose maximum lies below its minimum, stored as it was computed.
bool InvertedRange(const Control& c) { return c.Raw("Maximum").AsInt() < c.Raw("Minimum").AsInt(); }

// --- Edit boxes ---------------------------------------------------------------------------------

// A text the program writes shows from its start (an address shows its scheme and host, not
// its tail), as the platform's edit box does; a selection the program made is shown as it is.
bool ShowsSelection(const Control& c) { return c.Raw("SelectionLength").AsInt() > 0; }

// The model counts carets and selections in bytes, the widget in QString positions, so each
// crossing goes through PositionOfByte or ByteOffsetOf. Both need the text as the widget holds it,
// and the same flag as the text conversion: true throughout this adapter, false throughout
// LineEditAdapter. Mixing the flags would shift offsets against the text.
class TextAreaAdapter : public ControlAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override {
        auto* e = new QPlainTextEdit(parent);
        e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // The Tab key types a tab into the text and does not move the focus to the next control.
        e->setTabChangesFocus(false);
        return e;
    }
    // The lambdas hold the site by reference and the control by name. SignalContext is the
    // connections' context object: when it is destroyed Qt drops them, so none is called with a
    // dead site.
    void Connect(QWidget* w, const std::string& name, ControlSite& site) const override {
        auto* e = static_cast<QPlainTextEdit*>(w);
        QObject* ctx = site.SignalContext();
        // textChanged also fires for setPlainText, hence the IsUpdating check: without it a text
        // written by the program would come back as the user's edit. The two caret signals below
        // are passed on without this check.
        QObject::connect(e, &QPlainTextEdit::textChanged, ctx, [&site, name] {
            if (!site.IsUpdating()) site.UserEdited(name);
        });
        QObject::connect(e, &QPlainTextEdit::cursorPositionChanged, ctx, [&site, name] { site.UserCaret(name); });
        QObject::connect(e, &QPlainTextEdit::selectionChanged, ctx, [&site, name] { site.UserCaret(name); });
    }
    // Text first, selection second: ApplySelection turns byte offsets into positions by reading
    // the text back from the widget, so it must find the new one there.
    void ApplyText(const Control& c, QWidget* w) const override {
        auto* e = static_cast<QPlainTextEdit*>(w);
        const QString shown = WidgetTextOf(c.Raw("Text").AsText(), true);
        // setPlainText resets the caret and the undo history and emits textChanged even for an
        // equal text, so an unchanged text is not written again.
        if (e->toPlainText() != shown) e->setPlainText(shown);
        if (ShowsSelection(c)) ApplySelection(c, w);
        else e->moveCursor(QTextCursor::Start);
    }
    // A negative SelectionLength counts as 0. With SelectionStart 4 and SelectionLength -1 both
    // ends are converted from byte 4, which leaves a caret and no selection.
    void ApplySelection(const Control& c, QWidget* w) const override {
        auto* e = static_cast<QPlainTextEdit*>(w);
        const int start = static_cast<int>(c.Raw("SelectionStart").AsInt());
        const int length = static_cast<int>(c.Raw("SelectionLength").AsInt());
        const QString shown = e->toPlainText();
        QTextCursor cursor = e->textCursor();
        // The first setPosition moves anchor and caret together and so drops the old selection;
        // the second, with KeepAnchor, moves the caret alone and spans the new one.
        cursor.setPosition(PositionOfByte(shown, start, true));
        cursor.setPosition(PositionOfByte(shown, start + std::max(0, length), true), QTextCursor::KeepAnchor);
        e->setTextCursor(cursor);
    }
    void ApplyEditing(const Control& c, QWidget* w) const override {
        static_cast<QPlainTextEdit*>(w)->setReadOnly(c.Raw("ReadOnly").AsBool());
    }
    // Text and caret come from one reading of the widget, so the byte offset belongs to exactly
    // the text returned with it.
    std::optional<EditedText> EditedOf(QWidget* w) const override {
        auto* e = static_cast<QPlainTextEdit*>(w);
        const QString shown = e->toPlainText();
        return EditedText{ProgramTextOf(shown, true), ByteOffsetOf(shown, e->textCursor().position(), true)};
    }
    // selectionStart is the lower end whichever way the user dragged, so the length is never
    // counted backwards. It is the difference of two byte offsets, not a count of characters: ends
    // at bytes 2 and 6 give a length of 4.
    std::optional<ByteSelection> SelectionOf(QWidget* w) const override {
        auto* e = static_cast<QPlainTextEdit*>(w);
        const QString shown = e->toPlainText();
        const QTextCursor cursor = e->textCursor();
        const int start = ByteOffsetOf(shown, cursor.selectionStart(), true);
        return ByteSelection{start, ByteOffsetOf(shown, cursor.selectionEnd(), true) - start};
    }
};
// Stands before LineEditAdapter because its For returns this object. It is not in AdapterOf's
// table; multi-line boxes reach it through For.
const TextAreaAdapter kTextArea;

// Registered for every EditBox; For hands the multi-line ones to kTextArea. The methods cast the
// widget without a check, so a widget has to be handled by the adapter that made it: a
// QPlainTextEdit passed in here would be undefined behaviour.
class LineEditAdapter : public ControlAdapter {
public:
    // Decides from the model's present MultiLine value, not from the widget that exists.
    const ControlAdapter& For(const Control& c) const override {
        if (c.Raw("MultiLine").AsBool()) return kTextArea;
        return *this;
    }
    QWidget* Make(const Control&, QWidget* parent) const override {
        auto* e = new QLineEdit(parent);
        // The widget's own limit (32,767 characters) would cut long pastes without a word; the
        // runtime applies the form's MaxLength itself.
        e->setMaxLength(std::numeric_limits<int>::max());
        return e;
    }
    // textEdited is emitted for the user's input and not for setText, which is why no IsUpdating
    // check is needed here, unlike the multi-line box with its textChanged.
    void Connect(QWidget* w, const std::string& name, ControlSite& site) const override {
        auto* e = static_cast<QLineEdit*>(w);
        QObject* ctx = site.SignalContext();
        QObject::connect(e, &QLineEdit::textEdited, ctx, [&site, name](const QString&) { site.UserEdited(name); });
        QObject::connect(e, &QLineEdit::cursorPositionChanged, ctx, [&site, name](int, int) { site.UserCaret(name); });
        QObject::connect(e, &QLineEdit::selectionChanged, ctx, [&site, name] { site.UserCaret(name); });
    }
    // setText leaves the caret at the end of the text, so without a selection it is moved back to
    // 0 to show the beginning. As in the multi-line box, the selection is applied after the text
    // because its offsets are worked out on the widget's text.
    void ApplyText(const Control& c, QWidget* w) const override {
        auto* e = static_cast<QLineEdit*>(w);
        const QString shown = WidgetTextOf(c.Raw("Text").AsText(), false);
        if (e->text() != shown) e->setText(shown);
        if (ShowsSelection(c)) ApplySelection(c, w);
        else e->setCursorPosition(0);
    }
    // Start and end are converted separately and then subtracted, since a length in bytes is not a
    // length in characters. If both land on the same position, as with SelectionLength 0, the
    // caret is placed there instead.
    void ApplySelection(const Control& c, QWidget* w) const override {
        auto* e = static_cast<QLineEdit*>(w);
        const int start = static_cast<int>(c.Raw("SelectionStart").AsInt());
        const int length = static_cast<int>(c.Raw("SelectionLength").AsInt());
        const QString shown = e->text();
        const int from = PositionOfByte(shown, start, false);
        const int to = PositionOfByte(shown, start + std::max(0, length), false);
        if (to > from) e->setSelection(from, to - from);
        else e->setCursorPosition(from);
    }
    // The echo mode changes what is drawn, not what text() returns, so EditedOf still reads the
    // real password text.
    void ApplyEditing(const Control& c, QWidget* w) const override {
        auto* e = static_cast<QLineEdit*>(w);
        e->setReadOnly(c.Raw("ReadOnly").AsBool());
        e->setEchoMode(c.Raw("Password").AsBool() ? QLineEdit::Password : QLineEdit::Normal);
    }
    std::optional<EditedText> EditedOf(QWidget* w) const override {
        auto* e = static_cast<QLineEdit*>(w);
        return EditedText{ProgramTextOf(e->text(), false), ByteOffsetOf(e->text(), e->cursorPosition(), false)};
    }
    std::optional<ByteSelection> SelectionOf(QWidget* w) const override {
        auto* e = static_cast<QLineEdit*>(w);
        const QString shown = e->text();
        // Without a selection QLineEdit reports a selectionStart of -1, which is no position to
        // convert; the caret with length 0 stands for the empty selection.
        if (!e->hasSelectedText()) return ByteSelection{ByteOffsetOf(shown, e->cursorPosition(), false), 0};
        const int start = ByteOffsetOf(shown, e->selectionStart(), false);
        return ByteSelection{start, ByteOffsetOf(shown, e->selectionEnd(), false) - start};
    }
};

// --- Labels, groups and passive surfaces ---------------------------------------------------------

class LabelAdapter : public ControlAdapter {
public:
    // One class serves three kinds: kPlain for Label, kTransparent for TransLabel, kLink for
    // HyperLinker. The look is fixed when the constant is built and decides cursor, underline,
    // palette rules and mouse behaviour.
    enum Look { kPlain, kTransparent, kLink };
    explicit LabelAdapter(Look look) : look_(look) {}
    QWidget* Make(const Control&, QWidget* parent) const override {
        auto* l = new CaptionLabel(parent);
        // By default QLabel guesses whether a text is rich text; a caption such as "<b>x</b>"
        // would then lose its tags. Plain text shows it as written.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (look_ == kLink) {
            l->setCursor(Qt::PointingHandCursor);
            QFont f = l->font();
            f.setUnderline(true);
            l->setFont(f);
        }
        return l;
    }
    // A caption two lines tall or more breaks its lines.
    void Placed(const Control&, QWidget* w) const override {
        auto* l = static_cast<QLabel*>(w);
        // Needs the final height and font, so it is done after placing and not in Make. With a
        // line pitch of 18, a label 36 high wraps and one 35 high stays on one line.
        l->setWordWrap(l->height() >= 2 * LinePitch(l->font()));
    }
    bool Underlined() const override { return look_ == kLink; }
    void ApplyColours(const Control& c, QWidget* w) const override {
        // `fills` is set for every look, but has no effect on a transparent label, whose back
        // colour ApplyPalette skips altogether.
        ApplyPalette(c, w, {.link = look_ == kLink, .transparent = look_ == kTransparent, .fills = true});
    }
    void ApplyText(const Control& c, QWidget* w) const override { static_cast<QLabel*>(w)->setText(CaptionOf(c)); }
    // A label has no clicked signal and this adapter connects nothing, so it declares here that
    // its clicks have to be taken from the mouse. The other kinds without a button that return
    // true do so for the same reason.
    bool ClicksWithoutButton() const override { return true; }
    bool RetargetsHeldMouse() const override { return look_ != kLink; }

private:
    Look look_;
};

class GroupAdapter : public ControlAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override { return new GroupFrame(parent); }
    void ApplyText(const Control& c, QWidget* w) const override { static_cast<GroupFrame*>(w)->setTitle(CaptionOf(c)); }
    bool ClicksWithoutButton() const override { return true; }
};

// A surface with a back colour and a picture: PictureWidget, Canvas.
template <class Surface>
class SurfaceAdapter : public ControlAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override { return new Surface(parent); }
    // The surface gets the back colour directly, nullopt included, so that it can tell "none"
    // apart; the base call then sets the palette as for any other widget.
    void ApplyColours(const Control& c, QWidget* w) const override {
        static_cast<Surface*>(w)->SetBackground(ColourProperty(c, "BackColor"));
        ControlAdapter::ApplyColours(c, w);
    }
    void ApplyPictures(const Control& c, QWidget* w) const override {
        auto* surface = static_cast<Surface*>(w);
        // The bytes go into the surface's picture object, so the repaint is requested separately
        // with update().
        surface->picture().Set(c.Raw("Picture").AsBytes());
        surface->update();
    }
};

// Adds mouse clicks to the shared surface. CanvasAdapter, on the same template, declares canvas
// gestures instead.
class PictureAdapter : public SurfaceAdapter<PictureWidget> {
public:
    bool ClicksWithoutButton() const override { return true; }
};

class ShapeAdapter : public ControlAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override { return new ShapeWidget(parent); }
    // Hands over kind of shape, line and fill in one call, so a change of Shape has to come
    // through here too, not just a change of colour. LineColor is read directly and always gives a
    // colour; FillColor may be absent. The palette is left untouched.
    void ApplyColours(const Control& c, QWidget* w) const override {
        static_cast<ShapeWidget*>(w)->SetShape(static_cast<int>(c.Raw("Shape").AsInt()),
                                               ColorFromBgr(c.Raw("LineColor").AsInt()), ColourProperty(c, "FillColor"));
    }
    bool ClicksWithoutButton() const override { return true; }
};

class ProgressAdapter : public ControlAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override {
        auto* p = new QProgressBar(parent);
        p->setTextVisible(false);
        return p;
    }
    // An inverted range collapses to its minimum: Minimum 10 and Maximum 5 give the range 10 to 10
    // and the value 10. The clamp is needed because QProgressBar ignores a value outside its range
    // and would keep showing the old one.
    void ApplyRange(const Control& c, QWidget* w) const override {
        auto* p = static_cast<QProgressBar*>(w);
        const int lo = static_cast<int>(c.Raw("Minimum").AsInt()), hi = static_cast<int>(c.Raw("Maximum").AsInt());
        p->setRange(lo, std::max(lo, hi));
        p->setValue(std::clamp(static_cast<int>(c.Raw("Position").AsInt()), lo, std::max(lo, hi)));
    }
    bool ClicksWithoutButton() const override { return true; }
};

// --- Buttons ---------------------------------------------------------------------------------------

// The kinds on a QAbstractButton: a click is the control's Clicked.
class ButtonAdapter : public ControlAdapter {
public:
    // The handler captures the control's name, not the control, and the site supplies the
    // reference when the click comes. clicked is not emitted by setChecked or setDown, so what the
    // program does to the button does not return as a click.
    void Connect(QWidget* w, const std::string& name, ControlSite& site) const override {
        QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, site.SignalContext(),
                         [&site, name] { site.UserInput(name, [](const ui::ControlRef& ref) { ui::input::Clicked(ref); }, true); });
    }
    // Raises a button that is held down without emitting clicked, so no Clicked reaches the model.
    void Unpress(QWidget* w) const override { static_cast<QAbstractButton*>(w)->setDown(false); }
};

// The buttons that show their caption.
class CaptionButtonAdapter : public ButtonAdapter {
public:
    void ApplyText(const Control& c, QWidget* w) const override {
        static_cast<QAbstractButton*>(w)->setText(CaptionOf(c));
    }
};

// Serves both Button and SuperBtn.
class PushButtonAdapter : public CaptionButtonAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override {
        auto* b = new QPushButton(parent);
        // A push button inside a QDialog is auto-default by default and could be pressed by Enter;
        // this turns that off.
        b->setAutoDefault(false);
        return b;
    }
};

class PicButtonAdapter : public ButtonAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override { return new PicButton(parent); }
    // All four pictures are replaced together and drawn with one update(); the widget picks among
    // them by its state.
    void ApplyPictures(const Control& c, QWidget* w) const override {
        auto* b = static_cast<PicButton*>(w);
        b->picture(PicButton::kNormal).Set(c.Raw("NormalPicture").AsBytes());
        b->picture(PicButton::kHover).Set(c.Raw("HoverPicture").AsBytes());
        b->picture(PicButton::kPressed).Set(c.Raw("PressedPicture").AsBytes());
        b->picture(PicButton::kDisabled).Set(c.Raw("DisabledPicture").AsBytes());
        b->update();
    }
};

// CheckBox, RadioBox.
class ToggleAdapter : public CaptionButtonAdapter {
public:
    explicit ToggleAdapter(bool radio) : radio_(radio) {}
    QWidget* Make(const Control&, QWidget* parent) const override {
        if (!radio_) return new QCheckBox(parent);
        auto* r = new QRadioButton(parent);
        // Qt would otherwise uncheck the other radio buttons of the same parent by itself, and the
        // widgets could then differ from the model.
        r->setAutoExclusive(false);
        return r;
    }
    // Qt has already switched the button when clicked arrives; this puts the model's value back on
    // it, whatever the runtime decided. The blocker silences toggled, which setChecked emits.
    void ApplyChecked(const Control& c, QWidget* w) const override {
        auto* b = static_cast<QAbstractButton*>(w);
        QSignalBlocker block(b);
        b->setChecked(c.Raw("Checked").AsBool());
    }

private:
    bool radio_;
};

class ColourAdapter : public ButtonAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override { return new ColorSwatch(parent); }
    // Replaces ButtonAdapter's connection rather than adding to it, so a click on the swatch asks
    // for a colour and is not reported as Clicked from here.
    void Connect(QWidget* w, const std::string& name, ControlSite& site) const override {
        QObject::connect(static_cast<ColorSwatch*>(w), &QAbstractButton::clicked, site.SignalContext(),
                         [&site, name] { site.UserPickColour(name); });
    }
    void ApplyColor(const Control& c, QWidget* w) const override {
        static_cast<ColorSwatch*>(w)->SetColor(ColorFromBgr(c.Raw("Color").AsInt()));
    }
};

// --- Choices and ranges ----------------------------------------------------------------------------

class ComboAdapter : public ControlAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override {
        auto* b = new QComboBox(parent);
        b->setEditable(false);
        return b;
    }
    // activated comes from the user's choice and not from setCurrentIndex, so no IsUpdating check
    // is needed. It is also emitted when the user picks the item that is already current.
    void Connect(QWidget* w, const std::string& name, ControlSite& site) const override {
        QObject::connect(static_cast<QComboBox*>(w), &QComboBox::activated, site.SignalContext(), [&site, name](int index) {
            site.UserInput(name, [index](const ui::ControlRef& ref) { ui::input::ChooseItem(ref, index); }, true);
        });
    }
    // The list is refilled only when its texts differ from the widget's. The index is set in
    // either case and after the filling, because adding items to an empty box makes the first one
    // current. A CurrentItem of -1 shows no item.
    void ApplyContent(const Control& c, QWidget* w, ControlSite&) const override {
        auto* combo = static_cast<QComboBox*>(w);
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
    }
};

class DateAdapter : public ControlAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override {
        auto* d = new QDateEdit(parent);
        d->setCalendarPopup(true);
        d->setDisplayFormat(d->locale().dateFormat(QLocale::ShortFormat));  // "2026/12/28" in zh_CN
        KeepCalendarWhole(d);
        return d;
    }
    // dateChanged fires for the program's setDate as well as for the user, so IsUpdating separates
    // the two.
    void Connect(QWidget* w, const std::string& name, ControlSite& site) const override {
        QObject::connect(static_cast<QDateEdit*>(w), &QDateEdit::dateChanged, site.SignalContext(),
                         [&site, name](QDate date) {
                             if (site.IsUpdating()) return;
                             site.UserInput(
                                 name, [date](const ui::ControlRef& ref) { ui::input::PickDate(ref, TextFromDate(date)); },
                                 true);
                         });
    }
    // A date that cannot be read shows as today. No signals are blocked here: unless the site is
    // updating during the call, that substitute would go through Connect into the model as a date
    // the user picked.
    void ApplyText(const Control& c, QWidget* w) const override {
        const QDate date = DateFromText(c.Raw("Date").AsText());
        static_cast<QDateEdit*>(w)->setDate(date.isValid() ? date : QDate::currentDate());
    }
};

class SpinAdapter : public ControlAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override { return new SpinArrows(parent); }
    void Connect(QWidget* w, const std::string& name, ControlSite& site) const override {
        // `pressed` is a callback member and not a signal, so Qt cannot disconnect it when the
        // context dies. The QPointer does that job: it turns null with the context object, and it
        // is tested before the site is touched.
        static_cast<SpinArrows*>(w)->pressed = [alive = QPointer<QObject>(site.SignalContext()), &site,
                                                name](int direction) {
            if (!alive) return;
            site.UserInput(
                name, [direction](const ui::ControlRef& ref) { ui::input::PressSpin(ref, direction); }, false);
        };
    }
};

class ScrollBarAdapter : public ControlAdapter {
public:
    explicit ScrollBarAdapter(Qt::Orientation orientation) : orientation_(orientation) {}
    QWidget* Make(const Control&, QWidget* parent) const override { return new QScrollBar(orientation_, parent); }
    void Connect(QWidget* w, const std::string& name, ControlSite& site) const override {
        // valueChanged does not tell the user's scrolling from setValue or from a value moved by
        // setRange; without the check each would return as a scroll by the user.
        QObject::connect(static_cast<QScrollBar*>(w), &QScrollBar::valueChanged, site.SignalContext(),
                         [&site, name](int value) {
                             if (site.IsUpdating()) return;
                             site.UserInput(name, [value](const ui::ControlRef& ref) { ui::input::Scroll(ref, value); }, true);
                         });
    }
    // A scroll bar whose maximum lies below its minimum (a picture smaller than its view) has
    // nothing to scroll and stays disabled.
    bool Enableable(const Control& c) const override { return !InvertedRange(c); }
    // Minimum 0 and Maximum -40 give the range 0 to 0 and a disabled bar. The range goes first
    // because setValue clamps to the range in force, so a new position could be cut to the old
    // limits. Enabled is worked out again here because a change of range can change Enableable.
    void ApplyRange(const Control& c, QWidget* w) const override {
        auto* bar = static_cast<QScrollBar*>(w);
        const int lo = static_cast<int>(c.Raw("Minimum").AsInt()), hi = static_cast<int>(c.Raw("Maximum").AsInt());
        bar->setRange(lo, std::max(lo, hi));
        bar->setValue(static_cast<int>(c.Raw("Position").AsInt()));
        bar->setEnabled(c.Raw("Enabled").AsBool() && Enableable(c));
    }

private:
    Qt::Orientation orientation_;
};

// --- Containers, lists, browsers and canvases ------------------------------------------------------

// Tab, PageControl.
class TabAdapter : public ControlAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override { return new TabBox(parent); }
    // The same QPointer guard as in SpinAdapter, plus IsUpdating, because SetPages and SetCurrent
    // in ApplyContent may change the page without the user.
    void Connect(QWidget* w, const std::string& name, ControlSite& site) const override {
        static_cast<TabBox*>(w)->chosen = [alive = QPointer<QObject>(site.SignalContext()), &site, name](int index) {
            if (!alive || site.IsUpdating()) return;
            site.UserInput(name, [index](const ui::ControlRef& ref) { ui::input::ChoosePage(ref, index); }, true);
        };
    }
    QWidget* PageOf(QWidget* w, int page) const override { return static_cast<TabBox*>(w)->page(page); }
    // The order matters: the pages must exist before PagesMade, hiding or ShowPage can refer to
    // them, and the current page is chosen last, once its controls have been asked for.
    void ApplyContent(const Control& c, QWidget* w, ControlSite& site) const override {
        auto* tab = static_cast<TabBox*>(w);
        QStringList pages;
        for (const Text& t : c.Raw("Pages").AsList()) pages << ToQString(t);
        tab->SetHeaders(c.Raw("Headers").AsBool());
        // Compared before SetPages changes the count. Renaming three pages leaves this false;
        // going from three to four makes it true.
        const bool made = tab->count() != pages.size();
        tab->SetPages(pages);
        if (made) site.PagesMade(c);
        // hiddenPages may be shorter than the list of pages; a page without an entry counts as
        // shown.
        for (int i = 0; i < tab->count(); ++i)
            tab->SetPageHidden(i, i < static_cast<int>(c.hiddenPages.size()) && c.hiddenPages[i]);
        const int current = static_cast<int>(c.Raw("CurrentPage").AsInt());
        site.ShowPage(c.name(), current);  // its controls, when the page shows for the first time
        tab->SetCurrent(current);
    }
};

class ListAdapter : public ControlAdapter {
public:
    // StretchLastColumn and ElideMiddle are read here and nowhere else in this adapter, so they
    // take effect when the widget is made.
    QWidget* Make(const Control& c, QWidget* parent) const override {
        auto* t = new QTreeWidget(parent);
        t->setRootIsDecorated(false);
        t->setItemsExpandable(false);
        // Lets the view measure one row for all, which holds as long as the rows are equally tall.
        t->setUniformRowHeights(true);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setAllColumnsShowFocus(true);
        t->header()->setStretchLastSection(c.Raw("StretchLastColumn").AsBool());
        if (c.Raw("ElideMiddle").AsBool()) t->setTextElideMode(Qt::ElideMiddle);
        // Mouse events of a scrolling view arrive at its viewport; with tracking on, moves are
        // reported there without a button held.
        t->viewport()->setMouseTracking(true);
        return t;
    }
    // Rows chosen with the keyboard; clicks go through the view's input filter.
    void Connect(QWidget* w, const std::string& name, ControlSite& site) const override {
        auto* tree = static_cast<QTreeWidget*>(w);
        // The signal comes from the tree itself, so the captured pointer is valid while the
        // handler runs. The model is looked up by name each time, and without it or a current
        // runtime nothing is written. No current item is stored as -1. The value goes through the
        // runtime's Write, not straight into the control.
        QObject::connect(tree, &QTreeWidget::currentItemChanged, site.SignalContext(),
                         [&site, name, tree](QTreeWidgetItem* item) {
                             if (site.IsUpdating()) return;
                             Control* m = site.Model(name);
                             ui::Runtime* rt = ui::Runtime::Current();
                             if (m && rt) rt->Write(*m, "CurrentItem", item ? tree->indexOfTopLevelItem(item) : -1);
                         });
    }
    // Rebuilds the whole list on every call. clear() deletes the old items, so no QTreeWidgetItem
    // pointer may be kept across it. The blocker keeps currentItemChanged quiet while the current
    // row is lost and set again.
    void ApplyContent(const Control& c, QWidget* w, ControlSite&) const override {
        auto* tree = static_cast<QTreeWidget*>(w);
        QSignalBlocker block(tree);
        // The widest of the header and the rows decides: two columns and a row of three cells give
        // three columns, the third with an empty heading. Without it the extra cells would not be
        // shown.
        int columns = static_cast<int>(c.columns.size());
        for (auto& row : c.rows) columns = std::max(columns, static_cast<int>(row.size()));
        tree->setColumnCount(std::max(1, columns));
        QStringList headers;
        for (int i = 0; i < columns; ++i)
            headers << (i < static_cast<int>(c.columns.size()) ? ToQString(c.columns[i].caption) : QString());
        tree->setHeaderLabels(headers);
        // A width of 0 or less leaves the column at the width it has.
        for (int i = 0; i < static_cast<int>(c.columns.size()); ++i)
            if (c.columns[i].width > 0) tree->setColumnWidth(i, c.columns[i].width);
        tree->clear();
        QList<QTreeWidgetItem*> items;
        for (auto& row : c.rows) {
            QStringList cells;
            for (auto& cell : row) cells << ToQString(cell);
            items << new QTreeWidgetItem(cells);
        }
        // Adds all rows in one call; the tree then owns the items.
        tree->addTopLevelItems(items);
        // Read after the rows are in, since it is checked against the new count. With three rows 0
        // to 2 select one; -1 or 3 selects none.
        const int current = static_cast<int>(c.Raw("CurrentItem").AsInt());
        if (current >= 0 && current < tree->topLevelItemCount()) {
            tree->setCurrentItem(tree->topLevelItem(current));
        } else {
            // Qt keeps the current item and the selection apart, so both are cleared.
            tree->setCurrentItem(nullptr);
            tree->clearSelection();
        }
    }
    QTreeWidget* Rows(QWidget* w) const override { return static_cast<QTreeWidget*>(w); }
};

// Makes just the container. The layout without margins or spacing lets a widget added to it fill
// the whole box and follow its size.
class BrowserHostAdapter : public ControlAdapter {
public:
    QWidget* Make(const Control&, QWidget* parent) const override {
        auto* host = new QWidget(parent);
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return host;
    }
};

class CanvasAdapter : public SurfaceAdapter<Canvas> {
public:
    void ApplyContent(const Control& c, QWidget* w, ControlSite&) const override {
        std::vector<Canvas::SpriteState> sprites;
        // Each state carries a pointer to the picture inside the model's sprite, so the loop must
        // go by reference: a copy would leave the pointer dangling after each turn. The pointers
        // hold as long as the control's sprites stay where they are.
        for (const ui::Sprite& s : c.sprites)
            sprites.push_back({s.id, s.left, s.top, s.transparency, s.visible, &s.picture});
        static_cast<Canvas*>(w)->SetSprites(sprites);
    }
    bool CanvasGestures() const override { return true; }
};

// --- Without a widget of their own -------------------------------------------------------------------

class NoWidgetAdapter : public ControlAdapter {
public:
    // Null is a regular answer here, so whoever calls Make has to expect it.
    QWidget* Make(const Control&, QWidget*) const override { return nullptr; }
};

// The window itself: its widget is the view's; a click on its face is its Clicked.
class WindowAdapter : public NoWidgetAdapter {
public:
    bool ClicksWithoutButton() const override { return true; }
};

// One constant object per behaviour, shared by all controls of its kinds. The adapters keep
// nothing about a control or widget, just settings fixed at construction, so whatever belongs to
// one control must live in the model, the widget or the site.
const WindowAdapter kWindow;
const NoWidgetAdapter kNoWidget;
const LineEditAdapter kEdit;
const LabelAdapter kLabel(LabelAdapter::kPlain), kTransLabel(LabelAdapter::kTransparent), kLink(LabelAdapter::kLink);
const GroupAdapter kGroup;
const PushButtonAdapter kPushButton;
const PicButtonAdapter kPicButton;
const PictureAdapter kPicture;
const ShapeAdapter kShape;
const ComboAdapter kCombo;
const ToggleAdapter kCheck(false), kRadio(true);
const ColourAdapter kColour;
const DateAdapter kDate;
const SpinAdapter kSpin;
const TabAdapter kTab;
const ScrollBarAdapter kHScroll(Qt::Horizontal), kVScroll(Qt::Vertical);
const ListAdapter kList;
const BrowserHostAdapter kBrowserHost;
const CanvasAdapter kCanvas;
const ProgressAdapter kProgress;

}  // namespace

// The default for kinds without colour rules of their own: colours given on the form are applied,
// with no link blue and no filled background.
void ControlAdapter::ApplyColours(const Control& c, QWidget* w) const { ApplyPalette(c, w, {}); }

// Null means that the kind is not in the table. That differs from kNoWidget, a real adapter whose
// Make returns null. A new kind needs an entry here to be handled at all.
const ControlAdapter* AdapterOf(Kind kind) {
    static const std::map<Kind, const ControlAdapter*> registry{
        {Kind::Window, &kWindow},           {Kind::EditBox, &kEdit},          {Kind::Label, &kLabel},
        {Kind::TransLabel, &kTransLabel},   {Kind::HyperLinker, &kLink},      {Kind::GroupBox, &kGroup},
        {Kind::Button, &kPushButton},       {Kind::SuperBtn, &kPushButton},   {Kind::PicBtn, &kPicButton},
        {Kind::PicBox, &kPicture},          {Kind::DrawPanel, &kPicture},     {Kind::ShapeBox, &kShape},
        {Kind::ComboBox, &kCombo},          {Kind::CheckBox, &kCheck},        {Kind::RadioBox, &kRadio},
        {Kind::ColorPicker, &kColour},      {Kind::DatePicker, &kDate},       {Kind::Spin, &kSpin},
        {Kind::Tab, &kTab},                 {Kind::PageControl, &kTab},       {Kind::HScrollBar, &kHScroll},
        {Kind::VScrollBar, &kVScroll},      {Kind::ListView, &kList},         {Kind::ProcessBar, &kProgress},
        {Kind::HtmlViewer, &kBrowserHost},  {Kind::CartoonBox, &kCanvas},     {Kind::Timer, &kNoWidget},
        {Kind::QTip, &kNoWidget},           {Kind::CommonDlg, &kNoWidget},    {Kind::Menu, &kNoWidget},
        {Kind::MenuItem, &kNoWidget},
    };
    auto it = registry.find(kind);
    return it == registry.end() ? nullptr : it->second;
}

// The lookup for a particular control: first by kind, then For lets the adapter pass it on. An
// EditBox with MultiLine set goes from kEdit to kTextArea. AdapterOf alone would return kEdit for
// it, which casts to the wrong widget class.
const ControlAdapter* AdapterFor(const Control& c) {
    const ControlAdapter* kindAdapter = AdapterOf(c.kind());
    return kindAdapter ? &kindAdapter->For(c) : nullptr;
}

}  // namespace vornel::qt
