// Every window of the program, made on the headless backend: the gallery's targets (real
// tools and stand-ins alike), the shell's, the engine's and the update windows. Registering
// and making them must report no problem: no family refused, no form loaded with faults, no
// handler bound to a control its form lacks.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app_test_support.h"

namespace vornel::app {
namespace {

class AllWindowsTest : public test::ShellTest {};

TEST_F(AllWindowsTest, EveryWindowIsRegisteredAndMadeWithoutAProblem) {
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

    std::vector<std::string> made;
    for (const std::string& id : ui::RegisteredWindows()) {
        if (ui::IsCreated(id)) continue;  // the main window and what its start left open
        const ui::WindowRef w = ui::LoadWindow(id, false);
        EXPECT_TRUE(w.IsCreated()) << id << " could not be made";
        d().ProcessEvents();
        if (w.IsCreated()) ui::UnloadWindow(w, true);
        made.push_back(id);
    }
    EXPECT_GT(made.size(), 100u);
    EXPECT_THAT(ui::ReportedProblems(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace vornel::app
