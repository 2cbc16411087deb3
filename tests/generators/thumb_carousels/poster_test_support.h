// Pieces shared by the tests of the poster carousel families (big thumbnail, grouped): a form
// of plain maps, golden files, occurrence counts, polling-timer periods, small BMP pictures
// and a fixture with a data folder and a driver.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/pipeline.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/generator_test_support.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel::postertest {

// Field texts and combo items, read at the moment a step asks, as the window does.
struct FormMaps {
    std::map<std::string, std::string> fields;
    std::map<std::string, int> combos;

    FormValues Values() const {
        return FormValues{[this](const Text& name) {
                              auto it = fields.find(name.ToUtf8());
                              return it == fields.end() ? Text() : T(it->second);
                          },
                          [this](const Text& name) {
                              auto it = combos.find(name.ToUtf8());
                              return it == combos.end() ? -1 : it->second;
                          }};
    }
};

// A file of `folder`/golden, UTF-8 as written, as program text.
inline Text GoldenIn(const std::filesystem::path& folder, const std::string& name) {
    std::ifstream in(folder / "golden" / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return T(s.str());
}

// Non-overlapping occurrences of `sought`.
inline int Count(const Text& text, const Text& sought) {
    if (sought.empty()) return 0;
    int count = 0;
    for (int at = FindText(text, sought); at > 0; at = FindText(text, sought, at + sought.length())) ++count;
    return count;
}
inline int Count(const Text& text, const std::string& sought) { return Count(text, T(sought)); }

// The window's polling timers "时钟2".."时钟<last>" and "时钟16", in the order it writes them.
inline std::vector<std::string> PollingTimerNames(int last) {
    std::vector<std::string> names;
    for (int n = 2; n <= last; ++n) names.push_back("时钟" + std::to_string(n));
    names.push_back("时钟16");
    return names;
}
inline std::vector<int> Periods(const ui::WindowRef& w, int last) {
    std::vector<int> out;
    for (const std::string& t : PollingTimerNames(last)) out.push_back(w[t].Period());
    return out;
}
inline std::vector<int> OnlyRunning(int last, const std::string& running, int period) {
    std::vector<int> out;
    for (const std::string& t : PollingTimerNames(last)) out.push_back(t == running ? period : 0);
    return out;
}

// An ItemRecord of the collector with that item link.
inline std::string Record(const std::string& link) {
    return "海报宝贝\r\n" + link + "\r\nhttps://img.alicdn.com/imgextra/i1/vornel/item.jpg\r\n6021\r\n99.00\r\n15";
}

using test::BmpHeader;  // tests/support/generator_test_support.h

// One case of a generation table: fields and combos away from the opened form, and how often
// the code then holds each text.
struct GenerationCase {
    const char* name;
    std::map<std::string, std::string> fields;
    std::map<std::string, int> combos;
    std::vector<std::pair<std::string, int>> counts;
};
// Runs each case on a copy of `opened` (a FormMaps with Generate()).
template <class Form>
void CheckGenerationCases(const Form& opened, std::span<const GenerationCase> cases) {
    for (const GenerationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Form form = opened;
        for (const auto& [k, v] : c.fields) form.fields[k] = v;
        for (const auto& [k, v] : c.combos) form.combos[k] = v;
        const Text code = form.Generate();
        for (const auto& [text, n] : c.counts) EXPECT_EQ(Count(code, text), n) << text;
    }
}

// A "读取" button with its PickTimer and field; `link` for an item pick.
struct PickRow {
    const char* button;
    const char* timer;
    const char* field;
    bool link;
};

inline bool WriteUtf8(const Text& path, const std::string& utf8) { return WriteFileBytes(path, T(utf8).bytes()); }

// Every pick of `w` on the virtual clock: a waiting settings load is stopped, the pick's own
// timer runs at 300 and then 1000 with every other polling timer stopped, a picture field
// takes the picture file's text at every tick (empty before a choice), a link field keeps its
// text until the edition's own pick file holds a record (the other edition's file reaches
// nothing), and a double-click empties the field and stops its pick.
inline void CheckPicks(headless::Driver& d, const ui::WindowRef& w, StoreEdition edition,
                       std::span<const PickRow> picks, int lastTimer) {
    const Text mine = Edition(edition).itemPickFile;
    const Text other = edition == StoreEdition::Tmall ? ItemPickFile() : TmallItemPickFile();
    const std::vector<int> stopped(PollingTimerNames(lastTimer).size(), 0);
    for (const PickRow& p : picks) {
        SCOPED_TRACE(w.id() + " " + p.button);
        ASSERT_TRUE(d.Click(w["按钮6"]));
        ASSERT_TRUE(d.Click(w[p.button]));
        EXPECT_EQ(Periods(w, lastTimer), OnlyRunning(lastTimer, p.timer, 300));
        d.Advance(299);
        EXPECT_EQ(Periods(w, lastTimer), OnlyRunning(lastTimer, p.timer, 300));
        if (p.link) {
            w[p.field].SetText(T("typed"));
            ASSERT_TRUE(WriteUtf8(other, Record("https://item.example.com/other")));
            d.Advance(1);
            EXPECT_EQ(Periods(w, lastTimer), OnlyRunning(lastTimer, p.timer, 1000));
            EXPECT_EQ(d.Field(w[p.field]), T("typed"));
            EXPECT_EQ(d.Field(w["编辑框888"]), T("0"));
            ASSERT_TRUE(WriteUtf8(mine, Record(std::string("https://item.example.com/") + p.field)));
            d.Advance(1000);
            EXPECT_EQ(d.Field(w[p.field]), T(std::string("https://item.example.com/") + p.field));
            EXPECT_EQ(d.Field(w["编辑框888"]), T("6"));
        } else {
            d.Advance(1);
            EXPECT_EQ(Periods(w, lastTimer), OnlyRunning(lastTimer, p.timer, 1000));
            EXPECT_EQ(d.Field(w[p.field]), Text());  // nothing picked yet
            ASSERT_TRUE(WriteUtf8(ImagePickFile(), std::string("https://img.example.com/") + p.field + ".jpg"));
            d.Advance(1000);
            EXPECT_EQ(d.Field(w[p.field]), T(std::string("https://img.example.com/") + p.field + ".jpg"));
        }
        EXPECT_EQ(Periods(w, lastTimer), OnlyRunning(lastTimer, p.timer, 1000));
        ASSERT_TRUE(d.DoubleClick(w[p.field]));
        EXPECT_EQ(d.Field(w[p.field]), Text());
        EXPECT_EQ(Periods(w, lastTimer), stopped);
    }
}

class PosterWindowTest : public ::testing::Test {
protected:
    ~PosterWindowTest() override {
        SetClockForTests({});
        SetSettingForTests("MakerSiteAddress", std::nullopt);
    }
    static bool Write(const Text& path, const std::string& utf8) { return WriteUtf8(path, utf8); }
    void Settle() {
        ASSERT_TRUE(d.JoinWorkers());
        d.ProcessEvents();
    }
    ui::WindowRef Open(const char* id) {
        ui::WindowRef w = d.Load(id);
        EXPECT_TRUE(w.IsCreated()) << id;
        Settle();
        return w;
    }

    test::TempDataDir dir;
    headless::Driver d;
};

}  // namespace vornel::postertest
