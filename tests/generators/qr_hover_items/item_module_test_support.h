// What the tests of the item modules (QR and hover items, recommended and new items) share: a
// window fixture, the readers of its polling timers, item records and settings caches written
// as the collectors and the settings reader write them, and the saved file of a save at a
// given time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "engine/preview.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/generator_test_support.h"
#include "support/text_printer.h"

namespace vornel::itemtest {

using test::Count;

// An item record of the given values joined by CRLF, as a collector writes it (five values, or
// six with an empty last one, make five pieces; seven values seven).
inline Text Record(const std::vector<std::string>& values) {
    std::string s;
    for (std::size_t i = 0; i < values.size(); ++i) s += (i ? "\r\n" : "") + values[i];
    return T(s);
}

// A settings cache of 71 values: `first` in keys 1.., the rest empty, each followed by CRLF.
inline Text Cache(const std::vector<std::string>& first) {
    std::string s;
    for (int k = 0; k < kSettingsRecordValues; ++k) s += (k < static_cast<int>(first.size()) ? first[k] : "") + "\r\n";
    return T(s);
}

// The code as the preview page shows it: the sample pictures the program carries point at
// their copies beside the page.
inline Text ShownInPreview(const Text& code) { return LocaliseSamplePictures(code, GetSpecialFolder(kTempFolder)); }

// The names in the settings folder.
inline std::vector<Text> SavedFiles() { return ListFolder(SettingsFolder() + T("\\*.*")); }

// A window fixture: the engine's windows and the family's (registered by `registerFamily`).
class ItemWindowTest : public test::GeneratorWindowTestBase {
protected:
    explicit ItemWindowTest(void (*registerFamily)()) {
        RegisterEngineWindows();
        registerFamily();
    }
    Text Generate(const ui::WindowRef& w) {
        EXPECT_TRUE(d.Click(w["按钮1"]));
        return d.Clipboard();
    }
    // The saved value of key k of the only file in the settings folder.
    Text SavedValue(int key) {
        const std::vector<Text> files = SavedFiles();
        EXPECT_EQ(files.size(), 1u);
        if (files.empty()) return Text();
        return ReadIniValue(SettingsFolder() + T("\\") + files.front(), T("软件数据"), ValueToText(key), T("<none>"));
    }
};

}  // namespace vornel::itemtest
