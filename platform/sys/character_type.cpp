#include "platform/sys/character_type.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace vornel {
namespace {

// The C library's categories, each with the variable that names its locale.
struct Category {
    int mask;
    const char* variable;
};
constexpr Category kCategories[] = {
    {LC_CTYPE_MASK, "LC_CTYPE"},         {LC_NUMERIC_MASK, "LC_NUMERIC"},
    {LC_TIME_MASK, "LC_TIME"},           {LC_COLLATE_MASK, "LC_COLLATE"},
    {LC_MONETARY_MASK, "LC_MONETARY"},   {LC_MESSAGES_MASK, "LC_MESSAGES"},
    {LC_PAPER_MASK, "LC_PAPER"},         {LC_NAME_MASK, "LC_NAME"},
    {LC_ADDRESS_MASK, "LC_ADDRESS"},     {LC_TELEPHONE_MASK, "LC_TELEPHONE"},
    {LC_MEASUREMENT_MASK, "LC_MEASUREMENT"}, {LC_IDENTIFICATION_MASK, "LC_IDENTIFICATION"},
};
constexpr int kCharacterType = 0;  // LC_CTYPE's place in kCategories

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The locale the session names for a category, read as the C library reads it: LC_ALL, else
// the category's own variable, else LANG, else "C"; an empty variable counts as unset.
std::string SessionLocale(const Category& category) {
    for (const char* name : {"LC_ALL", category.variable, "LANG"})
        if (const char* value = Variable(name)) return value;
    return "C";
}

// Whether setlocale(category, "") loads `name` for the category; with `utf8`, whether its
// character type is UTF-8 too. It is tried on a locale object of its own, so the process's
// locale stays as it is. newlocale() also takes a composite name ("LC_CTYPE=...;..."), which
// setlocale() refuses when a variable holds it: such a name counts as not loading.
bool Loads(int mask, const std::string& name, bool utf8 = false) {
    if (name.find(';') != std::string::npos) return false;
    locale_t loaded = newlocale(mask, name.c_str(), locale_t(0));
    if (!loaded) return false;
    bool fits = true;
    if (utf8) {
        const char* codeset = nl_langinfo_l(CODESET, loaded);
        fits = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    }
    freelocale(loaded);
    return fits;
}

// A UTF-8 locale of this system, or null where there is none.
const char* SystemUtf8Locale() {
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "en_US.utf8"})
        if (Loads(LC_CTYPE_MASK, name, true)) return name;
    return nullptr;
}

}  // namespace

void UseUtf8CharacterType() {
    constexpr std::size_t kCount = std::size(kCategories);
    std::string session[kCount];
    bool fits[kCount];
    bool allFit = true;
    for (std::size_t i = 0; i < kCount; ++i) {
        session[i] = SessionLocale(kCategories[i]);
        fits[i] = Loads(kCategories[i].mask, session[i], i == kCharacterType);
        allFit = allFit && fits[i];
    }
    if (allFit) return;
    // A category whose locale does not load takes the UTF-8 locale too (else "C", which
    // always loads): the C library's setlocale(LC_ALL, "") fails as a whole, leaving every
    // category at "C", as soon as one category names a locale it cannot load.
    const char* utf8 = SystemUtf8Locale();
    std::string chosen[kCount];
    bool changes = false;
    for (std::size_t i = 0; i < kCount; ++i) {
        if (fits[i]) chosen[i] = session[i];
        else if (utf8) chosen[i] = utf8;
        else if (i == kCharacterType && Loads(kCategories[i].mask, session[i])) chosen[i] = session[i];
        else chosen[i] = "C";
        changes = changes || chosen[i] != session[i];
    }
    if (!changes) return;
    // LC_ALL stands over every category: it goes, and every category is named by its own
    // variable. Otherwise a category is named only where it changes; LANG and LANGUAGE stay
    // (the toolkit reads the interface language from them), and a category left to LANG
    // keeps LANG only where LANG loads for it.
    const bool spread = Variable("LC_ALL") != nullptr;
    if (spread) unsetenv("LC_ALL");
    for (std::size_t i = 0; i < kCount; ++i)
        if (spread || chosen[i] != session[i]) setenv(kCategories[i].variable, chosen[i].c_str(), 1);
}

}  // namespace vornel
