// Shared pieces of the shell's tests: a fixture with a temporary data folder and a headless
// driver, and small stand-in windows (registered with forms made on the spot) for the
// windows of other parts of the program that the shell opens or closes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/program.h"
#include "app/reveal.h"
#include "app/shell.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"
#include "support/temp_dir.h"

namespace vornel::app::test {

// A window with one form and optional Created / Destroying / Tick callbacks.
struct StandIn {
    std::function<void(const ui::WindowRef&)> created;
    std::function<void(const ui::WindowRef&)> destroying;
    std::function<void(const ui::WindowRef&)> tick;  // of its Timer "时钟1", if the form has one
};

class StandInWindow : public ui::WindowHandler {
public:
    explicit StandInWindow(std::shared_ptr<StandIn> s) : s_(std::move(s)) {}
    void Bind() override {
        OnWindow(ui::Ev::Created, [this] {
            if (s_->created) s_->created(window());
        });
        OnWindow(ui::Ev::Destroying, [this] {
            if (s_->destroying) s_->destroying(window());
        });
        On("时钟1", ui::Ev::Tick, [this] {
            if (s_->tick) s_->tick(window());
        });
    }

private:
    std::shared_ptr<StandIn> s_;
};

// Registers window `id` with the form text `form` (JSON) under the form name "Test<id>".
// Registrations outlive the test: a fixture registers its stand-ins anew before it loads
// them, and state a stand-in shares with a test is held by shared_ptr.
inline void RegisterStandIn(const std::string& id, const std::string& form, StandIn s = {}) {
    const std::string formName = "Test" + id;
    ui::RegisterResource("forms/" + formName + ".json", Bytes(form));
    auto shared = std::make_shared<StandIn>(std::move(s));
    ui::RegisterWindow(id, formName, [shared] { return std::make_unique<StandInWindow>(shared); });
}

// A visible tool window with a button (a generator, say).
inline constexpr const char* kToolForm =
    R"({"window": {"title": "工具", "place": [100, 100, 300, 200]},
        "controls": [{"kind": "Button", "name": "按钮1", "place": [10, 10, 80, 24], "caption": "生成"},
                     {"kind": "Timer", "name": "时钟1"}]})";
// A hidden window (a preview holder).
inline constexpr const char* kHiddenForm =
    R"({"window": {"title": "预览", "place": [0, 0, 200, 100], "visible": false}, "controls": []})";
// A modal update window stand-in.
inline constexpr const char* kUpdateForm =
    R"({"window": {"title": "更新", "place": [0, 0, 300, 200]}, "controls": []})";

class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        // A start makes the data folder the current folder; the folder found here comes back
        // before the data folder is removed.
        std::error_code ec;
        found_ = std::filesystem::current_path(ec);
        for (const char* name : kSettings) SetSettingForTests(name, std::nullopt);
        FreeGlobals();
        // Every window of the program; a fixture registers its stand-ins after this.
        RegisterProgramWindows();
    }
    ~ShellTest() override {
        driver_.reset();
        FreeGlobals();
        for (const char* name : kSettings) SetSettingForTests(name, std::nullopt);
        std::error_code ec;
        if (!found_.empty()) std::filesystem::current_path(found_, ec);
    }

    // A fixture whose windows call back into its own members ends the driver in its own
    // destructor, before those members go.
    void EndDriver() { driver_.reset(); }

    headless::Driver& d() { return *driver_; }
    headless::HeadlessBackend& backend() { return driver_->backend(); }

    // ConfigFile says "do not prompt", so that the start runs without the guide prompt.
    static void SkipGuidePrompt() {
        WriteIniValue(ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("1"));
    }
    // Starts the program on the windows registered (the start window runs its whole start
    // sequence).
    ui::WindowRef Start() {
        EXPECT_TRUE(LaunchProgram());
        return ui::FindWindow(kMainWindow);
    }
    bool ModalLoaded(const std::string& id) const {
        for (const std::string& m : driver_->backend().modalLoads())
            if (m == id) return true;
        return false;
    }

    static constexpr const char* kSettings[] = {
        "MakerServerAddress", "QuestionnaireAddress", "SupportChatLink", "GroupJoinLink", "GuideVideoAddress",
        "StartupConnectTimeoutSeconds", "StartupTotalTimeoutSeconds", "MakerSiteAddress"};

    std::filesystem::path found_;  // the current folder before the test
    vornel::test::TempDataDir data_;
    std::unique_ptr<headless::Driver> driver_ = std::make_unique<headless::Driver>();
};

}  // namespace vornel::app::test
