#include "platform/ui/control.h"

#include <array>
#include <utility>

namespace vornel::ui {
namespace {

constexpr std::array<std::pair<Ev, std::string_view>, 27> kEvents{{
    {Ev::Created, "Created"},           {Ev::Destroying, "Destroying"},
    {Ev::Moved, "Moved"},               {Ev::Resized, "Resized"},
    {Ev::Deactivated, "Deactivated"},   {Ev::TrayEvent, "TrayEvent"},
    {Ev::Clicked, "Clicked"},           {Ev::DoubleClicked, "DoubleClicked"},
    {Ev::Changed, "Changed"},           {Ev::Selected, "Selected"},
    {Ev::Tick, "Tick"},                 {Ev::KeyDown, "KeyDown"},
    {Ev::KeyUp, "KeyUp"},               {Ev::LeftButtonDown, "LeftButtonDown"},
    {Ev::LeftButtonUp, "LeftButtonUp"}, {Ev::RightButtonDown, "RightButtonDown"},
    {Ev::RightButtonUp, "RightButtonUp"}, {Ev::MouseMoved, "MouseMoved"},
    {Ev::GotFocus, "GotFocus"},         {Ev::LostFocus, "LostFocus"},
    {Ev::PositionChanged, "PositionChanged"}, {Ev::Pressed, "Pressed"},
    {Ev::PageChanged, "PageChanged"},   {Ev::DownloadBegin, "DownloadBegin"},
    {Ev::SpriteLeftDown, "SpriteLeftDown"}, {Ev::SpriteRightDown, "SpriteRightDown"},
    {Ev::PostedEvent, "PostedEvent"},
}};

// Every property the runtime knows, with its type. Names not listed are kept as written.
constexpr std::array<std::pair<std::string_view, PropType>, 58> kProps{{
    {"Left", PropType::Int},          {"Top", PropType::Int},
    {"Width", PropType::Int},         {"Height", PropType::Int},
    {"Visible", PropType::Bool},      {"Enabled", PropType::Bool},
    {"Disabled", PropType::Bool},     {"Text", PropType::Text},
    {"Caption", PropType::Text},      {"Title", PropType::Text},
    {"Font", PropType::Text},         {"FontSize", PropType::Int},
    {"TextColor", PropType::Int},     {"BackColor", PropType::Int},
    {"LineColor", PropType::Int},     {"FillColor", PropType::Int},
    {"Color", PropType::Int},         {"Date", PropType::Text},
    // The mouse pointer over the control: "sizeNWSE", "sizeNESW", "sizeNS", "sizeWE", "hand".
    {"Cursor", PropType::Text},
    {"SelectionStart", PropType::Int}, {"SelectionLength", PropType::Int},
    {"ReadOnly", PropType::Bool},     {"MultiLine", PropType::Bool},
    {"Password", PropType::Bool},     {"MaxLength", PropType::Int},
    {"Period", PropType::Int},        {"Items", PropType::List},
    {"CurrentItem", PropType::Int},   {"Pages", PropType::List},
    {"CurrentPage", PropType::Int},   {"Headers", PropType::Bool},
    {"Checked", PropType::Bool},      {"Minimum", PropType::Int},
    {"Maximum", PropType::Int},       {"Position", PropType::Int},
    {"Picture", PropType::Bytes},     {"NormalPicture", PropType::Bytes},
    {"HoverPicture", PropType::Bytes}, {"PressedPicture", PropType::Bytes},
    {"DisabledPicture", PropType::Bytes}, {"Icon", PropType::Bytes},
    {"Address", PropType::Text},      {"Kind", PropType::Int},
    {"FileName", PropType::Text},     {"Filter", PropType::Text},
    {"MoveByDrag", PropType::Bool},   {"State", PropType::Int},
    {"AlwaysOnTop", PropType::Bool},  {"TitleBar", PropType::Bool},  {"Shape", PropType::Int},
    // A window the desktop backend centres on the screen when it first shows.
    {"Centred", PropType::Bool},
    // A window that is a dialog of the window active when it is loaded, modal or not.
    {"Dialog", PropType::Bool},
    // The window it is a dialog of, whichever window it is opened from: it belongs to that
    // window and stands where its form puts it relative to that window's form, from where
    // that window stands now.
    {"DialogOf", PropType::Text},
    {"ToolTip", PropType::Text},      {"RedrawLocked", PropType::Bool},
    {"RetargetsMouse", PropType::Bool},
    // A list whose last column takes the width the others leave (never less than its own),
    // and whose texts too long for their cells are cut in the middle, not at the end.
    {"StretchLastColumn", PropType::Bool}, {"ElideMiddle", PropType::Bool},
}};

}  // namespace

// Every kind has its name here: the switch has no default, and a kind left out of it stops
// the build (the kinds are counted through these names, by the form reader and the tests).
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Window: return "Window";
        case Kind::EditBox: return "EditBox";
        case Kind::Label: return "Label";
        case Kind::TransLabel: return "TransLabel";
        case Kind::GroupBox: return "GroupBox";
        case Kind::Button: return "Button";
        case Kind::PicBtn: return "PicBtn";
        case Kind::PicBox: return "PicBox";
        case Kind::ShapeBox: return "ShapeBox";
        case Kind::ComboBox: return "ComboBox";
        case Kind::CheckBox: return "CheckBox";
        case Kind::RadioBox: return "RadioBox";
        case Kind::Timer: return "Timer";
        case Kind::ColorPicker: return "ColorPicker";
        case Kind::DatePicker: return "DatePicker";
        case Kind::Spin: return "Spin";
        case Kind::HyperLinker: return "HyperLinker";
        case Kind::Tab: return "Tab";
        case Kind::PageControl: return "PageControl";
        case Kind::HScrollBar: return "HScrollBar";
        case Kind::VScrollBar: return "VScrollBar";
        case Kind::ListView: return "ListView";
        case Kind::HtmlViewer: return "HtmlViewer";
        case Kind::QTip: return "Q_tip";
        case Kind::CartoonBox: return "CartoonBox";
        case Kind::CommonDlg: return "CommonDlg";
        case Kind::SuperBtn: return "SuperBtn";
        case Kind::ProcessBar: return "ProcessBar";
        case Kind::DrawPanel: return "DrawPanel";
        case Kind::Menu: return "Menu";
        case Kind::MenuItem: return "MenuItem";
    }
    return "";  // no kind
}
#pragma GCC diagnostic pop

std::optional<Kind> KindFromName(std::string_view name) {
    // The kinds are numbered from 0 without a gap, so the first number without a name ends them.
    for (int k = 0; !KindName(static_cast<Kind>(k)).empty(); ++k)
        if (KindName(static_cast<Kind>(k)) == name) return static_cast<Kind>(k);
    return std::nullopt;
}

std::string_view EventName(Ev ev) {
    for (auto& [e, n] : kEvents)
        if (e == ev) return n;
    return "";
}

PropType TypeOfProperty(std::string_view prop) {
    for (auto& [n, t] : kProps)
        if (n == prop) return t;
    // Read-only counts that reads compute.
    if (prop == "RowCount" || prop == "ColumnCount" || prop == "ItemCount" || prop == "PageCount")
        return PropType::Int;
    return PropType::Any;
}

Value DefaultProperty(Kind kind, std::string_view prop) {
    if (prop == "Visible" || prop == "Enabled" || prop == "Headers") return true;
    if (prop == "CurrentItem" && (kind == Kind::ComboBox || kind == Kind::ListView)) return -1;
    if (prop == "Maximum") return 100;
    switch (TypeOfProperty(prop)) {
        case PropType::Text: return Text();
        case PropType::Int: return 0;
        case PropType::Bool: return false;
        case PropType::Bytes: return Value::OfBytes(Bytes());
        case PropType::List: return TextList();
        case PropType::Any: break;
    }
    return Value();
}

Control::Control(Kind kind, std::string name)
    : kind_(kind), name_(std::move(name)), nameText_(Text::FromUtf8(name_)) {}

const Value* Control::Find(std::string_view prop) const {
    auto it = props_.find(prop);
    return it == props_.end() ? nullptr : &it->second;
}

Value Control::Raw(std::string_view prop) const {
    if (const Value* v = Find(prop)) return *v;
    if (HasPages(kind_) && prop == "CurrentPage") {
        const Value* pages = Find("Pages");
        return pages && !pages->AsList().empty() ? 0 : -1;
    }
    return DefaultProperty(kind_, prop);
}

void Control::Store(std::string_view prop, Value value) {
    // One walk of the tree: where the property is, or where it goes.
    auto it = props_.lower_bound(prop);
    if (it != props_.end() && it->first == prop)
        it->second = std::move(value);
    else
        props_.emplace_hint(it, std::string(prop), std::move(value));
}

}  // namespace vornel::ui
