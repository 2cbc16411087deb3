#include "platform/ui/form.h"

#include <nlohmann/json.hpp>

#include <set>
#include <unordered_map>
#include <unordered_set>

#include "platform/ui/resources.h"

namespace vornel::ui {
namespace {

using nlohmann::json;

// Keys handled by the loader itself rather than written as a property.
const std::set<std::string, std::less<>> kStructural = {
    "kind", "name", "place", "parent", "page", "items", "columns", "rows", "pages",
    "hiddenPages", "current", "min", "max", "picture", "icon", "pictures", "textResource",
};

struct Loader {
    Form& form;

    void Problem(const std::string& where, const std::string& what) {
        form.problems.push_back(where + ": " + what);
    }

    static std::string PropertyName(const std::string& key) {
        std::string p = key;
        if (!p.empty() && p[0] >= 'a' && p[0] <= 'z') p[0] = static_cast<char>(p[0] - 'a' + 'A');
        return p;
    }

    bool Int(const json& j, std::int64_t& out) {
        if (j.is_number_integer() || j.is_number_unsigned()) {
            out = j.get<std::int64_t>();
            return true;
        }
        if (j.is_number_float()) {
            out = static_cast<std::int64_t>(j.get<double>());
            return true;
        }
        if (j.is_boolean()) {
            out = j.get<bool>() ? 1 : 0;
            return true;
        }
        return false;
    }

    bool TextList(const json& j, ui::TextList& out) {
        if (!j.is_array()) return false;
        for (auto& item : j) {
            if (!item.is_string()) return false;
            out.push_back(T(item.get_ref<const std::string&>()));
        }
        return true;
    }

    Bytes Picture(const std::string& where, const json& j) {
        if (!j.is_string()) {
            Problem(where, "a picture must be a resource name");
            return Bytes();
        }
        // The control keeps its own copy; the registry keeps none of an embedded picture.
        const std::string& name = j.get_ref<const std::string&>();
        const std::string_view bytes = ResourceView(name);
        if (bytes.empty() && !HasResource(name)) {
            Problem(where, "missing picture resource " + name);
            return Bytes();
        }
        return Bytes(bytes);
    }

    // A JSON value as a property of the type its name stands for.
    bool ToValue(const std::string& where, const std::string& prop, const json& j, Value& out) {
        std::int64_t n = 0;
        ui::TextList list;
        switch (TypeOfProperty(prop)) {
            case PropType::Text:
                if (j.is_string()) out = T(j.get_ref<const std::string&>());
                else if (Int(j, n)) out = ValueToText(n);
                else break;
                return true;
            case PropType::Int:
                if (!Int(j, n)) break;
                out = n;
                return true;
            case PropType::Bool:
                if (j.is_boolean()) out = j.get<bool>();
                else if (Int(j, n)) out = n != 0;
                else break;
                return true;
            case PropType::List:
                if (!TextList(j, list)) break;
                out = list;
                return true;
            case PropType::Bytes:
                out = Value::OfBytes(Picture(where, j));
                return true;
            case PropType::Any:
                // Kept as written, so that a property the runtime does not know yet still
                // reaches the backend; reported, since it is more often a typing error.
                Problem(where, "unknown property " + prop);
                if (j.is_string()) out = T(j.get_ref<const std::string&>());
                else if (j.is_boolean()) out = j.get<bool>();
                else if (Int(j, n)) out = n;
                else if (TextList(j, list)) out = list;
                else return false;
                return true;
        }
        Problem(where, "wrong value for " + prop);
        return false;
    }

    void Place(const std::string& where, const json& j, Control& c) {
        if (!j.is_array() || j.size() != 4) {
            Problem(where, "place must be [left, top, width, height]");
            return;
        }
        static const char* kNames[] = {"Left", "Top", "Width", "Height"};
        for (std::size_t i = 0; i < 4; ++i) {
            std::int64_t n = 0;
            if (!Int(j[i], n)) {
                Problem(where, "place must hold numbers");
                return;
            }
            c.Store(kNames[i], n);
        }
    }

    void Columns(const std::string& where, const json& j, Control& c) {
        if (!j.is_array()) return Problem(where, "columns must be a list");
        for (auto& col : j) {
            ListColumn lc;
            std::int64_t w = 0;
            if (col.is_string()) {
                lc.caption = T(col.get_ref<const std::string&>());
            } else if (col.is_array() && col.size() == 2 && col[0].is_string() && Int(col[1], w)) {
                lc.caption = T(col[0].get_ref<const std::string&>());
                lc.width = static_cast<int>(w);
            } else if (col.is_object() && col.contains("caption") && col["caption"].is_string()) {
                lc.caption = T(col["caption"].get_ref<const std::string&>());
                if (col.contains("width") && Int(col["width"], w)) lc.width = static_cast<int>(w);
            } else {
                Problem(where, "a column is [caption, width]");
                continue;
            }
            c.columns.push_back(lc);
        }
    }

    // Properties and structural keys of one control (or of the window).
    void Fill(const std::string& where, const json& obj, Control& c) {
        for (auto& [key, j] : obj.items()) {
            if (key == "kind" || key == "name") continue;
            if (key == "place") {
                Place(where, j, c);
            } else if (key == "parent") {
                if (j.is_string()) c.parent = j.get_ref<const std::string&>();
                else Problem(where, "parent must be a name");
            } else if (key == "page") {
                std::int64_t n = 0;
                if (Int(j, n)) c.page = static_cast<int>(n);
                else Problem(where, "page must be a number");
            } else if (key == "items") {
                if (c.kind() == Kind::Menu) continue;  // made into MenuItem controls
                ui::TextList items;
                if (TextList(j, items)) c.Store("Items", items);
                else Problem(where, "items must be a list of texts");
            } else if (key == "pages") {
                ui::TextList pages;
                if (TextList(j, pages)) {
                    c.Store("Pages", pages);
                    c.hiddenPages.assign(pages.size(), false);
                } else {
                    Problem(where, "pages must be a list of texts");
                }
            } else if (key == "hiddenPages") {
                if (!j.is_array()) continue;
                for (auto& i : j) {
                    std::int64_t n = -1;
                    if (Int(i, n) && n >= 0 && n < static_cast<std::int64_t>(c.hiddenPages.size()))
                        c.hiddenPages[n] = true;
                    else
                        Problem(where, "hidden page out of range");
                }
            } else if (key == "columns") {
                Columns(where, j, c);
            } else if (key == "rows") {
                if (!j.is_array()) continue;
                for (auto& row : j) {
                    ui::TextList cells;
                    if (TextList(row, cells)) c.rows.push_back(cells);
                    else Problem(where, "a row is a list of texts");
                }
            } else if (key == "current") {
                std::int64_t n = 0;
                if (!Int(j, n)) Problem(where, "current must be a number");
                else c.Store(HasPages(c.kind()) ? "CurrentPage" : "CurrentItem", n);
            } else if (key == "min" || key == "max") {
                std::int64_t n = 0;
                if (Int(j, n)) c.Store(key == "min" ? "Minimum" : "Maximum", n);
                else Problem(where, key + " must be a number");
            } else if (key == "picture" || key == "icon") {
                c.Store(PropertyName(key), Value::OfBytes(Picture(where, j)));
            } else if (key == "pictures") {
                if (!j.is_object()) {
                    Problem(where, "pictures must name normal, hover, pressed, disabled");
                    continue;
                }
                for (auto& [slot, name] : j.items()) {
                    if (slot != "normal" && slot != "hover" && slot != "pressed" && slot != "disabled") {
                        Problem(where, "unknown picture " + slot);
                        continue;
                    }
                    c.Store(PropertyName(slot) + "Picture", Value::OfBytes(Picture(where, name)));
                }
            } else if (key == "textResource") {
                const Bytes* bytes = j.is_string() ? FindResource(j.get_ref<const std::string&>()) : nullptr;
                if (bytes) c.Store(c.kind() == Kind::EditBox ? "Text" : "Caption", Text(*bytes));
                else Problem(where, "missing text resource");
            } else {
                Value v;
                std::string prop = PropertyName(key);
                if (ToValue(where, prop, j, v)) c.Store(prop, std::move(v));
            }
        }
    }

    void MenuItems(const std::string& where, const json& obj, const std::string& menu,
                   std::unordered_set<std::string>& names) {
        if (!obj.contains("items")) return;
        const json& items = obj["items"];
        if (!items.is_array()) return Problem(where, "items must be a list");
        for (auto& item : items) {
            std::string name, caption;
            if (item.is_string()) {
                name = caption = item.get_ref<const std::string&>();
            } else if (item.is_object() && item.contains("name") && item["name"].is_string()) {
                name = item["name"].get_ref<const std::string&>();
                caption = item.contains("caption") && item["caption"].is_string()
                              ? item["caption"].get_ref<const std::string&>()
                              : name;
            } else {
                Problem(where, "a menu item is a caption or {name, caption}");
                continue;
            }
            if (!names.insert(name).second) {
                Problem(where, "duplicate name " + name);
                continue;
            }
            Control mi(Kind::MenuItem, name);
            mi.parent = menu;
            mi.Store("Caption", T(caption));
            form.controls.push_back(std::move(mi));
        }
    }

    // Containers must exist, pages must be in range, and no control may contain itself.
    void CheckParents() {
        std::unordered_map<std::string_view, const Control*> byName;
        for (auto& c : form.controls) byName[c.name()] = &c;
        std::unordered_map<const Control*, int> pageCounts;
        for (auto& c : form.controls) {
            if (c.parent.empty()) continue;
            auto it = byName.find(c.parent);
            if (it == byName.end()) {
                Problem(c.name(), "unknown parent " + c.parent);
                c.parent.clear();
                continue;
            }
            const Control* p = it->second;
            if (HasPages(p->kind())) {
                // A tab's page count, read once for all of its children.
                auto [at, added] = pageCounts.try_emplace(p, 0);
                if (added) at->second = static_cast<int>(p->Raw("Pages").AsList().size());
                const int count = at->second;
                if (c.page < 0 || c.page >= count) {
                    Problem(c.name(), "page out of range");
                    c.page = count == 0 ? -1 : 0;
                }
            }
            // Walk up: a cycle would never end.
            const Control* up = p;
            for (std::size_t steps = 0; up && !up->parent.empty(); ++steps) {
                if (up->parent == c.name() || steps > form.controls.size()) {
                    Problem(c.name(), "contains itself");
                    c.parent.clear();
                    break;
                }
                auto next = byName.find(up->parent);
                up = next == byName.end() ? nullptr : next->second;
            }
        }
    }

    bool Parse(std::string_view text) {
        json root = json::parse(text.begin(), text.end(), nullptr, false);
        if (root.is_discarded() || !root.is_object()) {
            Problem("form", "not a JSON object");
            return false;
        }
        for (auto& [key, j] : root.items())
            if (key != "window" && key != "controls") Problem("form", "unknown key " + key);
        if (root.contains("window")) {
            if (root["window"].is_object()) Fill("window", root["window"], form.window);
            else Problem("window", "must be an object");
        }
        if (!root.contains("controls") || !root["controls"].is_array()) {
            Problem("form", "no controls list");
            return false;
        }
        std::unordered_set<std::string> names;
        std::size_t index = 0;
        form.controls.reserve(root["controls"].size());
        for (auto& obj : root["controls"]) {
            std::string where = "control " + std::to_string(index++);
            if (!obj.is_object()) {
                Problem(where, "not an object");
                continue;
            }
            std::optional<Kind> kind;
            if (obj.contains("kind") && obj["kind"].is_string())
                kind = KindFromName(obj["kind"].get_ref<const std::string&>());
            if (!kind || *kind == Kind::Window || *kind == Kind::MenuItem) {
                Problem(where, "unknown kind");
                continue;
            }
            if (!obj.contains("name") || !obj["name"].is_string() ||
                obj["name"].get_ref<const std::string&>().empty()) {
                Problem(where, "no name");
                continue;
            }
            std::string name = obj["name"].get_ref<const std::string&>();
            if (!names.insert(name).second) {
                Problem(name, "duplicate name");
                continue;
            }
            Fill(name, obj, form.controls.emplace_back(*kind, name));
            if (*kind == Kind::Menu) MenuItems(name, obj, name, names);
        }
        CheckParents();
        return true;
    }
};

}  // namespace

bool ParseForm(std::string_view json, Form& form) {
    form = Form{};
    Loader loader{form};
    try {
        return loader.Parse(json);
    } catch (...) {
        form.problems.push_back("form: unreadable");
        return false;
    }
}

bool LoadForm(std::string_view name, Form& form) {
    const Bytes* bytes = FindResource("forms/" + std::string(name) + ".json");
    if (!bytes) {
        form = Form{};
        form.problems.push_back("form: no resource forms/" + std::string(name) + ".json");
        return false;
    }
    return ParseForm(*bytes, form);
}

}  // namespace vornel::ui
