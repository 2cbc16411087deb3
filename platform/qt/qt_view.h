// A loaded window on the screen: a top-level widget and one widget per control, kept in step
// with the model, with the user's input sent back through ui::input.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/qt/qt_control_adapters.h"
#include "platform/qt/qt_style.h"
#include "platform/ui/ui.h"

class QKeyEvent;
class QMouseEvent;
class QWindow;

namespace vornel::qt {

// How the window system is asked to take over the move of a window
// (QWindow::startSystemMove); a test puts a window system of its own in its place. Nothing:
// the window system's own.
using SystemMoveStarter = std::function<bool(QWindow*)>;
void SetSystemMoveForTests(SystemMoveStarter starter);

class QtBackend;
class QtView;
class PictureData;

// The top-level widget of a window. It forwards what the user does to the window itself
// (close box, moving, resizing, activation) to its view, and paints the background.
class WindowWidget : public QWidget {
public:
    WindowWidget();
    ~WindowWidget() override;
    QtView* view() const { return view_; }
    void Detach() { view_ = nullptr; }
    PictureData& background() { return *background_; }
    void SetBackColor(std::optional<QColor> c) {
        backColor_ = c;
        update();
    }
    void SetStyle(std::shared_ptr<const WindowStyle> style);
    // Whether the window has been painted once; `work` runs once that first paint is done
    // (at once when it is).
    bool painted() const { return painted_; }
    void AfterFirstPaint(std::function<void()> work);

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    friend class QtView;
    QtView* view_ = nullptr;
    std::unique_ptr<PictureData> background_;
    std::optional<QColor> backColor_;
    std::shared_ptr<const WindowStyle> style_;
    QPixmap backgroundTile_;  // the style's background picture, made once per style
    bool painted_ = false;
    std::vector<std::function<void()>> afterFirstPaint_;
    void FirstPainted();
};

class QtView : public ui::WindowView, private ControlSite {
public:
    QtView(QtBackend& backend, ui::Window& window);
    ~QtView() override;

    // --- ui::WindowView
    void Loaded() override;
    void PropertyWritten(ui::Control& c, std::string_view prop) override;
    void ContentChanged(ui::Control& c) override;
    void BringToFront() override;
    void InputBlocked(bool blocked) override { blocked_ = blocked; }
    void FocusChanged(ui::Control& c) override;
    void ControlRaised(ui::Control& c) override;
    void EnsureVisible(ui::Control& list, int row) override;
    std::optional<ui::ListHit> HitTestList(ui::Control& list, int x, int y) override;
    std::optional<ui::Point> ListItemPosition(ui::Control& list, int row) override;
    void StartInteractiveMove(ui::Control& c, int hitCode) override;
    Bytes DrawnPicture(ui::Control& c) override;

    const std::string& id() const { return id_; }
    ui::WindowRef ref() const { return ref_; }
    WindowWidget* top() const { return top_; }
    // The control's widget; null for the window itself and controls without one.
    QWidget* Widget(const std::string& name) const;
    // Where an HtmlViewer's browser goes (made first if its page was never shown).
    QWidget* BrowserHost(const std::string& name);
    // The control's widget, made first when it waits for its page to be shown.
    QWidget* MadeWidget(const std::string& name);
    bool blocked() const { return blocked_; }
    // Takes the backend's window style (or the toolkit's look without one).
    void ApplyStyle();
    // A modal window opens: a window its model shows is put on the screen now, also while
    // its Created handler still runs (a start sequence that goes on into a modal prompt).
    void ShowBeforeModal();

    // The backend's application-wide filter hands over every input event aimed at a widget
    // of this window; true eats it.
    bool Filter(QWidget* receiver, QEvent* e);

private:
    friend class WindowWidget;
    struct Drag {
        std::string control;  // "" for the window
        int hit = 2;
        QPoint anchor;        // global position of the press
        QRect start;          // the control's (or window's) place then
        bool waiting = false; // the window's move, until the pointer has gone the drag distance
    };

    // A control's widget and the adapter of its kind that made it.
    struct Shown {
        QPointer<QWidget> widget;
        const ControlAdapter* adapter = nullptr;
    };
    // A mouse event on a control (or the window), as the parts of the filter read it.
    struct MouseInput {
        QEvent::Type type;
        const QMouseEvent* event;
        std::string name;  // "" for the window
        const ControlAdapter* adapter;
        QWidget* root;              // the control's widget
        QPoint at;                  // the point in it
        QTreeWidget* rows;          // a list whose rows the event is on; else null
        int state = 0, button = 0;  // keys held (KeyStateOf), the button (ui::input)
    };

    // --- ControlSite
    QObject* SignalContext() const override { return context_.get(); }
    bool IsUpdating() const override { return updating_ != 0; }
    ui::Control* Model(const std::string& name) const override;
    void UserEdited(const std::string& name) override;
    void UserCaret(const std::string& name) override;
    void UserPickColour(const std::string& name) override;
    void UserInput(const std::string& name, const std::function<void(const ui::ControlRef&)>& input,
                   bool resync) override;
    void PagesMade(const ui::Control& tab) override;
    // The first time a tab's page shows: its controls get their widgets.
    void ShowPage(const std::string& tab, int page) override;

    ui::ControlRef Ref(const std::string& name) const { return ui::ControlRef(ref_, name); }
    // The control's widget (while it lives) and adapter; null without one.
    const Shown* ShownOf(const std::string& name) const;
    // The adapter of the control a widget's input goes to ("": the window's own).
    const ControlAdapter& Adapter(const std::string& name) const;
    // The tab and page a control waits for: the outermost page on its way up that is not its
    // tab's current page; nothing when it shows with the window.
    std::optional<std::pair<std::string, int>> WaitingPage(const ui::Control& c) const;
    // Widgets for these controls (in form order), placed in their containers and stacked.
    void MakeWidgets(const std::vector<ui::Control*>& controls);
    QWidget* ContainerOf(const ui::Control& c) const;
    // The style's font for one control's widget (or the form's own font on top of the window's).
    void StyleWidget(const ui::Control& c, const Shown& s, const WindowStyle* style);
    void ApplyAll(ui::Control& c);
    void ApplyWindow(std::string_view prop);
    void ApplyControl(ui::Control& c, std::string_view prop);
    // The form's font on top of its container's; an underlined kind's always.
    void ApplyFont(const ui::Control& c, QWidget* w, bool underlined);
    void ApplyContent(const ui::Control& c);
    // The rows of a list's widget; null for the other kinds.
    QTreeWidget* ListRows(const std::string& name) const;
    void ApplyFlags();
    void ApplyRegion();
    void ShowWindow();
    // After the first showing: the model takes the place the window got on the screen.
    void KeptOnScreen();
    void HideWindow();
    void TieToOwner();
    // The control of a widget (its own or an ancestor's, up to the window); "" for the window.
    std::string ControlOf(QWidget* w, QWidget** root) const;
    // User actions the window's widget reports.
    void UserClose();
    void UserMoved(const QPoint& pos);
    void UserResized(const QSize& size);
    void UserDeactivated();
    void UserRestored();
    // The widget shows the model's state again (after a refused or adjusted input).
    void Resync(const std::string& name);
    // The parts of Filter: focus, keys, the mouse. A mouse part gives whether the input is
    // eaten, or nothing when it does not take the event (the runtime then has nothing to look at).
    bool FocusEvent(QWidget* receiver);
    bool KeyEvent(const std::string& name, QKeyEvent* e);
    bool MouseEvent(QWidget* receiver, QWidget* root, const std::string& name, QMouseEvent* e);
    bool RetargetHeld(const MouseInput& m);
    std::optional<bool> MousePress(const MouseInput& m);
    std::optional<bool> MouseRelease(const MouseInput& m);
    bool MouseMoved(const MouseInput& m);
    bool DragEvent(QEvent* e);
    void EndDrag();
    bool IsDuplicate(QWidget* receiver, QEvent* e);

    QtBackend& backend_;
    ui::Window& window_;
    ui::WindowRef ref_;
    std::string id_;
    QPointer<WindowWidget> top_;
    std::map<std::string, Shown> widgets_;
    std::unordered_map<QWidget*, std::string> roots_;
    // Controls waiting for their page: by tab and page in form order, and each one's place.
    std::map<std::string, std::map<int, std::vector<std::string>>> deferred_;
    std::unordered_map<std::string, std::pair<std::string, int>> deferredAt_;
    std::unique_ptr<QObject> context_;  // receiver of the widgets' signals; goes with the view
    std::shared_ptr<bool> alive_;
    bool blocked_ = false;
    bool placed_ = false;  // placed on the screen at its first showing
    int updating_ = 0;
    bool pressing_ = false;
    // A left press on a label of a window whose form asks for it ("retargetsMouse"): until the
    // release, moves and the release go to the control under the pointer.
    bool heldLabel_ = false;
    int swallowedPresses_ = 0;  // buttons whose press a handler swallowed: their release is dropped too
    QPoint pressGlobal_;
    std::optional<std::string> clickCandidate_;
    std::optional<Drag> drag_;
    struct LastInput {
        int type = 0, code = 0;
        int modifiers = 0;
        QPointF global;
        quint64 timestamp = 0;
        QPointer<QWidget> receiver;
    } last_;
};

}  // namespace vornel::qt
