// What the tests of the item modules (and a few other generator families) share: a
// window fixture, the readers of its polling timers, item records and settings caches written
// as the collectors and the settings reader write them, and the saved file of a save at a
// given time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "engine/option_maps.h"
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
    // Every hover overlay item with each link target over the module of the defaults
    // (`golden`, whose pop-up layers keep an empty "background:url()"): the layers take the
    // item's picture, "本窗口" turns every "_blank" into "_self".
    void ExpectOverlayAndLinkChoices(const ui::WindowRef& w, const Text& golden, const char* overlayCombo,
                                     const char* linkCombo) {
        for (int overlay = 0; overlay < kOverlayCount; ++overlay) {
            for (int link = 0; link < 2; ++link) {
                SCOPED_TRACE(overlay * 10 + link);
                ASSERT_TRUE(d.Choose(w[overlayCombo], overlay));
                ASSERT_TRUE(d.Choose(w[linkCombo], link));
                Text expected =
                    ReplaceText(golden, T("background:url()\""), T("background:url(") + OverlayPicture(overlay) + T(")\""));
                if (link == 1) expected = ReplaceText(expected, T("_blank"), T("_self"));
                EXPECT_EQ(Generate(w).ToUtf8(), expected.ToUtf8());
            }
        }
    }
    // A field typed as a later step's literal takes that later field's text: with `later` set
    // to a text of its own, that text stands `times` times at `where` ("%" standing for it)
    // and the typed text is gone from the code.
    struct LaterLiteralCase {
        const char* field;
        const char* typed;
        const char* later;
        const char* where;
        int times;
    };
    void ExpectLaterFieldTakesOver(const char* window, const LaterLiteralCase& c) {
        SCOPED_TRACE(c.field);
        ui::WindowRef w = Open(window);
        w[c.field].SetText(T(c.typed));
        w[c.later].SetText(T("LATER"));
        const Text code = Generate(w);
        const std::string where = c.where;
        const std::string at = where.substr(0, where.find('%')) + "LATER" + where.substr(where.find('%') + 1);
        EXPECT_EQ(Count(code, at.c_str()), c.times) << at;
        EXPECT_EQ(Count(code, c.typed), 0);
        d.Close(w);
    }
    // The gallery's stand-ins leave every window of `buttons` to the family, each button opens
    // its window, and the first one's window opens; its Tutorial opens the forum page `path`.
    ui::WindowRef OpenFromGallery(const std::vector<std::pair<int, const char*>>& buttons, const char* path) {
        const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
        for (const auto& [button, id] : buttons) {
            EXPECT_EQ(std::count(standIns.begin(), standIns.end(), id), 0) << id;
            const gallery::CatalogueButton* b = gallery::FindButton(button);
            EXPECT_TRUE(b != nullptr && b->target == id) << button;
        }
        ui::WindowRef w = gallery::OpenTool(buttons.front().first);
        EXPECT_TRUE(w.IsCreated());
        EXPECT_EQ(w.id(), buttons.front().second);
        SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
        EXPECT_TRUE(d.Click(w["按钮4"]));
        EXPECT_TRUE(!d.OpenedUrls().empty() && d.OpenedUrls().back() == std::string("https://forum.example.com") + path);
        return w;
    }
    // After a Generate of `code`: "效果预览" shows it in the preview page (the program's sample
    // pictures from copies beside it) and consumes the edition's holder, so a second one asks
    // to generate first.
    void ExpectPreviewShows(const ui::WindowRef& w, const Text& code, StoreEdition edition) {
        EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
        ASSERT_TRUE(d.Click(w["按钮3"]));
        const Text page = Text::FromBytes(d.ReadFile(PreviewFilePath()));
        EXPECT_GT(FindText(page, ShownInPreview(code)), 0);
        EXPECT_FALSE(ui::FindWindow(Edition(edition).holder).IsCreated());
        ASSERT_TRUE(d.Click(w["按钮3"]));
        EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    }
    // The gap timer (period 1) shows the custom gap box within a tick of "自定义" (item 3); a
    // press on the box pops the hint and goes on to it; item `other` hides it and keeps its text.
    void ExpectGapTimerAndHint(const ui::WindowRef& w, const char* timer, const char* combo, const char* box, int other) {
        EXPECT_EQ(w[timer].Period(), 1);
        d.Advance(1);
        EXPECT_FALSE(w[box].Visible());
        ASSERT_TRUE(d.Choose(w[combo], 3));
        d.Advance(1);
        EXPECT_TRUE(w[box].Visible());
        EXPECT_TRUE(d.Click(w[box]));
        ASSERT_FALSE(d.backend().balloons().empty());
        EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
        EXPECT_TRUE(d.Type(w[box], "15"));
        ASSERT_TRUE(d.Choose(w[combo], other));
        d.Advance(1);
        EXPECT_FALSE(w[box].Visible());
        EXPECT_EQ(d.Field(w[box]), T("15"));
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
