// Forms: one UTF-8 JSON file per window under resources/forms/, embedded as
// "forms/<name>.json". The format:
//
//   {
//     "window": { "title": "【Vornel】演示", "place": [0, 0, 420, 300], "visible": true },
//     "controls": [
//       { "kind": "EditBox", "name": "编辑框1", "place": [10, 10, 200, 20], "text": "默认" },
//       { "kind": "Button", "name": "按钮1", "place": [220, 10, 80, 20], "caption": "生成" },
//       { "kind": "ComboBox", "name": "组合框1", "items": ["是", "否"], "current": 0 },
//       { "kind": "Timer", "name": "时钟1", "period": 1000 },
//       { "kind": "Tab", "name": "选择夹1", "pages": ["绘制", "输出"], "headers": false },
//       { "kind": "PicBox", "name": "图片框1", "parent": "选择夹1", "page": 0,
//         "picture": "pictures/bg.png" },
//       { "kind": "PicBtn", "name": "首页", "pictures": { "normal": "...", "hover": "...",
//         "pressed": "...", "disabled": "..." } },
//       { "kind": "ListView", "name": "超级列表框1", "columns": [["ID", 40], ["宽度", 70]] },
//       { "kind": "EditBox", "name": "编辑框9", "visible": false,
//         "textResource": "templates/nav/dot.html" },
//       { "kind": "Menu", "name": "菜单", "items": ["内容", "删除"], "visible": false }
//     ]
//   }
//
// Keys: "kind" (a name of KindName), "name" (unique), "place" [left, top, width, height],
// "parent" (a container control) and "page" (its page), "items" (combo items; menu items,
// which become MenuItem controls named by their caption, or {"name", "caption"}), "columns",
// "rows" (list cells), "pages", "hiddenPages" [indices], "current" (CurrentItem or
// CurrentPage), "min"/"max", "picture"/"icon" and "pictures" (resource names), "textResource"
// (a resource's bytes, taken as GBK, as the text). Every other key is a property written in
// lower camel case ("text", "caption", "period", "visible", "enabled", "checked", "color",
// "textColor", "multiLine", "readOnly", "headers", "moveByDrag", ...). Strings are UTF-8
// and become program text.
//
// A form may be read with patches (a window's own copy of a form another window shares): a
// patch gives a member of a control, or of the window, the value it reads as.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace vornel::ui {

struct Form {
    Control window{Kind::Window, ""};
    std::vector<Control> controls;
    // What was wrong and skipped (UTF-8 descriptions); empty for a clean form.
    std::vector<std::string> problems;
    // The named controls left out for their kind (none the runtime knows, or a window's or a
    // menu item's), each with the kind it names where it names one, in form order.
    std::vector<std::pair<std::string, std::optional<Kind>>> leftOut;
};

// A change a form is read with: the member `key` of the control named `control` (of the
// window itself when empty) reads as `value`, the text of a JSON value, whether the form
// gives that member or not; "left", "top", "width" and "height" stand for one number of the
// control's place, used where the place the control ends up with is a list of four. Patches
// apply in their order, a later one over an earlier one of the same member; they patch the
// first control of the name, and a patch of a control the form lacks changes nothing.
struct FormPatch {
    std::string control;
    std::string key;
    std::string value;
};

// False only when the text is not a JSON object with a "controls" list (or damaged JSON);
// smaller faults are skipped and listed in problems.
bool ParseForm(std::string_view json, Form& form, std::span<const FormPatch> patches = {});
// ParseForm's reading of only each control's kind and name and an edit box's text (the rest
// is passed over, and so are its problems and the controls' parents): what a check of the
// names a form holds needs, at a fraction of the cost. The same texts are refused.
bool ReadFormNames(std::string_view json, Form& form);
// The form `name`: what its registered reader reads, else the embedded "forms/<name>.json";
// false when it is missing or unusable.
bool LoadForm(std::string_view name, Form& form);

// Reads the form `name` each time LoadForm loads it, in place of a resource (a window's own
// copy of a shared form, read with its patches); gives LoadForm's answer. Replaces what was
// registered under the name before; a registration made while the reader runs (the reader
// may register forms) wins over what it read. Thread-safe.
using FormReader = std::function<bool(Form& form)>;
void RegisterFormReader(std::string name, FormReader read);

}  // namespace vornel::ui
