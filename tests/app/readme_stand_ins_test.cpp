// The README's list of the tools Vornel does not make ("What Vornel does not do") against the
// program's titled stand-ins: every tool window the program leaves to a stand-in has its line
// there with the editions whose buttons open it, and the list names no tool that was made.
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "app/gallery/catalogue.h"
#include "app/gallery/placeholder.h"
#include "app_test_support.h"

namespace vornel::app {
namespace {

using ToolsAndEditions = std::set<std::pair<std::string, std::string>>;

constexpr std::string_view kSection = "## What Vornel does not do";

std::string EditionWord(gallery::WindowEdition edition) {
    switch (edition) {
        case gallery::WindowEdition::Pro: return "professional";
        case gallery::WindowEdition::Tmall: return "Tmall";
        case gallery::WindowEdition::Basic: return "basic";
        case gallery::WindowEdition::Taobao: return "Taobao";
        case gallery::WindowEdition::All: return "every edition";
    }
    return "?";
}

// A window's title without the product's mark in front ("【Vornel】多图旋转木马").
std::string ToolName(std::string_view title) {
    if (title.starts_with("【")) {
        const std::size_t close = title.find("】");
        if (close != std::string_view::npos) title.remove_prefix(close + std::string_view("】").size());
    }
    return std::string(title);
}

// The section's tool lines, `  - "多图旋转木马": professional, basic`, as (tool, edition) pairs.
ToolsAndEditions ListedTools(const std::string& readme) {
    ToolsAndEditions listed;
    std::istringstream in(readme);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("## ")) {
            inside = line == kSection;
            continue;
        }
        if (!inside || !line.starts_with("  - \"")) continue;
        const std::size_t close = line.find("\": ", 5);
        if (close == std::string::npos) {
            ADD_FAILURE() << "a tool line without its editions: " << line;
            continue;
        }
        const std::string tool = line.substr(5, close - 5);
        std::istringstream editions(line.substr(close + 3));
        for (std::string edition; std::getline(editions, edition, ',');) {
            while (edition.starts_with(' ')) edition.erase(0, 1);
            listed.emplace(tool, edition);
        }
    }
    return listed;
}

// Every tool window the program's registration leaves to its titled stand-in.
ToolsAndEditions StandIns() {
    ToolsAndEditions standIns;
    for (const gallery::ToolWindow& w : gallery::ToolWindows())
        if (ui::RegisteredWindowForm(w.id) == gallery::kPlaceholderForm)
            standIns.emplace(ToolName(w.title), EditionWord(w.edition));
    return standIns;
}

class ReadmeStandIns : public test::ShellTest {};

TEST_F(ReadmeStandIns, TheToolsVornelDoesNotMakeAreTheStandInsOfTheProgram) {
    std::ifstream file(VORNEL_README_FILE);
    ASSERT_TRUE(file) << VORNEL_README_FILE;
    const std::string readme{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const ToolsAndEditions listed = ListedTools(readme);
    const ToolsAndEditions standIns = StandIns();
    EXPECT_FALSE(standIns.empty());
    for (const auto& [tool, edition] : standIns)
        EXPECT_TRUE(listed.count({tool, edition})) << "a stand-in the README does not list: \"" << tool << "\", " << edition;
    for (const auto& [tool, edition] : listed)
        EXPECT_TRUE(standIns.count({tool, edition})) << "a tool the README lists that the program makes: \"" << tool
                                                     << "\", " << edition;
}

}  // namespace
}  // namespace vornel::app
