#include "platform/qt/qt_audit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QRegularExpression>
#include <QTabBar>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widgets.h"

namespace vornel::qt {
namespace {

// A finding of one of the kinds told in words (`what`), about `text` of `control`.
LayoutFinding ProblemFinding(const std::string& window, const std::string& control, const QString& text,
                             const std::string& what) {
    LayoutFinding f;
    f.window = window;
    f.control = control;
    f.text = text.toStdString();
    f.problem = what;
    return f;
}

// One text a widget draws: its lines, the font and the box they must stay in (the widget's
// coordinates).
struct Piece {
    QString text;
    QFont font;
    std::vector<TextRun> runs;
    QRect box;
};

std::vector<Piece> PiecesOf(QWidget* w) {
    std::vector<Piece> pieces;
    QStyle* style = w->style();
    auto add = [&](const QString& text, const std::vector<TextRun>& runs, const QRect& box) {
        if (!text.trimmed().isEmpty()) pieces.push_back({text, w->font(), runs, box});
    };
    if (auto* label = dynamic_cast<CaptionLabel*>(w)) {
        add(label->text(), label->Lines(), label->rect());
    } else if (dynamic_cast<PicButton*>(w) || dynamic_cast<ColorSwatch*>(w)) {
        // pictures and colours only
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // Inside the button's frame.
        add(button->text(), LayoutLikeDrawText(w->font(), button->text(), contents, Qt::AlignCenter),
            button->rect().adjusted(1, 1, -1, -1));
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
        const QRect contents = style->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        add(button->text(), LayoutLikeDrawText(w->font(), button->text(), contents, Qt::AlignLeft | Qt::AlignVCenter),
            button->rect());
    } else if (auto* group = dynamic_cast<GroupFrame*>(w)) {
        add(group->title(), group->TitleLines(), group->rect());
    } else if (auto* tabs = dynamic_cast<TabBox*>(w); tabs && tabs->headers()) {
        // Each tab's caption where the style draws it, within what shows of its tab: the
        // strip clips a tab taller than itself.
        FormTabBar* bar = tabs->bar();
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i) || bar->tabText(i).trimmed().isEmpty()) continue;
            const QStyleOptionTab option = bar->TabOption(i);
            const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar).translated(bar->pos());
            const QRect shown = (bar->tabRect(i) & bar->rect()).translated(bar->pos());
            pieces.push_back({option.text, bar->font(),
                              LayoutLikeDrawText(bar->font(), option.text, text, Qt::AlignCenter), shown});
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Every item as it shows once chosen.
        for (int i = 0; i < combo->count(); ++i) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = false;
            option.frame = true;
            option.currentText = combo->itemText(i);
            const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            add(option.currentText,
                LayoutLikeDrawText(w->font(), option.currentText, field.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter),
                field);
        }
    }
    return pieces;
}

// A value meant to be read whole at a glance: a colour ("#d1d1d1") or a number ("1920", an
// item ID). Addresses and longer texts scroll in their box by design.
bool ReadWhole(const QString& value) {
    static const QRegularExpression whole(QStringLiteral("^(#[0-9A-Fa-f]{3,8}|-?[0-9]+(\\.[0-9]+)?(px|%)?)$"));
    return whole.match(value.trimmed()).hasMatch();
}

// How many pixels of an edit box's value do not fit its box (0 when it fits).
int EditValueOverflow(QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect field = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    const int room = field.width() - margins.left() - margins.right() - 4;  // the widget's own inner margin
    const int need = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
    return std::max(0, need - room);
}

// The part of the window a widget can paint on: its rectangle clipped by every container.
QRect ClipOf(QWidget* w, QWidget* top) {
    QRect clip(w->mapTo(top, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        clip &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    return clip & top->rect();
}

// True when `upper` is painted after (over) `lower`.
bool PaintedOver(QWidget* upper, QWidget* lower, QWidget* top) {
    if (lower->isAncestorOf(upper)) return true;
    if (upper->isAncestorOf(lower)) return false;
    std::vector<QWidget*> chain;  // lower and its containers, up to the window
    for (QWidget* p = lower; p && p != top; p = p->parentWidget()) chain.push_back(p);
    for (QWidget* u = upper; u && u != top; u = u->parentWidget()) {
        QWidget* parent = u->parentWidget();
        auto it = std::find_if(chain.begin(), chain.end(), [&](QWidget* l) { return l->parentWidget() == parent; });
        if (it == chain.end()) continue;
        const QObjectList& siblings = parent->children();
        return siblings.indexOf(u) > siblings.indexOf(*it);
    }
    return false;
}

// What a widget lying over others hides of them, in the window's coordinates.
std::vector<QRect> CoverOf(QWidget* w, QWidget* top) {
    const QPoint at = w->mapTo(top, QPoint(0, 0));
    const QRect clip = ClipOf(w, top);
    std::vector<QRect> cover;
    auto add = [&](const QRect& r) {
        const QRect c = r.translated(at) & clip;
        if (!c.isEmpty()) cover.push_back(c);
    };
    auto inkOf = [&] {
        for (const Piece& piece : PiecesOf(w))
            for (const TextRun& run : piece.runs)
                for (const QRect& word : WordInksOf(piece.font, run)) add(word);
    };
    if (auto* label = dynamic_cast<CaptionLabel*>(w)) {
        if (label->autoFillBackground()) add(label->rect());
        else inkOf();
    } else if (auto* picture = dynamic_cast<PictureWidget*>(w)) {
        add(picture->PaintedRect());
    } else if (auto* shape = dynamic_cast<ShapeWidget*>(w)) {
        if (shape->filled()) add(shape->rect());
    } else if (auto* tabs = dynamic_cast<TabBox*>(w)) {
        if (tabs->headers()) add(tabs->bar()->geometry());
    } else if (dynamic_cast<GroupFrame*>(w)) {
        inkOf();
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(w);
        const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
        add(w->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, w));
        inkOf();
    } else {
        add(w->rect());  // buttons, edit boxes, lists, browsers and the other solid controls
    }
    return cover;
}

// "top 5, right 2": the sides with a number above 0.
std::string SidesText(int top, int bottom, int left, int right) {
    std::string text;
    for (auto [side, n] : {std::pair<const char*, int>{"top", top}, {"bottom", bottom}, {"left", left}, {"right", right}})
        if (n > 0) text += (text.empty() ? "" : ", ") + std::string(side) + " " + std::to_string(n);
    return text;
}

// Kinds whose controls take the user's input whatever the window binds. The switch has no
// default: a kind left out stops the build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
bool TakesInputByKind(ui::Kind kind) {
    switch (kind) {
        case ui::Kind::EditBox: case ui::Kind::Button: case ui::Kind::PicBtn: case ui::Kind::SuperBtn:
        case ui::Kind::ComboBox: case ui::Kind::CheckBox: case ui::Kind::RadioBox: case ui::Kind::ColorPicker:
        case ui::Kind::DatePicker: case ui::Kind::Spin: case ui::Kind::HyperLinker: case ui::Kind::HScrollBar:
        case ui::Kind::VScrollBar: case ui::Kind::ListView: case ui::Kind::HtmlViewer: case ui::Kind::CartoonBox:
            return true;
        case ui::Kind::Window: case ui::Kind::Label: case ui::Kind::TransLabel: case ui::Kind::GroupBox:
        case ui::Kind::PicBox: case ui::Kind::ShapeBox: case ui::Kind::Timer: case ui::Kind::Tab:
        case ui::Kind::PageControl: case ui::Kind::QTip: case ui::Kind::CommonDlg: case ui::Kind::ProcessBar:
        case ui::Kind::DrawPanel: case ui::Kind::Menu: case ui::Kind::MenuItem:
            return false;
    }
    return false;
}
#pragma GCC diagnostic pop

// Whether the window binds a mouse event to the control (a label or picture used as a button).
bool BindsMouse(const ui::WindowRef& window, const std::string& control) {
    for (ui::Ev ev : {ui::Ev::Clicked, ui::Ev::DoubleClicked, ui::Ev::LeftButtonDown, ui::Ev::LeftButtonUp,
                      ui::Ev::RightButtonDown, ui::Ev::RightButtonUp, ui::Ev::SpriteLeftDown, ui::Ev::SpriteRightDown})
        if (ui::HasHandler(window, control, ev)) return true;
    return false;
}

// Whether control `name` is `ancestor` or lies inside it.
bool Inside(const ui::Window& model, std::string name, const std::string& ancestor) {
    for (int depth = 0; !name.empty() && depth < 64; ++depth) {
        if (name == ancestor) return true;
        const ui::Control* c = model.Find(name);
        if (!c) return false;
        name = c->parent;
    }
    return false;
}

// The tabs drawn in a strip: visible, with a place inside the strip.
std::vector<int> DrawnTabsOf(TabBox* tabs) {
    std::vector<int> drawn;
    if (!tabs || !tabs->headers()) return drawn;
    FormTabBar* bar = tabs->bar();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect r = bar->tabRect(i);
        if (bar->isTabVisible(i) && !r.isEmpty() && bar->rect().contains(r.center())) drawn.push_back(i);
    }
    return drawn;
}

}  // namespace

std::string LayoutFinding::Describe() const {
    std::string s = window + " | " + control + " | \"" + text + "\" | ";
    if (!problem.empty()) return s + problem;
    if (!coveredBy.empty())
        return s + "covered by " + coveredBy + ": " + std::to_string(coveredWidth) + " x " +
               std::to_string(coveredHeight) + " px";
    const std::string cut = SidesText(top, bottom, left, right);
    return s + "cut: " + cut + " px";
}

std::vector<LayoutFinding> AuditWindowLayout(QtBackend& backend, const ui::WindowRef& window) {
    std::vector<LayoutFinding> findings;
    ui::Runtime* rt = ui::Runtime::Current();
    ui::Window* model = rt ? rt->Resolve(window) : nullptr;
    QWidget* top = backend.TopWidget(window);
    if (!model || !top || !top->isVisible()) return findings;

    struct Shown {
        std::string name;
        QWidget* widget;
    };
    std::vector<Shown> shown;
    for (auto& c : model->controls()) {
        QWidget* w = backend.ControlWidget(ui::ControlRef(window, c->name()));
        if (w && w->isVisible() && !ClipOf(w, top).isEmpty()) shown.push_back({c->name(), w});
    }
    std::map<QWidget*, std::vector<QRect>> covers;
    auto coverOf = [&](QWidget* w) -> const std::vector<QRect>& {
        auto it = covers.find(w);
        if (it == covers.end()) it = covers.emplace(w, CoverOf(w, top)).first;
        return it->second;
    };

    auto problem = [&](const std::string& control, const QString& text, const std::string& what) {
        findings.push_back(ProblemFinding(window.id(), control, text, what));
    };

    for (const Shown& s : shown) {
        QWidget* w = s.widget;
        // A tab taller than the window that holds it: what lies in the part cut off below is
        // out of sight. (A tab running past its window with nothing there is as its form
        // places it.)
        if (dynamic_cast<TabBox*>(w) && w->parentWidget() &&
            w->geometry().bottom() > w->parentWidget()->rect().bottom()) {
            const QRect seen = ClipOf(w, top);
            for (auto& c : model->controls()) {
                QWidget* inside = backend.ControlWidget(ui::ControlRef(window, c->name()));
                if (!inside || inside == w || !w->isAncestorOf(inside) || !inside->isVisible()) continue;
                const QRect r(inside->mapTo(top, QPoint(0, 0)), inside->size());
                if (r.bottom() > seen.bottom())
                    problem(c->name(), QString(),
                            "out of sight below its window: " + std::to_string(r.bottom() - seen.bottom()) + " px");
            }
        }
        // An edit box whose opening value, meant to be read whole, does not fit; a date box's
        // date always is.
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && ReadWhole(edit->text())) {
            if (const int over = EditValueOverflow(edit))
                problem(s.name, edit->text(), "text wider than the box by " + std::to_string(over) + " px");
        }
        if (auto* date = qobject_cast<QDateEdit*>(w)) {
            if (auto* edit = date->findChild<QLineEdit*>(); edit && EditValueOverflow(edit))
                problem(s.name, edit->text(),
                        "date wider than the box by " + std::to_string(EditValueOverflow(edit)) + " px");
        }
        // A control standing across a line of the frame of the group it lies in (where it
        // covers the line: a text's words, a solid control's whole box).
        if (auto* group = dynamic_cast<GroupFrame*>(w->parentWidget())) {
            const QRect frame = group->FrameRect().translated(group->mapTo(top, QPoint(0, 0)));
            int up = 0, down = 0, leftIn = 0, rightIn = 0;
            for (const QRect& r : coverOf(w)) {
                if (r.left() > frame.right() || r.right() < frame.left() || r.top() > frame.bottom() ||
                    r.bottom() < frame.top())
                    continue;
                if (r.top() <= frame.top()) up = std::max(up, frame.top() - r.top() + 1);
                if (r.bottom() >= frame.bottom()) down = std::max(down, r.bottom() - frame.bottom() + 1);
                if (r.left() <= frame.left()) leftIn = std::max(leftIn, frame.left() - r.left() + 1);
                if (r.right() >= frame.right()) rightIn = std::max(rightIn, r.right() - frame.right() + 1);
            }
            if (const std::string sides = SidesText(up, down, leftIn, rightIn); !sides.empty())
                problem(s.name, QString(), "across its group's frame: " + sides + " px");
        }
        // A group or container cut by what holds it.
        if (qobject_cast<QGroupBox*>(w) && w->parentWidget()) {
            const QRect inParent = w->geometry();
            const QRect room = w->parentWidget()->rect();
            if (!room.contains(inParent)) {
                const int right = std::max(0, inParent.right() - room.right());
                const int bottom = std::max(0, inParent.bottom() - room.bottom());
                const int left = std::max(0, room.left() - inParent.left());
                const int topCut = std::max(0, room.top() - inParent.top());
                const std::string cut = SidesText(topCut, bottom, left, right);
                problem(s.name, QString(), "cut by its container: " + cut + " px");
            }
        }
    }

    for (const Shown& s : shown) {
        const QPoint at = s.widget->mapTo(top, QPoint(0, 0));
        const QRect clip = ClipOf(s.widget, top);
        for (const Piece& piece : PiecesOf(s.widget)) {
            // A one-line text that wraps (a box three lines tall or more holds a paragraph,
            // which wraps by design).
            if (!piece.text.contains(QLatin1Char('\n')) && piece.runs.size() >= 2 &&
                !qobject_cast<QComboBox*>(s.widget) && piece.box.height() < 3 * LinePitch(piece.font))
                problem(s.name, piece.text, "wraps onto " + std::to_string(piece.runs.size()) + " lines");
            const QRect box = piece.box.translated(at) & clip;
            std::map<std::string, QRect> worstCover;  // by covering control: the largest part hidden
            std::map<std::string, QString> worstText;
            for (const TextRun& run : piece.runs) {
                const QRect ink = InkOf(piece.font, run).translated(at);
                if (ink.isEmpty()) continue;
                LayoutFinding f;
                f.window = window.id();
                f.control = s.name;
                f.text = run.text.toStdString();
                f.top = std::max(0, box.top() - ink.top());
                f.bottom = std::max(0, ink.bottom() - box.bottom());
                f.left = std::max(0, box.left() - ink.left());
                f.right = std::max(0, ink.right() - box.right());
                if (box.isEmpty()) f.bottom = ink.height();
                if (f.top || f.bottom || f.left || f.right) findings.push_back(f);
                for (const QRect& word : WordInksOf(piece.font, run)) {
                    const QRect seen = word.translated(at) & box;
                    if (seen.isEmpty()) continue;
                    for (const Shown& other : shown) {
                        if (other.widget == s.widget || other.widget->isAncestorOf(s.widget)) continue;
                        if (!PaintedOver(other.widget, s.widget, top)) continue;
                        for (const QRect& r : coverOf(other.widget)) {
                            const QRect hidden = r & seen;
                            auto& worst = worstCover[other.name];
                            if (hidden.width() * hidden.height() <= worst.width() * worst.height()) continue;
                            worst = hidden;
                            worstText[other.name] = run.text;
                        }
                    }
                }
            }
            // One finding per covering control: where it hides most.
            for (const auto& [name, hidden] : worstCover) {
                if (hidden.isEmpty()) continue;
                LayoutFinding c;
                c.window = window.id();
                c.control = s.name;
                c.text = worstText[name].toStdString();
                c.coveredBy = name;
                c.coveredWidth = hidden.width();
                c.coveredHeight = hidden.height();
                findings.push_back(c);
            }
        }
    }
    return findings;
}

std::vector<int> DrawnTabs(QtBackend& backend, const ui::ControlRef& tab) {
    auto* tabs = dynamic_cast<TabBox*>(backend.ControlWidget(tab));
    QWidget* top = backend.TopWidget(tab.window());
    std::vector<int> clickable;
    if (!tabs || !top || !tabs->isVisible()) return clickable;
    FormTabBar* bar = tabs->bar();
    for (int i : DrawnTabsOf(tabs)) {
        const QPoint centre = bar->mapTo(top, bar->tabRect(i).center());
        QWidget* hit = top->childAt(centre);
        if ((hit == bar || bar->isAncestorOf(hit)) && bar->tabAt(bar->mapFrom(top, centre)) == i) clickable.push_back(i);
    }
    return clickable;
}

std::vector<LayoutFinding> AuditWindowInput(QtBackend& backend, const ui::WindowRef& window,
                                            std::span<const IntendedCover> intended) {
    std::vector<LayoutFinding> findings;
    ui::Runtime* rt = ui::Runtime::Current();
    ui::Window* model = rt ? rt->Resolve(window) : nullptr;
    QWidget* top = backend.TopWidget(window);
    if (!model || !top || !top->isVisible()) return findings;

    std::unordered_map<QWidget*, std::string> controlOf;
    for (auto& c : model->controls())
        if (QWidget* w = backend.ControlWidget(ui::ControlRef(window, c->name()))) controlOf[w] = c->name();
    // The control a widget belongs to: its own or the nearest one it lies in.
    auto owner = [&](QWidget* w) -> std::string {
        for (; w && w != top; w = w->parentWidget())
            if (auto it = controlOf.find(w); it != controlOf.end()) return it->second;
        return std::string();
    };
    auto problem = [&](const std::string& control, const QString& text, const std::string& what) {
        findings.push_back(ProblemFinding(window.id(), control, text, what));
    };
    auto where = [](const QPoint& p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; };

    for (auto& c : model->controls()) {
        QWidget* w = backend.ControlWidget(ui::ControlRef(window, c->name()));
        if (!w || !w->isVisible() || !w->isEnabled()) continue;
        if (auto* tabs = dynamic_cast<TabBox*>(w); tabs && tabs->headers()) {
            // The strip shows the pages the model shows, each tab where a click reaches it.
            const std::vector<int> drawn = DrawnTabsOf(tabs);
            const std::vector<int> clickable = DrawnTabs(backend, ui::ControlRef(window, c->name()));
            for (int i = 0; i < tabs->bar()->count(); ++i) {
                const bool shown = i >= static_cast<int>(c->hiddenPages.size()) || !c->hiddenPages[i];
                const bool isDrawn = std::find(drawn.begin(), drawn.end(), i) != drawn.end();
                const QString caption = tabs->bar()->tabText(i);
                if (shown && !isDrawn) problem(c->name(), caption, "tab " + std::to_string(i + 1) + " not drawn");
                else if (!shown && isDrawn) problem(c->name(), caption, "hidden page " + std::to_string(i + 1) + " has a tab");
                else if (shown && std::find(clickable.begin(), clickable.end(), i) == clickable.end())
                    problem(c->name(), caption, "tab " + std::to_string(i + 1) + " takes no click at its centre");
            }
            continue;
        }
        if (!TakesInputByKind(c->kind()) && !BindsMouse(window, c->name())) continue;
        if (!rt->AcceptsInput(*c)) continue;
        const QRect clip = ClipOf(w, top);
        if (clip.isEmpty()) continue;
        const QPoint centre = clip.center();
        QWidget* hit = top->childAt(centre);
        if (hit == w || (hit && w->isAncestorOf(hit))) continue;
        const std::string by = owner(hit);
        if (!by.empty() && model->EventTarget(by) == c->name()) continue;  // a caption acting as its button
        const bool meant = std::any_of(intended.begin(), intended.end(), [&](const IntendedCover& i) {
            return i.window == window.id() && i.covered == c->name() && Inside(*model, by, i.covering);
        });
        if (meant) continue;
        problem(c->name(), QString(), "a click at its centre " + where(centre) + " goes to " +
                                          (by.empty() ? std::string(hit ? "the window" : "nothing") : by));
    }
    return findings;
}

}  // namespace vornel::qt
