// The form reader. Input: a form's text. The reader must refuse exactly the texts the JSON
// library refuses (or that hold no object), and read any other text as it reads the library's
// own rewriting of it: members sorted by name, the last of a name given twice, escapes undone,
// numbers written anew; its reading of the names alone finds the controls the whole reading
// finds. Nothing may crash or run away, however deep the nesting.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/form.h"

using namespace vornel;

namespace {

bool SameControl(const ui::Control& a, const ui::Control& b) {
    return a.kind() == b.kind() && a.name() == b.name() && a.parent == b.parent && a.page == b.page &&
           a.properties() == b.properties() && a.columns == b.columns && a.rows == b.rows &&
           a.hiddenPages == b.hiddenPages;
}

bool SameForm(const ui::Form& a, const ui::Form& b) {
    if (!SameControl(a.window, b.window) || a.problems != b.problems || a.leftOut != b.leftOut ||
        a.controls.size() != b.controls.size())
        return false;
    for (std::size_t i = 0; i < a.controls.size(); ++i)
        if (!SameControl(a.controls[i], b.controls[i])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ui::Form form;
    const bool usable = ui::ParseForm(text, form);
    // Reading only the names refuses what the whole reading refuses and finds the same controls.
    ui::Form names;
    if (ui::ReadFormNames(text, names) != usable || names.leftOut != form.leftOut ||
        names.controls.size() != form.controls.size())
        std::abort();
    for (std::size_t i = 0; i < form.controls.size(); ++i)
        if (names.controls[i].kind() != form.controls[i].kind() || names.controls[i].name() != form.controls[i].name())
            std::abort();
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (usable || form.problems != std::vector<std::string>{"form: not a JSON object"}) std::abort();
        return 0;
    }
    ui::Form again;
    const bool usableAgain =
        ui::ParseForm(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict), again);
    if (usable != usableAgain || !SameForm(form, again)) std::abort();
    return 0;
}
