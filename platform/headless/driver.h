// The test driver: drives windows like a user on the headless backend. One Driver per test;
// it owns the runtime while it lives.
//
//   headless::Driver d;
//   ui::WindowRef w = d.Load("DemoWindow");
//   d.Type(w["编辑框1"], "abc");              // KeyDown, the character, Changed, KeyUp
//   d.Click(w["按钮1"]);
//   d.Advance(1000);                          // every tick and posted event of that second
//   d.JoinWorkers();                          // what the workers posted is done too
//   EXPECT_EQ(d.Field(w["编辑框2"]), T("abc"));
//   EXPECT_EQ(d.Clipboard(), T("..."));
//
// User actions return false when the control takes no input (gone, hidden, disabled, behind
// a modal window) or a handler swallowed the gesture. Posted work (a posted unload, a
// worker's writes) waits for ProcessEvents, Advance or JoinWorkers.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"

namespace vornel::headless {

class Driver {
public:
    Driver();
    // Closes the windows that are still loaded (Destroying fires), lets the workers end and
    // shuts the runtime down.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    HeadlessBackend& backend() { return *backend_; }
    ui::Runtime& runtime() { return *runtime_; }

    ui::WindowRef Load(std::string_view id, bool modal = false) { return ui::LoadWindow(id, modal); }
    ui::WindowRef Window(std::string_view id) { return ui::FindWindow(id); }

    // --- A user's input
    bool Type(const ui::ControlRef& field, std::string_view utf8) { return Type(field, T(utf8)); }
    bool Type(const ui::ControlRef& field, const Text& text) { return ui::input::Type(field, text); }
    bool Paste(const ui::ControlRef& field, std::string_view utf8) { return Paste(field, T(utf8)); }
    bool Paste(const ui::ControlRef& field, const Text& text) { return ui::input::Paste(field, text); }
    bool Click(const ui::ControlRef& c) { return ui::input::Click(c); }
    bool DoubleClick(const ui::ControlRef& c) { return ui::input::DoubleClick(c); }
    bool RightClick(const ui::ControlRef& c) { return ui::input::RightClick(c); }
    bool PressKey(const ui::ControlRef& c, int code, int state = 0) { return ui::input::PressKey(c, code, state); }
    // A press on `c` whose handler starts an interactive move or resize, the mouse steps
    // (HeadlessBackend::ScriptDrag) played inside it, then the release.
    bool Drag(const ui::ControlRef& c, std::vector<HeadlessBackend::DragStep> steps) {
        backend_->ScriptDrag(std::move(steps));
        const bool pressed = ui::input::MouseDown(c, 0, 0);
        backend_->ScriptDrag({});  // a press that started no move leaves no script behind
        return ui::input::MouseUp(c, 0, 0) && pressed;
    }
    bool Choose(const ui::ControlRef& combo, int index) { return ui::input::ChooseItem(combo, index); }
    bool ClickRow(const ui::ControlRef& list, int row) { return ui::input::ClickRow(list, row); }
    bool DoubleClickRow(const ui::ControlRef& list, int row) { return ui::input::DoubleClickRow(list, row); }
    // At a point of the list's client area (header included): the row there becomes current.
    bool ClickListAt(const ui::ControlRef& list, int x, int y) { return ui::input::ClickListAt(list, x, y); }
    bool DoubleClickListAt(const ui::ControlRef& list, int x, int y) { return ui::input::DoubleClickListAt(list, x, y); }
    bool PickColor(const ui::ControlRef& picker, std::uint32_t colour) { return ui::input::PickColor(picker, colour); }
    bool ChooseMenuItem(const ui::ControlRef& item) { return ui::input::ChooseMenuItem(item); }
    bool Close(const ui::WindowRef& w) { return ui::input::CloseWindow(w); }
    bool TrayEvent(const ui::WindowRef& w, int arg) { return ui::input::TrayEvent(w, arg); }

    // --- Time
    // Lets `ms` of virtual time pass: every timer tick, posted event and scheduled action
    // falling in it runs in time order, the ones due at the end included.
    void Advance(std::int64_t ms);
    void ProcessEvents() { runtime_->ProcessEvents(); }
    // Processes events until every worker thread has ended (virtual time passes only for
    // workers that sleep); true when none is left.
    bool JoinWorkers() { return runtime_->JoinWorkers(); }
    // ProcessEvents, then JoinWorkers.
    void Settle();
    std::int64_t Now() const { return backend_->NowMs(); }
    // Runs `action` `afterMs` from now, inside whatever wait is running then.
    void At(std::int64_t afterMs, std::function<void()> action);
    int RunMainLoop() { return runtime_->RunMainLoop(); }

    // --- Reading
    Text Field(const ui::ControlRef& c) const { return c.Text(); }
    // A file by its program path (GBK, Windows style), as sys::ReadFileBytes reads it.
    Bytes ReadFile(const Text& path) const;
    Text Clipboard() const { return Text::FromUtf8(backend_->clipboardUtf8()); }
    // The addresses handed to the shell, in order.
    std::vector<std::string> OpenedUrls() const;

    // --- Scripts (see HeadlessBackend)
    void WhenModal(std::string id, std::function<void(const ui::WindowRef&)> script) {
        backend_->WhenModal(std::move(id), std::move(script));
    }
    void AnswerMessageBox(int button) { backend_->AnswerMessageBox(button); }
    void WhileMessageBox(std::function<void()> script) { backend_->WhileMessageBox(std::move(script)); }
    void AnswerFileDialog(std::optional<Text> path) { backend_->AnswerFileDialog(std::move(path)); }

private:
    HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<ui::Runtime> runtime_;
};

}  // namespace vornel::headless
