// The character type the program takes from the session's locale variables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/sys/character_type.h"

namespace vornel {
namespace {

const char* const kVariables[] = {"LANG",        "LC_ALL",     "LC_CTYPE",    "LC_COLLATE",   "LC_MESSAGES",
                                  "LC_MONETARY", "LC_NUMERIC", "LC_TIME",     "LC_PAPER",     "LC_NAME",
                                  "LC_ADDRESS",  "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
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

TEST(CharacterType, OnlyTheCharacterTypeBecomesUtf8) {
    const Environment saved = Read();
    struct Case {
        const char* name;
        Environment given;
        Environment expected;
    };
    const Case cases[] = {
        {"no locale at all", {}, {{"LC_CTYPE", "C.UTF-8"}}},
        {"LANG=C", {{"LANG", "C"}}, {{"LANG", "C"}, {"LC_CTYPE", "C.UTF-8"}}},
        {"LC_ALL=POSIX over a UTF-8 LANG: spread over the other categories",
         {{"LC_ALL", "POSIX"}, {"LANG", "C.UTF-8"}, {"LC_TIME", "C.UTF-8"}},
         {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}, {"LC_COLLATE", "POSIX"}, {"LC_MESSAGES", "POSIX"},
          {"LC_MONETARY", "POSIX"}, {"LC_NUMERIC", "POSIX"}, {"LC_TIME", "POSIX"}, {"LC_PAPER", "POSIX"},
          {"LC_NAME", "POSIX"}, {"LC_ADDRESS", "POSIX"}, {"LC_TELEPHONE", "POSIX"}, {"LC_MEASUREMENT", "POSIX"},
          {"LC_IDENTIFICATION", "POSIX"}}},
        {"LC_CTYPE=C under a UTF-8 LANG", {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}},
         {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C.UTF-8"}}},
        {"a UTF-8 LANG stays", {{"LANG", "C.UTF-8"}, {"LC_COLLATE", "C"}}, {{"LANG", "C.UTF-8"}, {"LC_COLLATE", "C"}}},
        {"a UTF-8 LC_ALL stays", {{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C"}}, {{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.given);
        UseUtf8CharacterType();
        EXPECT_EQ(Read(), c.expected);
    }
    Write(saved);
}

}  // namespace
}  // namespace vornel
