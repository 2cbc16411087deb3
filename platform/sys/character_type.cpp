#include "platform/sys/character_type.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vornel {
namespace {

// Whether the environment's character type (LC_ALL, else LC_CTYPE, else LANG) has the
// code set UTF-8; the process's own locale is left as it was.
bool EnvironmentGivesUtf8(const char* name) {
    const char* before = std::setlocale(LC_CTYPE, nullptr);
    const std::string saved = before ? before : "C";
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, name)) {
        const char* codeset = nl_langinfo(CODESET);
        utf8 = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    }
    std::setlocale(LC_CTYPE, saved.c_str());
    return utf8;
}

}  // namespace

void UseUtf8CharacterType() {
    if (EnvironmentGivesUtf8("")) return;
    static const char* const kUtf8Locales[] = {"C.UTF-8", "C.utf8", "en_US.UTF-8", "en_US.utf8"};
    const char* chosen = nullptr;
    for (const char* name : kUtf8Locales) {
        if (EnvironmentGivesUtf8(name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) return;
    // LC_ALL stands over every category: it is spread over the categories by name, so that
    // only the character type changes.
    const char* all = std::getenv("LC_ALL");
    if (all && *all) {
        const std::string value = all;
        for (const char* category : {"LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_PAPER",
                                     "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"})
            setenv(category, value.c_str(), 1);
    }
    unsetenv("LC_ALL");
    setenv("LC_CTYPE", chosen, 1);
}

}  // namespace vornel
