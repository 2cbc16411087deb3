// Pieces the tests of the card sliders (four-card, eight-card) share: program text printed
// readably, the embedded templates, timer names, and a window fixture with the engine's
// windows and the gallery's stand-ins registered.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/gallery/placeholder.h"
#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "platform/ui/resources.h"
#include "support/generator_test_support.h"
#include "support/text_printer.h"

namespace vornel::cardtest {

using test::Count;
inline int Count(const Text& text, const std::string& utf8) { return test::Count(text, T(utf8)); }

inline Text Embedded(const std::string& resource) {
    const Bytes* b = ui::FindResource(resource);
    return b ? Text(*b) : Text();
}

// "时钟1".."时钟<last>", then `load` when it is not among them.
inline std::vector<std::string> Timers(int last, int load) {
    std::vector<std::string> names;
    for (int n = 1; n <= last; ++n) names.push_back("时钟" + std::to_string(n));
    if (load > last) names.push_back("时钟" + std::to_string(load));
    return names;
}

// Lines of a text split at CRLF, the empty piece after a final CRLF dropped.
inline std::vector<std::string> Lines(const Text& text) {
    std::vector<std::string> out;
    const std::string s = text.ToUtf8();
    std::size_t from = 0;
    for (std::size_t at = s.find("\r\n"); at != std::string::npos; at = s.find("\r\n", from)) {
        out.push_back(s.substr(from, at - from));
        from = at + 2;
    }
    if (from < s.size()) out.push_back(s.substr(from));
    return out;
}

// A window test with the engine's windows, the gallery's stand-ins and `Register`'s family.
template <void (*Register)()>
class CardWindowTest : public test::GeneratorWindowTestBase {
protected:
    CardWindowTest() {
        RegisterEngineWindows();
        gallery::RegisterPlaceholderWindows();
        Register();
    }
    static void At(const DateTime& when) {
        SetClockForTests([when] { return when; });
    }
    static Text SavedFile(const std::string& name) { return SettingsFolder() + T("\\") + T(name); }
    Text Generate(const ui::WindowRef& w) {
        EXPECT_TRUE(d.Click(w["按钮1"]));
        return d.Clipboard();
    }
};

}  // namespace vornel::cardtest
