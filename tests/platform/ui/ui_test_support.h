// Helpers of the runtime's tests: windows whose handlers a test binds inline, and an event
// log for checking orders.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/driver.h"
#include "support/text_printer.h"

namespace vornel::test {

// A handler whose bindings the test gives; its protected helpers are opened up.
class TestHandler : public ui::WindowHandler {
public:
    using Binder = std::function<void(TestHandler&)>;
    explicit TestHandler(Binder binder) : binder_(std::move(binder)) {}
    void Bind() override {
        if (binder_) binder_(*this);
    }
    using ui::WindowHandler::Close;
    using ui::WindowHandler::Ctl;
    using ui::WindowHandler::Field;
    using ui::WindowHandler::On;
    using ui::WindowHandler::OnWindow;
    using ui::WindowHandler::SetField;
    using ui::WindowHandler::StartThread;
    using ui::WindowHandler::Timer;
    using ui::WindowHandler::window;

private:
    Binder binder_;
};

// Registers window `id` with the demonstration form (or the form `form`) and inline handlers.
inline void RegisterTestWindow(const std::string& id, TestHandler::Binder binder = {},
                               const std::string& form = "DemoWindow") {
    ui::RegisterWindow(id, form, [binder] { return std::make_unique<TestHandler>(binder); });
}

// A form given as JSON text, registered as "forms/<name>.json".
inline void RegisterTestForm(const std::string& name, const std::string& json) {
    ui::RegisterResource("forms/" + name + ".json", json);
}

// A hidden window with one edit box and one timer.
inline void RegisterHiddenForm() {
    RegisterTestForm("HiddenTest", R"({"window": {"visible": false},
        "controls": [{"kind": "EditBox", "name": "编辑框1"}, {"kind": "Timer", "name": "时钟1"}]})");
}

struct EventLog {
    std::vector<std::string> entries;
    void Add(const std::string& e) { entries.push_back(e); }
    std::string Joined() const {
        std::string s;
        for (auto& e : entries) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

}  // namespace vornel::test
