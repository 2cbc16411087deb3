// The desktop backend in a program linked without its browser part, as the removal program
// is: its browser boxes stay empty, and the first one made says so on standard error, once.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "../qt/qt_test_support.h"

namespace vornel::test {
namespace {

const std::string kNoEngineLine = "This build has no web engine: browser boxes stay empty.\n";

// Standard error written to a temporary file while the object lives.
class CapturedStderr {
public:
    CapturedStderr() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        if (file_) ::dup2(::fileno(file_), 2);
    }
    ~CapturedStderr() {
        Restore();
        if (file_) std::fclose(file_);
    }
    // What was written; standard error goes back to where it went.
    std::string Restore() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
            saved_ = -1;
        }
        std::string text;
        if (!file_ || std::fseek(file_, 0, SEEK_SET) != 0) return text;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, n);
        return text;
    }

private:
    std::FILE* file_;
    int saved_ = -1;
};

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class NoBrowserEngineTest : public QtTest {};

TEST_F(NoBrowserEngineTest, TheFirstBrowserBoxMadeSaysOnceThatBrowserBoxesStayEmpty) {
    RegisterTestForm("NoEngineTest", R"({"window": {"title": "浏览", "place": [20, 20, 640, 480]},
        "controls": [
          {"kind": "HtmlViewer", "name": "超文本浏览框1", "place": [0, 0, 300, 200], "address": "https://shop.example.com/"},
          {"kind": "HtmlViewer", "name": "超文本浏览框2", "place": [300, 0, 300, 200]}]})");
    RegisterTestWindow("NoEngineTest", {}, "NoEngineTest");
    CapturedStderr captured;
    // Boxes given pages: one by its form, one by the program, in two loads of the window.
    for (int load = 0; load < 2; ++load) {
        ui::WindowRef w = Show("NoEngineTest");
        ASSERT_TRUE(w.IsCreated());
        w["超文本浏览框2"].SetAddress(T("https://shop.example.com/item.htm"));
        w["超文本浏览框1"].SetAddress(T("about:blank"));
        Process();
        // Nothing shows in them.
        for (const char* box : {"超文本浏览框1", "超文本浏览框2"}) {
            QWidget* host = WidgetOf(w[box]);
            ASSERT_NE(host, nullptr);
            EXPECT_TRUE(host->findChildren<QWidget*>().isEmpty()) << box;
        }
        runtime_->UnloadWindow(w, true);
        Process();
    }
    const std::string text = captured.Restore();
    EXPECT_EQ(CountOf(text, kNoEngineLine), 1u) << text;
}

}  // namespace
}  // namespace vornel::test
