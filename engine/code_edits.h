// Edits of pasted shop code that several tools make: the "消除中文乱码" conversion of code pasted
// as UTF-8, and the outline style that keeps browsers from drawing a focus frame around a
// clicked image-map area.
#pragma once

#include "platform/text/text.h"
#include "platform/ui/ui.h"

namespace vornel {

// Code pasted as UTF-8 bytes, converted to program text; text that is no valid UTF-8 (already
// program text, or converted before) comes back as it is.
Text ConvertPastedCode(const Text& code);

// A "消除中文乱码" box was clicked: when it is ticked now, `field` takes ConvertPastedCode of
// its text when that is valid UTF-8 (written, firing its Changed, also when it stays the same);
// otherwise, and when unticked, nothing happens.
void ConvertFieldWhenTicked(const ui::ControlRef& box, const ui::ControlRef& field);

// The opening of an area tag with the outline switched off.
inline constexpr const char* kOutlineFreeArea = "<area style=\"outline:none;\"";
// Every "<area" (case-sensitive) becomes `styled`, except where the text there already begins
// with `styled`: a second run changes nothing.
Text RemoveAreaOutlines(const Text& code, const Text& styled = T(kOutlineFreeArea));

}  // namespace vornel
