// The README's list of settings ("Where Vornel keeps its data") against the table the settings
// reader answers from (KnownSettings): every setting the program reads has its one line there,
// with its default, and the list names no setting the program does not read.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/settings_table.h"
#include "sys_test_util.h"

namespace vornel {
namespace {

constexpr std::string_view kSection = "## Where Vornel keeps its data";

// A row of the section's tables: "| `Name` | `default` or empty | what it changes |".
struct ListedSetting {
    std::string name;
    std::string value;  // the default as written: the first `...` of the second cell, or "" for "empty"
    bool readable = false;
};

std::string Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// The text between the first pair of backticks of `cell`; nothing when it holds none.
std::optional<std::string> Quoted(std::string_view cell) {
    const std::size_t open = cell.find('`');
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = cell.find('`', open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(cell.substr(open + 1, close - open - 1));
}

// The settings rows of the README's section, in order.
std::vector<ListedSetting> ListedSettings(const std::string& readme) {
    std::vector<ListedSetting> rows;
    std::istringstream in(readme);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) {
            inside = line == kSection;
            continue;
        }
        const std::string row = Trim(line);
        if (!inside || !row.starts_with("| `")) continue;
        std::vector<std::string> cells;
        std::size_t at = 1;
        for (std::size_t bar; (bar = row.find('|', at)) != std::string::npos; at = bar + 1)
            cells.push_back(Trim(std::string_view(row).substr(at, bar - at)));
        ListedSetting s;
        if (cells.size() >= 3) {
            const std::optional<std::string> name = Quoted(cells[0]);
            const std::optional<std::string> value = Quoted(cells[1]);
            s.name = name.value_or("");
            s.readable = name && !cells[2].empty() && (value || cells[1] == "empty");
            s.value = value.value_or("");
        }
        if (s.name.empty()) s.name = row;
        rows.push_back(std::move(s));
    }
    return rows;
}

// What is wrong with the README's list against the settings the program reads; empty when all is well.
std::vector<std::string> ListProblems(const std::string& readme, std::span<const SettingDefault> known) {
    std::vector<std::string> problems;
    std::map<std::string, int, std::less<>> seen;
    std::map<std::string, std::string, std::less<>> listed;
    for (const ListedSetting& s : ListedSettings(readme)) {
        if (!s.readable) {
            problems.push_back("unreadable row: " + s.name);
            continue;
        }
        if (++seen[s.name] == 2) problems.push_back("listed twice: " + s.name);
        listed.emplace(s.name, s.value);
    }
    for (const SettingDefault& k : known) {
        const auto it = listed.find(k.name);
        if (it == listed.end()) {
            problems.push_back("not listed: " + std::string(k.name));
            continue;
        }
        if (it->second != k.value)
            problems.push_back("default of " + std::string(k.name) + ": the README says \"" + it->second +
                               "\", the program \"" + std::string(k.value) + "\"");
        listed.erase(it);
    }
    for (const auto& [name, value] : listed) problems.push_back("not a setting the program reads: " + name);
    return problems;
}

TEST(ReadmeSettings, TheListNamesEverySettingTheProgramReadsWithItsDefault) {
    const std::string readme = test::Slurp(VORNEL_README_FILE);
    ASSERT_NE(readme.find(kSection), std::string::npos) << VORNEL_README_FILE;
    EXPECT_EQ(ListProblems(readme, KnownSettings()), std::vector<std::string>{});
    // Every setting is one row, so the rows are as many as the settings.
    EXPECT_EQ(ListedSettings(readme).size(), KnownSettings().size());
}

TEST(ReadmeSettings, AMissingWrongOrUnknownLineIsNamed) {
    const SettingDefault known[] = {{"SomeAddress", ""}, {"SomeHost", "a.example"}, {"SomeSeconds", "5"}};
    const std::string head = "# Vornel\n\n| `SomeHost` | `b.example` | outside the section |\n\n" + std::string(kSection) +
                             "\n\n| setting | default | what it changes |\n| --- | --- | --- |\n";
    const std::string tail = "\n## What Vornel does not do\n\n| `SomeSeconds` | `9` | outside the section |\n";
    struct Case {
        const char* rows;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"| `SomeAddress` | empty | a place |\n| `SomeHost` | `a.example` | a host |\n"
         "| `SomeSeconds` | `5` (five seconds) | a wait |\n",
         {}},
        // A line taken out; rows of another section count for nothing.
        {"| `SomeAddress` | empty | a place |\n| `SomeSeconds` | `5` | a wait |\n", {"not listed: SomeHost"}},
        {"| `SomeAddress` | empty | a place |\n| `SomeHost` | `a.example` | a host |\n| `SomeSeconds` | `50` | a wait |\n",
         {"default of SomeSeconds: the README says \"50\", the program \"5\""}},
        {"| `SomeAddress` | `x` | a place |\n| `SomeHost` | `a.example` | a host |\n| `SomeSeconds` | `5` | a wait |\n"
         "| `OldSetting` | empty | gone |\n",
         {"default of SomeAddress: the README says \"x\", the program \"\"", "not a setting the program reads: OldSetting"}},
        {"| `SomeAddress` | empty | a place |\n| `SomeAddress` | empty | again |\n| `SomeHost` | a.example | a host |\n"
         "| `SomeSeconds` | `5` | |\n",
         {"listed twice: SomeAddress", "unreadable row: SomeHost", "unreadable row: SomeSeconds", "not listed: SomeHost",
          "not listed: SomeSeconds"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ListProblems(head + c.rows + tail, known), c.problems) << c.rows;
}

}  // namespace
}  // namespace vornel
