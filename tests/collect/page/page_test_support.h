// A window with a browser box on the headless backend, its pages served from fixtures.
#pragma once

#include <gtest/gtest.h>

#include "collect/page/page_document.h"
#include "collect/page/page_scroller.h"
#include "platform/headless/driver.h"
#include "support/page_cases.h"
#include "../../platform/ui/ui_test_support.h"

namespace vornel::test {

inline constexpr const char* kBase = "http://127.0.0.1:8123";
inline constexpr const char* kOtherBase = "http://localhost:8123";

class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestForm("PageTestForm", R"({"window": {"title": "页面", "place": [0, 0, 800, 600]},
            "controls": [
              {"kind": "HtmlViewer", "name": "超文本浏览框1", "place": [0, 0, 600, 500]},
              {"kind": "HtmlViewer", "name": "超文本浏览框2", "place": [600, 0, 100, 100]},
              {"kind": "Button", "name": "按钮1", "place": [700, 0, 80, 24], "caption": "按钮"}]})");
        RegisterTestWindow("PageTest", [this](TestHandler& h) {
            h.On("按钮1", ui::Ev::Clicked, [this] { clicks.push_back(ui::GetUptimeMs()); });
        }, "PageTestForm");
        w = driver.Load("PageTest");
        ASSERT_TRUE(w.IsCreated());
    }
    void Serve(const std::vector<FixturePage>& pages, const Text& compatibility = Text()) {
        for (const FixturePage& p : pages) {
            headless::HeadlessBackend::Page page;
            page.html = T(p.html);
            page.compatibility = compatibility;
            driver.backend().ServePage(T(std::string(kBase) + p.path), page);
            driver.backend().ServePage(T(std::string(kOtherBase) + p.path), page);
        }
    }
    void Open(const std::string& path) { Viewer().SetAddress(T(std::string(kBase) + path)); }
    ui::ControlRef Viewer() { return w["超文本浏览框1"]; }
    // Serves the query fixtures, opens the main page and attaches `doc` to it.
    bool AttachToMainPage(collect::PageDocument& doc) {
        Serve(QueryFixturePages(kOtherBase));
        Open("/main.html");
        return doc.Attach(Viewer().Handle());
    }

    headless::Driver driver;
    ui::WindowRef w;
    std::vector<std::int64_t> clicks;
};

}  // namespace vornel::test
