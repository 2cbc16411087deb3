// The character type the program takes from the session's locale variables.
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/sys/character_type.h"

namespace vornel {
namespace {

const char* const kVariables[] = {"LANG",        "LANGUAGE",   "LC_ALL",     "LC_CTYPE",       "LC_COLLATE",
                                  "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME",       "LC_PAPER",
                                  "LC_NAME",     "LC_ADDRESS",  "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
const char* const kCategoryVariables[] = {"LC_CTYPE", "LC_NUMERIC", "LC_TIME",  "LC_COLLATE",   "LC_MONETARY",
                                          "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE",
                                          "LC_MEASUREMENT", "LC_IDENTIFICATION"};
using Environment = std::map<std::string, std::string>;

Environment Read() {
    Environment env;
    for (const char* name : kVariables)
        if (const char* value = std::getenv(name)) env[name] = value;
    return env;
}

void Write(const Environment& env) {
    for (const char* name : kVariables) {
        auto it = env.find(name);
        if (it == env.end()) unsetenv(name);
        else setenv(name, it->second.c_str(), 1);
    }
}

// `env` with every category named `name` except those it names already.
Environment EveryCategory(Environment env, const std::string& name) {
    for (const char* variable : kCategoryVariables) env.emplace(variable, name);
    return env;
}

bool Loads(const char* name) {
    locale_t loaded = newlocale(LC_ALL_MASK, name, locale_t(0));
    if (loaded) freelocale(loaded);
    return loaded != nullptr;
}

struct Case {
    const char* name;
    Environment given;
    Environment expected;
    // Categories and the locale each has once the process takes the session's locale (the C
    // library names "POSIX" "C").
    std::vector<std::pair<int, std::string>> kept = {};
};

// The session's environment and the process's locale, given back when a case ends.
class SessionGuard {
public:
    SessionGuard() : env_(Read()), locale_(std::setlocale(LC_ALL, nullptr)) {}
    ~SessionGuard() {
        Write(env_);
        std::setlocale(LC_ALL, locale_.c_str());
    }

private:
    Environment env_;
    std::string locale_;
};

// After the step the environment is the expected one, and the process takes its locale
// from it as a whole, with a UTF-8 character type.
void Check(const Case& c) {
    SCOPED_TRACE(c.name);
    SessionGuard guard;
    Write(c.given);
    UseUtf8CharacterType();
    EXPECT_EQ(Read(), c.expected);
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    for (const auto& [category, locale] : c.kept) EXPECT_EQ(std::setlocale(category, nullptr), locale);
}

TEST(CharacterType, OnlyTheCharacterTypeBecomesUtf8) {
    const Case cases[] = {
        {"no locale at all", {}, {{"LC_CTYPE", "C.UTF-8"}}},
        {"LANG=C", {{"LANG", "C"}}, {{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}}, {{LC_TIME, "C"}}},
        {"LC_ALL=POSIX over a UTF-8 LANG: spread over the other categories",
         {{"LC_ALL", "POSIX"}, {"LANG", "C.UTF-8"}, {"LC_TIME", "C.UTF-8"}},
         EveryCategory({{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}}, "POSIX"),
         {{LC_TIME, "C"}, {LC_COLLATE, "C"}}},
        {"LC_CTYPE=C under a UTF-8 LANG", {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}},
         {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}}},
        {"a UTF-8 LANG stays", {{"LANG", "C.UTF-8"}, {"LC_COLLATE", "C"}}, {{"LANG", "C.UTF-8"}, {"LC_COLLATE", "C"}},
         {{LC_COLLATE, "C"}}},
        {"a UTF-8 LC_ALL stays", {{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C"}}, {{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C"}}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(CharacterType, ACategoryWhoseLocaleDoesNotLoadTakesOneThatDoes) {
    for (const char* name : {"zh_CN.UTF-8", "zh_CN.GBK", "zh_CN.GB18030", "xx_YY.UTF-8"})
        if (Loads(name)) GTEST_SKIP() << name << " is installed here";
    const Environment chinese = {{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "zh_CN:zh"}};
    const Case cases[] = {
        {"LANG=zh_CN.UTF-8: LANG and LANGUAGE stay, every category is named", chinese,
         EveryCategory(chinese, "C.UTF-8")},
        {"LANG=zh_CN.GBK", {{"LANG", "zh_CN.GBK"}}, EveryCategory({{"LANG", "zh_CN.GBK"}}, "C.UTF-8")},
        {"LC_ALL=xx_YY.UTF-8 over a LANG and an LC_TIME that load",
         {{"LC_ALL", "xx_YY.UTF-8"}, {"LANG", "C.UTF-8"}, {"LC_TIME", "C"}},
         EveryCategory({{"LANG", "C.UTF-8"}}, "C.UTF-8")},
        {"LC_CTYPE=zh_CN.GB18030 under LANG=zh_CN.UTF-8", {{"LANG", "zh_CN.UTF-8"}, {"LC_CTYPE", "zh_CN.GB18030"}},
         EveryCategory({{"LANG", "zh_CN.UTF-8"}}, "C.UTF-8")},
        {"the categories that load keep their locale under LANG=zh_CN.UTF-8",
         {{"LANG", "zh_CN.UTF-8"}, {"LC_TIME", "C.utf8"}, {"LC_NUMERIC", "POSIX"}, {"LC_MONETARY", ""}},
         EveryCategory({{"LANG", "zh_CN.UTF-8"}, {"LC_TIME", "C.utf8"}, {"LC_NUMERIC", "POSIX"}}, "C.UTF-8"),
         {{LC_TIME, "C.utf8"}, {LC_NUMERIC, "C"}, {LC_MONETARY, "C.UTF-8"}}},
        {"only the category that does not load changes under a UTF-8 LANG",
         {{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}, {"LC_COLLATE", "POSIX"}},
         {{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "C.UTF-8"}, {"LC_COLLATE", "POSIX"}},
         {{LC_COLLATE, "C"}, {LC_CTYPE, "C.UTF-8"}}},
        {"a composite name in LC_ALL, which setlocale() refuses",
         {{"LC_ALL", "LC_CTYPE=C.UTF-8;LC_TIME=C"}}, EveryCategory({}, "C.UTF-8")},
    };
    for (const Case& c : cases) Check(c);
}

}  // namespace
}  // namespace vornel
