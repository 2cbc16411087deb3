// Every window of the program, made on the headless backend: the gallery's targets (real
// tools and stand-ins alike), the shell's, the engine's and the update windows. Registering
// and making them must report no problem: no family refused, no form loaded with faults, no
// handler bound to a control its form lacks. Each is then closed as the user closes it and
// leaves nothing loaded; every generator window unloads itself in its Destroying.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app_test_support.h"
#include "engine/generator_window.h"
#include "engine/family.h"
#include "generators/full_screen/full_screen.h"

namespace vornel::app {
namespace {

class AllWindowsTest : public test::ShellTest {};

TEST_F(AllWindowsTest, EveryWindowIsRegisteredAndMadeWithoutAProblem) {
    // Opening pictures fetch nothing.
    SetSampleForTests("*", Text());
    full_screen::SetFullScreenSamplesForTests(full_screen::FullScreenSamples{Text(), T(full_screen::kFullScreenSampleShop)});
    ui::ClearReportedProblems();
    RegisterProgramWindows();
    SkipGuidePrompt();
    ASSERT_TRUE(Start().IsCreated());

    // Whatever a gallery button opens is registered.
    for (const gallery::CatalogueButton& b : gallery::Catalogue()) {
        if (b.action == gallery::Action::Window) {
            EXPECT_TRUE(ui::IsWindowRegistered(b.target)) << b.target;
        }
    }
    for (const gallery::ToolWindow& t : gallery::ToolWindows()) EXPECT_TRUE(ui::IsWindowRegistered(t.id)) << t.id;

    // What the start left loaded (the main window, the exit watcher, ...).
    std::set<std::string> atStart;
    for (const ui::WindowRef& w : d().runtime().LoadedWindows()) atStart.insert(w.id());
    const std::vector<std::string> generators = RegisteredFamilyWindows();
    std::vector<std::string> made;
    int generatorsClosed = 0;
    for (const std::string& id : ui::RegisteredWindows()) {
        if (atStart.count(id)) continue;
        const ui::WindowRef w = ui::LoadWindow(id, false);
        EXPECT_TRUE(w.IsCreated()) << id << " could not be made";
        d().ProcessEvents();
        made.push_back(id);
        if (std::find(generators.begin(), generators.end(), id) != generators.end()) {
            EXPECT_TRUE(ui::HasHandler(w, "", ui::Ev::Destroying)) << id << " does not unload itself";
            ++generatorsClosed;
        }
        // Closed as the user closes it (the system's close), a hidden one (a preview holder)
        // by the program; then every posted close is handled.
        if (w.IsCreated() && w.Self().Visible()) {
            EXPECT_TRUE(d().Close(w)) << id;
        } else {
            ui::UnloadWindow(w, true);
        }
        d().ProcessEvents();
        EXPECT_FALSE(ui::IsCreated(id)) << id << " stays loaded";
        // Nothing it opened is left behind.
        std::set<std::string> loaded;
        for (const ui::WindowRef& l : d().runtime().LoadedWindows()) loaded.insert(l.id());
        EXPECT_EQ(loaded, atStart) << "after " << id;
    }
    EXPECT_GT(made.size(), 100u);
    EXPECT_EQ(generatorsClosed, static_cast<int>(generators.size()));
    EXPECT_THAT(ui::ReportedProblems(), ::testing::IsEmpty());
    SetSampleForTests("*", std::nullopt);
    full_screen::SetFullScreenSamplesForTests(std::nullopt);
}

}  // namespace
}  // namespace vornel::app
