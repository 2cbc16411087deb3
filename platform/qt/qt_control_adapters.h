// One adapter per control kind: how the kind's widget is made, tied to the user's input and
// kept in step with the model. The view looks a control's adapter up once, when it makes the
// widget, and asks it wherever the kinds differ; a new kind is a new adapter in the registry
// (qt_control_adapters.cpp), not a new case in the view.
//
// An adapter is only ever handed the widget it made itself, so it may take that widget's type
// for granted.
#pragma once

#include <QColor>
#include <QObject>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/ui.h"

class QTreeWidget;

namespace vornel::qt {

// What the view that shows a control offers its adapter.
class ControlSite {
public:
    // The receiver of the widgets' signals: what is tied to it ends with the view. Callbacks
    // that are no connections check it is still there before they reach the view.
    virtual QObject* SignalContext() const = 0;
    // While the view writes the model's state into the widgets, what they report is no user's doing.
    virtual bool IsUpdating() const = 0;
    virtual ui::Control* Model(const std::string& name) const = 0;
    // The user changed an edit box's text, or moved its caret or selection.
    virtual void UserEdited(const std::string& name) = 0;
    virtual void UserCaret(const std::string& name) = 0;
    // The user asked for a colour picker's dialog.
    virtual void UserPickColour(const std::string& name) = 0;
    // Hands the user's input on the control to the runtime, which then looks at its state again;
    // with `resync` the widget shows the model's state afterwards (the input may have been
    // refused or adjusted) unless the window went.
    virtual void UserInput(const std::string& name, const std::function<void(const ui::ControlRef&)>& input,
                           bool resync) = 0;
    // A tab's pages were made only now: the controls placed on them go onto them.
    virtual void PagesMade(const ui::Control& tab) = 0;
    // A tab's page shows: its controls get their widgets the first time.
    virtual void ShowPage(const std::string& tab, int page) = 0;

protected:
    ~ControlSite() = default;
};

// What the user left in an edit box: its text and the caret, in bytes.
struct EditedText {
    Text text;
    int caret = 0;
};
// An edit box's caret (length 0) or selection, in bytes.
struct ByteSelection {
    int start = 0;
    int length = 0;
};

class ControlAdapter {
public:
    virtual ~ControlAdapter() = default;

    // --- Making
    // The widget of the control, in `parent`; null for a kind that has none.
    virtual QWidget* Make(const ui::Control& c, QWidget* parent) const = 0;
    // The adapter of this one control: a kind whose widget depends on its form (an edit box's
    // lines) names the adapter for the form.
    virtual const ControlAdapter& For(const ui::Control&) const { return *this; }
    // Ties the widget's signals to the user's input.
    virtual void Connect(QWidget*, const std::string& /*name*/, ControlSite&) const {}
    // Where the controls on page `page` of this container go; null: into the widget itself.
    virtual QWidget* PageOf(QWidget*, int /*page*/) const { return nullptr; }

    // --- Model to widget, by group of properties
    // The widget has its place and size.
    virtual void Placed(const ui::Control&, QWidget*) const {}
    // Whether the widget may be enabled when the model says so.
    virtual bool Enableable(const ui::Control&) const { return true; }
    // The kind's font is underlined (set on the widget even when the form gives no font).
    virtual bool Underlined() const { return false; }
    // TextColor, BackColor, LineColor, FillColor, Shape; by default the text and back colours
    // go into the widget's palette.
    virtual void ApplyColours(const ui::Control& c, QWidget* w) const;
    // Text, Caption, Date.
    virtual void ApplyText(const ui::Control&, QWidget*) const {}
    // SelectionStart, SelectionLength.
    virtual void ApplySelection(const ui::Control&, QWidget*) const {}
    // ReadOnly, Password.
    virtual void ApplyEditing(const ui::Control&, QWidget*) const {}
    virtual void ApplyChecked(const ui::Control&, QWidget*) const {}
    // Minimum, Maximum, Position.
    virtual void ApplyRange(const ui::Control&, QWidget*) const {}
    // Color.
    virtual void ApplyColor(const ui::Control&, QWidget*) const {}
    // Picture and the four pictures of a picture button.
    virtual void ApplyPictures(const ui::Control&, QWidget*) const {}
    // Items, CurrentItem, Pages, CurrentPage, Headers, and what changes without a property: a
    // list's rows, a canvas's sprites.
    virtual void ApplyContent(const ui::Control&, QWidget*, ControlSite&) const {}

    // --- Widget to model
    // An edit box's text as the user left it; nothing for the other kinds.
    virtual std::optional<EditedText> EditedOf(QWidget*) const { return std::nullopt; }
    virtual std::optional<ByteSelection> SelectionOf(QWidget*) const { return std::nullopt; }

    // --- Input
    // The widget is no button but the kind reports a click all the same.
    virtual bool ClicksWithoutButton() const { return false; }
    // The kind takes the mouse as the canvas's own gestures (sprites).
    virtual bool CanvasGestures() const { return false; }
    // A left press held on the kind may have the moves and the release go to the control under
    // the pointer (when its window's form asks for it).
    virtual bool RetargetsHeldMouse() const { return false; }
    // A press a handler swallowed: the widget no longer looks pressed.
    virtual void Unpress(QWidget*) const {}
    // The list the widget shows its rows in; null for the kinds without rows.
    virtual QTreeWidget* Rows(QWidget*) const { return nullptr; }
};

// A colour property (0x00BBGGRR); nothing while it is empty.
std::optional<QColor> ColourProperty(const ui::Control& c, std::string_view prop);

// The adapter registered for a kind (every kind has one, a kind without a widget too); null
// only for a kind that was never registered.
const ControlAdapter* AdapterOf(ui::Kind kind);
// The adapter of one control: its kind's, as the control's form picks it.
const ControlAdapter* AdapterFor(const ui::Control& c);

}  // namespace vornel::qt
