#include "engine/family.h"

#include <cctype>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/net/sample_pictures.h"
#include "platform/ui/form.h"
#include "platform/ui/problems.h"
#include "platform/ui/resources.h"

namespace vornel {
namespace {

using Json = nlohmann::json;

// The shared form, parsed whole (for a window's own copy); null when missing or no form.
std::optional<Json> ParseFamilyForm(const std::string& form) {
    const std::string_view bytes = ui::ResourceView("forms/" + form + ".json");
    if (bytes.empty()) return std::nullopt;
    Json json = Json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("controls") || !json["controls"].is_array())
        return std::nullopt;
    return json;
}

Json* FindControl(Json& form, const std::string& name) {
    for (Json& c : form["controls"])
        if (c.is_object() && c.value("name", std::string()) == name) return &c;
    return nullptr;
}

int PlaceIndex(const std::string& key) {
    static const char* const kParts[] = {"left", "top", "width", "height"};
    for (int i = 0; i < 4; ++i)
        if (key == kParts[i]) return i;
    return -1;
}

// Where an edit box's opening text comes from: its text resource, else its own text (UTF-8).
struct BoxSource {
    std::optional<std::string> resource;
    std::optional<std::string> text;
};

// The opening text of a box read from its source ("" for a box with neither).
Text BoxText(const BoxSource& box) {
    if (box.resource) return Text::FromBytes(ui::ResourceView(*box.resource));
    if (box.text) return Text::FromUtf8(*box.text);
    return Text();
}

// What registration reads of a control of a form.
struct IndexedControl {
    std::optional<ui::Kind> kind;  // nullopt: a kind the runtime does not know
    BoxSource source;              // what it holds when it is an edit box
    bool IsBox() const { return kind == ui::Kind::EditBox; }
};

// What registration reads of a form: every named control's kind and, for the edit boxes, the
// source of the opening text. Read in one pass over the form's bytes without building the
// document, which keeps a start from paying for the rest of every form (places, captions,
// items); the window's own copy of the form is made when it is first opened.
using FormIndex = std::map<std::string, IndexedControl, std::less<>>;

// Collects the index from the parser's events: the root object's "controls" array, and in
// each of its objects the string members name, kind, text and textResource; everything
// deeper is passed over.
class FormIndexReader : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool string(string_t& value) override {
        if (depth_ == 3 && inControls_ && member_) {
            switch (*member_) {
                case Member::Name: control_.name = value; break;
                case Member::Kind: control_.kind = value; break;
                case Member::Text: control_.text = value; break;
                case Member::Resource: control_.resource = value; break;
            }
        }
        if (depth_ == 1 && rootKey_ == "controls") hasControls_ = false;  // "controls" is no array
        member_.reset();
        return true;
    }
    bool start_object(std::size_t) override {
        ++depth_;
        if (depth_ == 1) rootIsObject_ = true;
        if (depth_ == 2 && rootKey_ == "controls") hasControls_ = false;  // "controls" is no array
        if (depth_ == 3 && inControls_) control_ = Control{};
        member_.reset();
        return true;
    }
    bool key(string_t& key) override {
        member_.reset();
        if (depth_ == 1) {
            rootKey_ = key;
        } else if (depth_ == 3 && inControls_) {
            if (key == "name") member_ = Member::Name;
            else if (key == "kind") member_ = Member::Kind;
            else if (key == "text") member_ = Member::Text;
            else if (key == "textResource") member_ = Member::Resource;
        }
        return true;
    }
    bool end_object() override {
        if (depth_ == 3 && inControls_) Take();
        --depth_;
        member_.reset();
        return true;
    }
    bool start_array(std::size_t) override {
        ++depth_;
        if (depth_ == 2 && rootKey_ == "controls") {
            inControls_ = true;
            hasControls_ = true;
            index_ = FormIndex{};  // a later "controls" member replaces an earlier one
        }
        member_.reset();
        return true;
    }
    bool end_array() override {
        if (depth_ == 2) inControls_ = false;
        --depth_;
        member_.reset();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool Complete() const { return rootIsObject_ && hasControls_; }
    FormIndex Result() { return std::move(index_); }

private:
    enum class Member { Name, Kind, Text, Resource };
    struct Control {
        std::optional<std::string> name, kind, text, resource;
    };

    bool Value() {
        // A member that is no string reads as absent.
        if (depth_ == 3 && inControls_ && member_) {
            switch (*member_) {
                case Member::Name: control_.name.reset(); break;
                case Member::Kind: control_.kind.reset(); break;
                case Member::Text: control_.text.reset(); break;
                case Member::Resource: control_.resource.reset(); break;
            }
        }
        if (depth_ == 1 && rootKey_ == "controls") hasControls_ = false;  // "controls" is no array
        member_.reset();
        return true;
    }
    void Take() {
        if (!control_.name) return;
        index_[*control_.name] =
            IndexedControl{ui::KindFromName(control_.kind.value_or(std::string())), {control_.resource, control_.text}};
    }

    int depth_ = 0;
    bool rootIsObject_ = false;
    bool inControls_ = false;
    bool hasControls_ = false;
    std::string rootKey_;
    std::optional<Member> member_;
    Control control_;
    FormIndex index_;
};

// The index of a family's shared form; null when missing or no form.
std::optional<FormIndex> IndexFamilyForm(const std::string& form) {
    const std::string_view bytes = ui::ResourceView("forms/" + form + ".json");
    if (bytes.empty()) return std::nullopt;
    FormIndexReader reader;
    if (!Json::sax_parse(bytes, &reader) || !reader.Complete()) return std::nullopt;
    return reader.Result();
}

// What kinds of control may play a part.
struct Role {
    const char* what;  // "generate button", "field", ...
    std::initializer_list<ui::Kind> kinds;
};
const Role kButton{"button", {ui::Kind::Button, ui::Kind::PicBtn, ui::Kind::SuperBtn}};
const Role kField{"field", {ui::Kind::EditBox}};
// What a field step may read: an edit box's text, or the caption of a label that the window
// keeps up to date itself (the geometry captions of the placement editors).
const Role kStepSource{"field or caption", {ui::Kind::EditBox, ui::Kind::Label, ui::Kind::TransLabel}};
const Role kTimer{"timer", {ui::Kind::Timer}};
const Role kCombo{"combo", {ui::Kind::ComboBox}};
const Role kPicker{"colour picker", {ui::Kind::ColorPicker}};
const Role kBalloon{"balloon tip", {ui::Kind::QTip}};
const Role kPictureBox{"picture box", {ui::Kind::PicBox}};
const Role kPages{"page control", {ui::Kind::PageControl}};

class WindowCheck {
public:
    WindowCheck(const GeneratorFamily& family, const FamilyWindow& window, const FormIndex& form)
        : family_(family), window_(window), form_(form) {}

    std::vector<std::string> Run() {
        if (!window_.hook.empty() && !family_.hooks.count(window_.hook)) Problem("hook " + window_.hook + " is not registered");
        CheckOverlay();
        if (!window_.profile) {
            Problem("has no profile");
            return std::move(problems_);
        }
        const GeneratorProfile& p = *window_.profile;
        for (const GeneratorMode& m : p.modes) CheckMode(m);
        bool itemPicks = false;
        for (const PickButton& pk : p.picks) {
            Need(pk.button, kButton, "pick button");
            Need(pk.timer, kTimer, "pick timer");
            if (pk.startPeriod <= 0) Problem("pick " + pk.button + " starts its timer with no period");
            if (pk.kind == PickKind::Image) {
                Need(pk.field, kField, "image pick field");
            } else {
                itemPicks = true;
                for (const ItemLine& l : pk.lines) Need(l.field, kField, "item pick field");
            }
            for (const std::string& f : pk.rowFields) Need(f, kField, "pick row field");
        }
        if (itemPicks) {
            Need(p.itemTextBox, kField, "item text box");
            Need(p.itemCountBox, kField, "item count box");
        }
        for (const std::string& f : p.doubleClickFields) Need(f, kField, "double-click field");
        for (const std::string& f : p.selectAllFields) Need(f, kField, "select-all field");
        for (const ColorPair& c : p.colors) {
            Need(c.picker, kPicker, "colour picker");
            Need(c.field, kField, "colour field");
        }
        for (const FieldReaction& r : p.reactions) {
            Need(r.trigger, kField, "reaction trigger");
            for (const std::string& f : r.inputs) Need(f, kField, "reaction input");
            for (const std::string& f : r.outputs) Need(f, kField, "reaction output");
            if (!r.compute) Problem("the reaction to " + r.trigger + " computes nothing");
        }
        for (const GapOption& g : p.gaps) {
            Need(g.timer, kTimer, "gap timer");
            Need(g.combo, kCombo, "gap combo");
            Need(g.customBox, kField, "custom gap field");
            Optional(g.balloon, kBalloon, "gap hint");
        }
        auto probeTargets = [this](const auto& pr) {
            Optional(pr.widthField, kField, "probe width field");
            Optional(pr.heightField, kField, "probe height field");
            Optional(pr.pictureBox, kPictureBox, "probe picture box");
        };
        for (const ImageSizeProbe& pr : p.probes) {
            Need(pr.source, kField, "probed field");
            probeTargets(pr);
        }
        for (const CodeImageProbe& pr : p.codeProbes) {
            Need(pr.source, kField, "probed code box");
            Need(pr.addressBox, kField, "probe address box");
            probeTargets(pr);
        }
        const std::vector<std::string> polling = p.PollingTimers();
        for (const std::string& t : p.keptTimers) {
            if (std::find(polling.begin(), polling.end(), t) == polling.end())
                Problem("kept timer " + t + " is no polling timer of the window");
        }
        for (const CountRows& c : p.countRows) {
            Need(c.combo, kCombo, "count combo");
            for (const std::vector<std::string>& row : c.rows)
                for (const std::string& control : row) Exists(control, "counted row control");
            Optional(c.pageControl, kPages, "counted page control");
            for (const std::vector<std::string>& set : c.sets)
                for (const std::string& control : set) Exists(control, "counted set control");
        }
        for (const CreatedWrite& w : p.createdWrites) Need(w.field, kField, "field written at opening");
        return std::move(problems_);
    }

private:
    void Problem(const std::string& what) {
        problems_.push_back("family " + family_.name + ", window " + window_.id + ": " + what);
    }

    // `name` must be a control of one of the role's kinds.
    void Need(const std::string& name, const Role& role, const char* part) {
        if (name.empty()) {
            Problem(std::string(part) + " is not named");
            return;
        }
        auto it = form_.find(name);
        if (it == form_.end()) {
            Problem(std::string(part) + " " + name + " is not in form " + family_.form);
            return;
        }
        const std::optional<ui::Kind> found = it->second.kind;
        for (ui::Kind k : role.kinds)
            if (found == k) return;
        const std::string kind = found ? std::string(ui::KindName(*found)) : std::string("unknown");
        Problem(std::string(part) + " " + name + " is of kind " + kind + ", not a " + role.what);
    }
    void Need(const Text& name, const Role& role, const char* part) { Need(name.ToUtf8(), role, part); }
    void Optional(const std::string& name, const Role& role, const char* part) {
        if (!name.empty()) Need(name, role, part);
    }
    void Exists(const std::string& name, const char* part) {
        if (!form_.count(name)) Problem(std::string(part) + " " + name + " is not in form " + family_.form);
    }

    void CheckOverlay() {
        for (const ControlPatch& patch : window_.overlay.patches) {
            if (!patch.control.empty()) Exists(patch.control, "overlay control");
            if (patch.key.empty()) Problem("an overlay of " + patch.control + " names no key");
        }
    }

    void CheckSteps(const LiteralMap& steps) {
        for (const GenerationStep& step : steps) {
            std::visit(
                [&](const auto& s) {
                    using S = std::decay_t<decltype(s)>;
                    if constexpr (std::is_same_v<S, FieldStep>) {
                        Need(s.field, kStepSource, "step field");
                    } else if constexpr (std::is_same_v<S, OptionStep>) {
                        Need(s.combo, kCombo, "option combo");
                    } else if constexpr (std::is_same_v<S, OptionGroupStep>) {
                        for (const OptionGroupMember& m : s.members) Need(m.combo, kCombo, "option group combo");
                    } else if constexpr (std::is_same_v<S, OnePassStep>) {
                        LiteralMap members;
                        for (const SubstitutionStep& sub : s.steps)
                            std::visit([&](const auto& m) { members.push_back(m); }, sub);
                        CheckSteps(members);
                    } else if constexpr (std::is_same_v<S, GapStep>) {
                        Need(s.combo, kCombo, "gap combo");
                        Need(s.heightField, kField, "gap height field");
                        Need(s.customField, kField, "custom gap field");
                    } else if constexpr (std::is_same_v<S, ComputedStep> || std::is_same_v<S, CustomStep>) {
                        for (const Text& r : s.reads) Exists(r.ToUtf8(), "step reads");
                    }
                },
                step);
        }
    }

    // Whether a step's controls are all there and of their kinds.
    bool StepIsSound(const GenerationStep& step) {
        const std::size_t before = problems_.size();
        CheckSteps(LiteralMap{step});
        const bool sound = problems_.size() == before;
        problems_.resize(before);
        return sound;
    }

    // The template a mode's box holds in this window: the embedded template the mode names
    // for it, else the form's text; nullopt when the named template is not embedded (reported
    // as such). `where` names it for a problem.
    std::optional<Text> BoxTemplate(const GeneratorMode& m, const std::string& box, std::string& where) const {
        auto named = m.templateResources.find(box);
        if (named != m.templateResources.end()) {
            where += where.empty() ? named->second : " + " + named->second;
            if (!ui::HasResource(named->second)) return std::nullopt;
            return Text::FromBytes(ui::ResourceView(named->second));
        }
        where += where.empty() ? "the text of " + box : " + the text of " + box;
        auto it = form_.find(box);
        return it == form_.end() || !it->second.IsBox() ? Text() : BoxText(it->second.source);
    }

    // Every literal a step rewrites must be in the template it applies to: a literal the
    // template lacks (a typo) would make the step do nothing.
    void CheckLiterals(const LiteralMap& steps, const Text& code, const std::string& where,
                       const std::vector<Text>& inputLiterals) {
        int number = 0;
        for (const GenerationStep& step : steps) {
            ++number;
            std::vector<std::pair<std::string, Text>> literals;  // what the step is, its literal
            std::visit(
                [&](const auto& s) {
                    using S = std::decay_t<decltype(s)>;
                    if constexpr (std::is_same_v<S, FieldStep>) {
                        literals.emplace_back("field step of " + s.field.ToUtf8(), s.literal);
                    } else if constexpr (std::is_same_v<S, ComputedStep>) {
                        literals.emplace_back("computed step", s.literal);
                    } else if constexpr (std::is_same_v<S, FixedStep>) {
                        literals.emplace_back("fixed step", s.literal);
                    } else if constexpr (std::is_same_v<S, OptionStep>) {
                        literals.emplace_back("option step of " + s.combo.ToUtf8(), s.target.fragment);
                    } else if constexpr (std::is_same_v<S, GapStep>) {
                        literals.emplace_back("gap step of " + s.combo.ToUtf8(), s.gapLiteral);
                    } else if constexpr (std::is_same_v<S, OptionGroupStep>) {
                        for (const OptionGroupMember& member : s.members)
                            literals.emplace_back("option group step of " + member.combo.ToUtf8(), member.literal);
                    } else if constexpr (std::is_same_v<S, OnePassStep>) {
                        for (const SubstitutionStep& sub : s.steps)
                            literals.emplace_back("one-pass step", SubstitutionLiteral(sub));
                    }
                },
                step);
            if (!StepIsSound(step)) continue;  // reported for its controls already
            for (const auto& [what, literal] : literals) {
                if (!literal.empty() && FindText(code, literal) > 0) continue;
                if (std::find(inputLiterals.begin(), inputLiterals.end(), literal) != inputLiterals.end()) continue;
                Problem("step " + std::to_string(number) + " (" + what + ") names literal \"" + literal.ToUtf8() +
                        "\", which template " + where + " does not contain");
            }
        }
    }

    void CheckMode(const GeneratorMode& m) {
        Optional(m.generateButton, kButton, "generate button");
        Optional(m.previewButton, kButton, "preview button");
        Optional(m.tutorialButton, kButton, "tutorial button");
        Optional(m.saveButton, kButton, "save button");
        Optional(m.loadButton, kButton, "load button");
        Optional(m.clearButton, kButton, "clear button");
        for (const FieldRewrite& r : m.fieldRewrites) {
            Need(r.field, kField, "rewritten field");
            if (r.from.empty()) Problem("the rewrite of " + r.field + " names no text");
        }
        std::set<std::string> boxes;
        if (m.templateCombo.empty()) {
            Need(m.templateBox, kField, "template box");
            boxes.insert(m.templateBox);
            CheckSteps(m.steps);
            std::string where;
            if (const std::optional<Text> code = BoxTemplate(m, m.templateBox, where))
                CheckLiterals(m.steps, *code, where, m.inputLiterals);
        } else {
            Need(m.templateCombo, kCombo, "template combo");
            if (m.templateBoxes.empty()) Problem("template combo " + m.templateCombo + " chooses no template box");
            if (m.stepsByTemplate.size() > m.templateBoxes.size())
                Problem("template combo " + m.templateCombo + " has more literal maps than template boxes");
            for (const std::string& b : m.templateBoxes) {
                Need(b, kField, "template box");
                boxes.insert(b);
            }
            if (m.templateJoins.size() > m.templateBoxes.size())
                Problem("template combo " + m.templateCombo + " has more joined box lists than template boxes");
            for (const std::vector<std::string>& joined : m.templateJoins) {
                for (const std::string& b : joined) {
                    Need(b, kField, "joined template box");
                    boxes.insert(b);
                }
            }
            for (const LiteralMap& steps : m.stepsByTemplate) CheckSteps(steps);
            if (m.stepsByTemplate.size() < m.templateBoxes.size()) CheckSteps(m.steps);
            for (std::size_t i = 0; i < m.templateBoxes.size(); ++i) {
                std::string where;
                std::optional<Text> code = BoxTemplate(m, m.templateBoxes[i], where);
                if (i < m.templateJoins.size()) {
                    for (const std::string& b : m.templateJoins[i]) {
                        const std::optional<Text> part = BoxTemplate(m, b, where);
                        if (code && part) *code += *part;
                        else code.reset();
                    }
                }
                if (code)
                    CheckLiterals(i < m.stepsByTemplate.size() ? m.stepsByTemplate[i] : m.steps, *code, where,
                                  m.inputLiterals);
            }
        }
        for (const auto& [box, resource] : m.templateResources) {
            if (!boxes.count(box)) Problem("template " + resource + " fills " + box + ", which is no template box of the mode");
            if (!ui::HasResource(resource)) Problem("template " + resource + " is not embedded");
        }
        if (!m.saveButton.empty() || !m.loadButton.empty()) {
            for (const std::string& f : m.saveFields) Need(f, kField, "saved field");
        }
        if (!m.loadButton.empty()) {
            Need(m.loadTimer, kTimer, "settings load timer");
            Need(m.loadTextBox, kField, "settings text box");
            Need(m.loadCountBox, kField, "settings count box");
        }
        for (const std::string& f : m.clearFields) Need(f, kField, "cleared field");
    }

    const GeneratorFamily& family_;
    const FamilyWindow& window_;
    const FormIndex& form_;
    std::vector<std::string> problems_;
};

std::string FormMissing(const GeneratorFamily& family) {
    return "family " + family.name + ": form " + family.form + " is not embedded or is no form";
}

// The window's copy of the shared form.
Json WindowFormJson(Json form, const FamilyWindow& window) {
    if (!window.overlay.title.empty()) form["window"]["title"] = window.overlay.title.ToUtf8();
    for (const ControlPatch& patch : window.overlay.patches) {
        Json* target = patch.control.empty() ? &form["window"] : FindControl(form, patch.control);
        if (!target) continue;
        const int part = PlaceIndex(patch.key);
        if (part < 0) {
            (*target)[patch.key] = patch.value;
        } else if (target->contains("place") && (*target)["place"].is_array() && (*target)["place"].size() == 4) {
            (*target)["place"][part] = patch.value;
        }
    }
    if (window.profile) {
        for (const GeneratorMode& m : window.profile->modes)
            for (const auto& [box, resource] : m.templateResources)
                if (Json* c = FindControl(form, box)) (*c)["textResource"] = resource;
    }
    return form;
}

std::string MakeWindowForm(Json form, const FamilyWindow& window) { return WindowFormJson(std::move(form), window).dump(); }

int PositiveNumber(const Text& text) {
    const std::string digits = text.ToUtf8();
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(digits);
}

// The table's picture of `address`; null when the table has none.
const SamplePicture* TablePicture(const GeneratorFamily& family, const std::string& address) {
    for (const SamplePicture& p : family.samplePictures)
        if (address == p.address) return &p;
    return nullptr;
}

// The text `field` holds when the window opens: the shared form's, with what the window's
// overlay and templates make of it in the window's own copy of the form (WindowFormJson).
Text WindowBoxText(const FormIndex& form, const FamilyWindow& window, const std::string& field) {
    const auto it = form.find(field);
    if (it == form.end()) return Text();
    IndexedControl control = it->second;
    for (const ControlPatch& patch : window.overlay.patches) {
        if (patch.control != field) continue;
        std::optional<std::string> value;
        if (patch.value.is_string()) value = patch.value.get<std::string>();
        if (patch.key == "text") control.source.text = value;
        else if (patch.key == "textResource") control.source.resource = value;
        else if (patch.key == "kind") control.kind = value ? ui::KindFromName(*value) : std::nullopt;
    }
    if (window.profile) {
        for (const GeneratorMode& m : window.profile->modes)
            for (const auto& [box, resource] : m.templateResources)
                if (box == field) control.source.resource = resource;
    }
    return control.IsBox() ? BoxText(control.source) : Text();
}

std::vector<PictureSample> WindowPictureSamples(const GeneratorFamily& family, const FormIndex& form,
                                                const FamilyWindow& window) {
    std::vector<PictureSample> samples;
    if (!window.profile) return samples;
    auto text = [&](const std::string& field) { return WindowBoxText(form, window, field); };
    for (const ImageSizeProbe& probe : window.profile->probes) {
        if (probe.widthField.empty() || probe.heightField.empty()) continue;
        const int width = PositiveNumber(text(probe.widthField));
        const int height = PositiveNumber(text(probe.heightField));
        const bool sized = width > 0 && height > 0;
        std::vector<Text> addresses;
        for (const CreatedWrite& w : window.profile->createdWrites)
            if (w.field == probe.source) addresses.push_back(w.text);
        addresses.push_back(text(probe.source));
        for (const Text& a : addresses) {
            const std::string address = a.ToUtf8();
            if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) continue;
            const bool known = std::any_of(samples.begin(), samples.end(),
                                           [&address](const PictureSample& p) { return p.address == address; });
            if (known) continue;
            if (sized) {
                samples.push_back(PictureSample{address, width, height});
            } else if (const SamplePicture* table = TablePicture(family, address)) {
                samples.push_back(PictureSample{address, table->width, table->height});
            }
        }
    }
    return samples;
}

// The label of a window's sample picture: the module (the window identifier in words, without
// its edition), the slide (the picture's file name) and the size.
std::vector<std::string> SampleLabel(const std::string& id, const PictureSample& sample) {
    std::string module;
    for (const std::string_view edition : {"Pro", "Tmall", "Basic"}) {
        if (id.size() > edition.size() && id.compare(id.size() - edition.size(), edition.size(), edition) == 0) {
            module = id.substr(0, id.size() - edition.size());
            break;
        }
    }
    if (module.empty()) module = id;
    std::string words;
    for (std::size_t i = 0; i < module.size(); ++i) {
        if (i > 0 && std::isupper(static_cast<unsigned char>(module[i]))) words += ' ';
        words += module[i];
    }
    std::string slide = sample.address.substr(sample.address.find_last_of('/') + 1);
    slide = slide.substr(0, slide.find_first_of(".?"));
    return {words, slide, std::to_string(sample.width) + " x " + std::to_string(sample.height)};
}

std::mutex familyWindowsMutex;
// Every registered family window with its picture samples and its profile.
struct NotedWindow {
    std::vector<PictureSample> samples;
    WindowProfile profile;
    std::string family;
};
std::map<std::string, NotedWindow> familyWindows;

void NoteFamilyWindow(const std::string& id, bool registered, std::vector<PictureSample> samples = {},
                      WindowProfile profile = {}, std::string family = {}) {
    std::lock_guard lock(familyWindowsMutex);
    if (registered)
        familyWindows[id] = NotedWindow{std::move(samples), std::move(profile), std::move(family)};
    else
        familyWindows.erase(id);
}

std::unique_ptr<ui::WindowHandler> MakeHandler(const WindowHook& hook, const WindowProfile& profile) {
    if (hook) return hook(profile.get());
    return std::make_unique<GeneratorWindow>(profile.get());
}

}  // namespace

WindowProfile::WindowProfile(std::shared_ptr<const GeneratorProfile> made) : state_(std::make_shared<State>()) {
    state_->made = std::move(made);
    state_->done = true;
}

const std::shared_ptr<const GeneratorProfile>& WindowProfile::get() const {
    static const std::shared_ptr<const GeneratorProfile> none;
    if (!state_) return none;
    std::call_once(state_->once, [state = state_.get()] {
        if (state->make) {
            state->made = state->make();
            state->make = nullptr;  // what the routine held is not needed any more
        }
        state->done = true;
    });
    return state_->made;
}

bool WindowProfile::Made() const { return state_ && state_->done; }

std::string FamilyWindowFormName(const GeneratorFamily& family, const FamilyWindow& window) {
    return family.form + "/" + window.id;
}

std::string FamilyWindowForm(const GeneratorFamily& family, const FamilyWindow& window) {
    std::optional<Json> form = ParseFamilyForm(family.form);
    return form ? MakeWindowForm(std::move(*form), window) : std::string();
}

std::vector<std::string> CheckFamily(const GeneratorFamily& family) {
    const std::optional<FormIndex> form = IndexFamilyForm(family.form);
    if (!form) return {FormMissing(family)};
    std::vector<std::string> problems;
    for (const FamilyWindow& w : family.windows) {
        std::vector<std::string> found = WindowCheck(family, w, *form).Run();
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

namespace {

// The registrations that wait for a first look at one of their windows, by family name.
struct DeferredFamily {
    GeneratorFamily family;
    std::uint64_t order = 0;  // families complete in the order they were registered
    std::once_flag once;
    std::vector<std::string> problems;
};
std::uint64_t deferredCount = 0;  // guarded by deferredMutex
std::atomic<int> deferring{0};
std::mutex deferredMutex;
std::map<std::string, std::shared_ptr<DeferredFamily>> deferredFamilies;

std::vector<std::string> RegisterFamilyNow(const GeneratorFamily& family);

void ForgetDeferred(const std::string& name, const DeferredFamily* only = nullptr) {
    std::lock_guard lock(deferredMutex);
    auto it = deferredFamilies.find(name);
    if (it != deferredFamilies.end() && (!only || it->second.get() == only)) deferredFamilies.erase(it);
}

const std::vector<std::string>& Complete(DeferredFamily& pending) {
    std::call_once(pending.once, [&pending] {
        ForgetDeferred(pending.family.name, &pending);
        pending.problems = RegisterFamilyNow(pending.family);
    });
    return pending.problems;
}

// Registers each window's identifier and handler, and in place of its form a resource that
// completes the waiting registrations when it is first looked up: every family waiting, in
// the order they were registered, so that the sample pictures they share are drawn at the
// sizes an immediate registration gives them. A sound window's form is registered then in its
// place, a refused window's stays empty and opens nothing.
void RegisterFamilyDeferred(GeneratorFamily family) {
    auto pending = std::make_shared<DeferredFamily>();
    pending->family = std::move(family);
    const GeneratorFamily& kept = pending->family;
    {
        std::lock_guard lock(deferredMutex);
        pending->order = ++deferredCount;
        deferredFamilies[kept.name] = pending;
    }
    // A sample picture looked for before any window opens (an arrow of the table, say) is there too.
    SetPendingSamplePictures([] { CompleteFamilyRegistrations(); });
    for (const FamilyWindow& w : kept.windows) {
        const std::string formName = FamilyWindowFormName(kept, w);
        WindowHook hook;
        if (auto it = kept.hooks.find(w.hook); !w.hook.empty() && it != kept.hooks.end()) hook = it->second;
        ui::RegisterLazyResource("forms/" + formName + ".json", [pending] {
            CompleteFamilyRegistrations();
            Complete(*pending);  // already done, unless it was replaced in the meantime
            return Bytes();
        });
        ui::RegisterWindow(w.id, formName, [hook, profile = w.profile] { return MakeHandler(hook, profile); });
        NoteFamilyWindow(w.id, true, {}, w.profile, kept.name);
    }
}

std::vector<std::string> RegisterFamilyNow(const GeneratorFamily& family) {
    std::vector<std::string> problems;
    const std::optional<FormIndex> form = IndexFamilyForm(family.form);
    if (!form) {
        problems.push_back(FormMissing(family));
        ui::ReportProblem(problems.back());
        for (const FamilyWindow& w : family.windows) {
            ui::UnregisterWindow(w.id);
            NoteFamilyWindow(w.id, false);
        }
        return problems;
    }
    for (const FamilyWindow& w : family.windows) {
        std::vector<std::string> found = WindowCheck(family, w, *form).Run();
        if (!found.empty()) {
            for (const std::string& p : found) ui::ReportProblem(p);
            problems.insert(problems.end(), found.begin(), found.end());
            ui::UnregisterWindow(w.id);
            NoteFamilyWindow(w.id, false);
            continue;
        }
        const std::string formName = FamilyWindowFormName(family, w);
        // The window's own copy of the form is made when the window is first opened.
        ui::RegisterLazyResource("forms/" + formName + ".json", [shared = family.form, w] {
            std::optional<Json> form = ParseFamilyForm(shared);
            return form ? MakeWindowForm(std::move(*form), w) : Bytes();
        });
        WindowHook hook;
        if (!w.hook.empty()) hook = family.hooks.at(w.hook);
        ui::RegisterWindow(w.id, formName, [hook, profile = w.profile] { return MakeHandler(hook, profile); });
        std::vector<PictureSample> samples = WindowPictureSamples(family, *form, w);
        // The pictures behind the samples are the program's own: a window opens with its
        // sample shown and measured, offline too.
        // A window that writes a sample when it opens probes it there and then, so its size is
        // the one drawn; a sample that stands in a form only keeps a size drawn before (the
        // editions share addresses, not always sizes).
        for (const PictureSample& sample : samples) {
            const Text address = Text::FromUtf8(sample.address);
            const bool opening = std::any_of(w.profile->createdWrites.begin(), w.profile->createdWrites.end(),
                                             [&](const CreatedWrite& write) { return write.text == address; });
            if (opening || !IsSamplePicture(address))
                RegisterDrawnSamplePicture(address, sample.width, sample.height, SampleLabel(w.id, sample));
        }
        NoteFamilyWindow(w.id, true, std::move(samples), w.profile, family.name);
    }
    // The table's other pictures (thumbnails, arrows, layers no probe reads) are shown in
    // picture boxes and previews all the same.
    if (!family.windows.empty()) {
        for (const SamplePicture& p : family.samplePictures) {
            const Text address = Text::FromUtf8(p.address);
            if (address.empty() || IsSamplePicture(address)) continue;
            RegisterDrawnSamplePicture(address, p.width, p.height,
                                       SampleLabel(family.windows.front().id, PictureSample{p.address, p.width, p.height}));
        }
    }
    return problems;
}

}  // namespace

DeferredFamilyRegistration::DeferredFamilyRegistration() { ++deferring; }
DeferredFamilyRegistration::~DeferredFamilyRegistration() { --deferring; }

std::vector<std::string> RegisterFamily(const GeneratorFamily& family) {
    if (deferring.load() > 0) {
        RegisterFamilyDeferred(family);
        return {};
    }
    ForgetDeferred(family.name);
    return RegisterFamilyNow(family);
}

std::vector<std::string> RegisterFamily(GeneratorFamily&& family) {
    if (deferring.load() > 0) {
        RegisterFamilyDeferred(std::move(family));
        return {};
    }
    ForgetDeferred(family.name);
    return RegisterFamilyNow(family);
}

std::vector<std::string> CompleteFamilyRegistrations() {
    std::vector<std::shared_ptr<DeferredFamily>> pending;
    {
        std::lock_guard lock(deferredMutex);
        for (const auto& [name, family] : deferredFamilies) pending.push_back(family);
    }
    std::sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    std::vector<std::string> problems;
    for (const std::shared_ptr<DeferredFamily>& family : pending) {
        const std::vector<std::string>& found = Complete(*family);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

std::vector<std::string> RegisteredFamilyWindows() {
    std::lock_guard lock(familyWindowsMutex);
    std::vector<std::string> ids;
    for (const auto& [id, noted] : familyWindows) ids.push_back(id);
    return ids;
}

namespace {
std::set<std::string> familyTools;  // guarded by familyWindowsMutex
}  // namespace

bool RegisterFamilyTool(const std::string& id, const std::string& form, ui::HandlerFactory factory,
                        std::span<const SamplePicture> samplePictures) {
    ui::Form parsed;
    const bool ok = ui::LoadForm(form, parsed);
    {
        std::lock_guard lock(familyWindowsMutex);
        if (ok) familyTools.insert(id);
        else familyTools.erase(id);
    }
    if (!ok) {
        ui::UnregisterWindow(id);
        ui::ReportProblem("tool " + id + ": form " + form + " is missing or no form");
        return false;
    }
    ui::RegisterWindow(id, form, std::move(factory));
    for (const SamplePicture& p : samplePictures)
        AddDrawnSamplePicture(Text::FromUtf8(p.address), p.width, p.height,
                              SampleLabel(id, PictureSample{p.address, p.width, p.height}));
    return true;
}

std::vector<std::string> RegisteredFamilyTools() {
    std::lock_guard lock(familyWindowsMutex);
    return {familyTools.begin(), familyTools.end()};
}

std::vector<Text> FamilySaveNames(const std::string& id) {
    std::vector<WindowProfile> profiles;
    {
        std::lock_guard lock(familyWindowsMutex);
        const auto it = familyWindows.find(id);
        if (it == familyWindows.end()) return {};
        for (const auto& [other, noted] : familyWindows)
            if (noted.family == it->second.family) profiles.push_back(noted.profile);
    }
    std::vector<Text> names;
    for (const WindowProfile& profile : profiles) {  // made outside the lock
        if (!profile.get()) continue;
        for (Text& name : profile->SaveNamesInEveryEdition()) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::shared_ptr<const GeneratorProfile> RegisteredFamilyProfile(const std::string& id) {
    WindowProfile profile;
    {
        std::lock_guard lock(familyWindowsMutex);
        const auto it = familyWindows.find(id);
        if (it == familyWindows.end()) return nullptr;
        profile = it->second.profile;
    }
    return profile.get();  // made outside the lock
}

std::vector<PictureSample> FamilyWindowPictureSamples(const GeneratorFamily& family, const FamilyWindow& window) {
    const std::optional<FormIndex> form = IndexFamilyForm(family.form);
    return form ? WindowPictureSamples(family, *form, window) : std::vector<PictureSample>();
}

std::vector<PictureSample> RegisteredPictureSamples() {
    CompleteFamilyRegistrations();
    std::lock_guard lock(familyWindowsMutex);
    std::vector<PictureSample> all;
    std::set<std::string> seen;
    for (const auto& [id, noted] : familyWindows)
        for (const PictureSample& p : noted.samples)
            if (seen.insert(p.address).second) all.push_back(p);
    return all;
}

}  // namespace vornel
