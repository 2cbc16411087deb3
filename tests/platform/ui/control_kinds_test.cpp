// Every control kind the runtime knows: a form names it by its name, the form reader makes a
// control of it, and a window holding one of each opens on the test backend. (A kind left out
// of the kind names, the input rules or the text property stops the build; tests/platform/qt
// checks its adapter on the desktop backend.)
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui_test_support.h"

namespace vornel::test {
namespace {

// Every kind, numbered from 0 up to the first number without a name.
std::vector<ui::Kind> AllKinds() {
    std::vector<ui::Kind> kinds;
    for (int k = 0; !ui::KindName(static_cast<ui::Kind>(k)).empty(); ++k) kinds.push_back(static_cast<ui::Kind>(k));
    return kinds;
}

// The kinds a form may not name as a control of its own: the window itself, and a menu's item
// (made from the menu's items).
bool FormNamesIt(ui::Kind k) { return k != ui::Kind::Window && k != ui::Kind::MenuItem; }

TEST(ControlKinds, EveryKindHasItsOwnNameAndIsReadBackFromIt) {
    const std::vector<ui::Kind> kinds = AllKinds();
    ASSERT_GT(kinds.size(), static_cast<std::size_t>(ui::Kind::MenuItem));  // up to the last one
    std::set<std::string_view> names;
    for (ui::Kind k : kinds) {
        EXPECT_TRUE(names.insert(ui::KindName(k)).second) << ui::KindName(k);
        EXPECT_EQ(ui::KindFromName(ui::KindName(k)), k) << ui::KindName(k);
    }
    EXPECT_EQ(ui::KindFromName("QTip"), std::nullopt);  // the form name is "Q_tip"
    EXPECT_EQ(ui::KindFromName(""), std::nullopt);
}

TEST(ControlKinds, TheFormReaderMakesAControlOfEachKind) {
    for (ui::Kind k : AllKinds()) {
        const std::string name(ui::KindName(k));
        ui::Form form;
        ASSERT_TRUE(ui::ParseForm(R"({"controls": [{"kind": ")" + name + R"(", "name": "c"}]})", form)) << name;
        if (!FormNamesIt(k)) {
            EXPECT_TRUE(form.controls.empty()) << name;
            ASSERT_EQ(form.leftOut.size(), 1u) << name;
            EXPECT_EQ(form.leftOut[0].second, k) << name;
            continue;
        }
        EXPECT_TRUE(form.problems.empty()) << name;
        ASSERT_EQ(form.controls.size(), 1u) << name;
        EXPECT_EQ(form.controls[0].kind(), k) << name;
        EXPECT_EQ(form.controls[0].name(), "c");
    }
}

TEST(ControlKinds, AWindowWithOneOfEachOpensOnTheTestBackend) {
    std::string controls;
    for (ui::Kind k : AllKinds()) {
        if (!FormNamesIt(k)) continue;
        const std::string name(ui::KindName(k));
        controls += std::string(controls.empty() ? "" : ",") + R"({"kind": ")" + name + R"(", "name": ")" + name +
                    R"(", "place": [0, 0, 40, 20]})";
    }
    RegisterTestForm("EveryKind", R"({"controls": [)" + controls + "]}");
    RegisterTestWindow("EveryKindWindow", {}, "EveryKind");
    headless::Driver d;
    const ui::WindowRef w = d.Load("EveryKindWindow");
    ASSERT_TRUE(w.IsCreated());
    for (ui::Kind k : AllKinds()) {
        if (!FormNamesIt(k)) continue;
        const std::string name(ui::KindName(k));
        const ui::ControlRef c = w[name];
        ASSERT_TRUE(c.Exists()) << name;
        EXPECT_EQ(c.kind(), k) << name;
    }
}

}  // namespace
}  // namespace vornel::test
