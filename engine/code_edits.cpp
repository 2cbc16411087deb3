#include "engine/code_edits.h"

#include "engine/pipeline.h"

namespace vornel {

Text ConvertPastedCode(const Text& code) {
    if (!IsValidUtf8(code.bytes())) return code;
    return Utf8ToGbk(code.bytes());
}

void ConvertFieldWhenTicked(const ui::ControlRef& box, const ui::ControlRef& field) {
    if (!box.Checked()) return;
    const Text code = field.Text();
    // Text that is no valid UTF-8 is program text already: converting it would garble it.
    if (IsValidUtf8(code.bytes())) field.SetText(ConvertPastedCode(code));
}

Text RemoveAreaOutlines(const Text& code, const Text& styled) {
    // The styled opening comes first, so where it already stands it is copied as it is.
    return ReplaceInOnePass(code, {{styled, styled}, {T("<area"), styled}});
}

}  // namespace vornel
