#include "engine/family.h"

#include <cctype>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <memory>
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

// What registration reads of a control of a family's shared form.
struct IndexedControl {
    std::optional<ui::Kind> kind;  // nullopt: a kind the runtime does not know
    Text text;                     // what it holds when it is an edit box
    bool IsBox() const { return kind == ui::Kind::EditBox; }
};

// A family's shared form as registration reads it: read once, by the reader every window's
// own copy is read with (ui::ReadFormNames: kinds, names and the edit boxes' texts), with
// every named control by its name. A control the reader leaves out
// for its kind is there with the kind it names (none when it names no kind the runtime knows).
// The window's own copy of the form is read when the window is first opened.
class FamilyForm {
public:
    // Null when the form is not embedded or is no form.
    static std::unique_ptr<const FamilyForm> Read(const std::string& name) {
        auto read = std::make_unique<FamilyForm>();
        if (!ui::ReadFormNames(ui::ResourceView("forms/" + name + ".json"), read->form_)) return nullptr;
        for (const ui::Control& c : read->form_.controls) {
            if (c.kind() == ui::Kind::MenuItem) continue;  // a menu's item, no control of the list
            IndexedControl& indexed = read->byName_[c.name()];
            indexed.kind = c.kind();
            if (indexed.IsBox()) indexed.text = c.Raw("Text").AsText();
        }
        for (const auto& [name, kind] : read->form_.leftOut) read->byName_.try_emplace(name, IndexedControl{kind, Text()});
        return read;
    }

    const IndexedControl* Find(std::string_view name) const {
        const auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &it->second;
    }

private:
    ui::Form form_;
    std::map<std::string, IndexedControl, std::less<>> byName_;
};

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
    WindowCheck(const GeneratorFamily& family, const FamilyWindow& window, const FamilyForm& form)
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
        const IndexedControl* control = form_.Find(name);
        if (!control) {
            Problem(std::string(part) + " " + name + " is not in form " + family_.form);
            return;
        }
        const std::optional<ui::Kind> found = control->kind;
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
        if (!form_.Find(name)) Problem(std::string(part) + " " + name + " is not in form " + family_.form);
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
        const IndexedControl* control = form_.Find(box);
        return control && control->IsBox() ? control->text : Text();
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
    const FamilyForm& form_;
    std::vector<std::string> problems_;
};

std::string FormMissing(const GeneratorFamily& family) {
    return "family " + family.name + ": form " + family.form + " is not embedded or is no form";
}

// What makes the shared form the window's own copy, as the form is read with it: the title,
// the overlay's patches, then the template each template box holds.
std::vector<ui::FormPatch> WindowPatches(const FamilyWindow& window) {
    std::vector<ui::FormPatch> patches;
    if (!window.overlay.title.empty())
        patches.push_back({"", "title", nlohmann::json(window.overlay.title.ToUtf8()).dump()});
    for (const ControlPatch& patch : window.overlay.patches) patches.push_back({patch.control, patch.key, patch.value.dump()});
    if (window.profile) {
        for (const GeneratorMode& m : window.profile->modes)
            for (const auto& [box, resource] : m.templateResources)
                patches.push_back({box, "textResource", nlohmann::json(resource).dump()});
    }
    return patches;
}

// Reads a window's own copy of the shared form, with the window's patches made when it is
// first read.
class WindowFormReader {
public:
    WindowFormReader(std::string shared, FamilyWindow window)
        : state_(std::make_shared<State>()) {
        state_->resource = "forms/" + std::move(shared) + ".json";
        state_->window = std::move(window);
    }

    bool operator()(ui::Form& form) const {
        State& s = *state_;
        std::call_once(s.once, [&s] { s.patches = WindowPatches(s.window); });
        return ui::ParseForm(ui::ResourceView(s.resource), form, s.patches);
    }

private:
    struct State {
        std::string resource;
        FamilyWindow window;
        std::vector<ui::FormPatch> patches;
        std::once_flag once;
    };
    std::shared_ptr<State> state_;
};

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
// overlay and templates make of it in the window's own copy of the form (WindowPatches).
Text WindowBoxText(const FamilyForm& form, const FamilyWindow& window, const std::string& field) {
    const IndexedControl* shared = form.Find(field);
    if (!shared) return Text();
    IndexedControl control = *shared;
    std::optional<std::string> resource;
    for (const ControlPatch& patch : window.overlay.patches) {
        if (patch.control != field) continue;
        std::optional<std::string> value;
        if (patch.value.is_string()) value = patch.value.get<std::string>();
        if (patch.key == "text") control.text = value ? T(*value) : Text();
        else if (patch.key == "textResource") resource = value;
        else if (patch.key == "kind") control.kind = value ? ui::KindFromName(*value) : std::nullopt;
    }
    if (window.profile) {
        for (const GeneratorMode& m : window.profile->modes)
            for (const auto& [box, res] : m.templateResources)
                if (box == field) resource = res;
    }
    if (!control.IsBox()) return Text();
    return resource ? Text::FromBytes(ui::ResourceView(*resource)) : control.text;
}

std::vector<PictureSample> WindowPictureSamples(const GeneratorFamily& family, const FamilyForm& form,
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

bool FamilyWindowForm(const GeneratorFamily& family, const FamilyWindow& window, ui::Form& form) {
    return WindowFormReader(family.form, window)(form);
}

std::vector<std::string> CheckFamily(const GeneratorFamily& family) {
    const std::unique_ptr<const FamilyForm> form = FamilyForm::Read(family.form);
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
    std::once_flag samplesOnce;          // its windows' sample pictures registered
    std::atomic<bool> samplesDone{false};  // and seen to be
    std::once_flag once;                 // its checks run and its windows' forms registered
    std::vector<std::string> problems;
};
std::uint64_t deferredCount = 0;  // guarded by deferredMutex
std::atomic<int> deferring{0};
std::mutex deferredMutex;
std::map<std::string, std::shared_ptr<DeferredFamily>> deferredFamilies;

std::vector<std::string> RegisterFamilyNow(const GeneratorFamily& family, bool samples = true);
using WindowSamples = std::vector<std::vector<PictureSample>>;  // by window, in the family's order
WindowSamples FamilySamples(const GeneratorFamily& family);
void RegisterFamilySamples(const GeneratorFamily& family, const WindowSamples& samples);

void ForgetDeferred(const std::string& name, const DeferredFamily* only = nullptr) {
    std::lock_guard lock(deferredMutex);
    auto it = deferredFamilies.find(name);
    if (it != deferredFamilies.end() && (!only || it->second.get() == only)) deferredFamilies.erase(it);
}

// The families still waiting, in the order they were registered.
std::vector<std::shared_ptr<DeferredFamily>> WaitingFamilies() {
    std::vector<std::shared_ptr<DeferredFamily>> pending;
    {
        std::lock_guard lock(deferredMutex);
        for (const auto& [name, family] : deferredFamilies) pending.push_back(family);
    }
    std::sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    return pending;
}

// Set while this thread registers sample pictures: their registration looks at the registry
// as it stands, which must not come back for the pictures still waiting.
thread_local int registeringSamples = 0;

bool TableShows(const GeneratorFamily& family, const std::string& address) {
    return TablePicture(family, address) != nullptr;
}

// Registers the sample pictures of a family waiting, and first those of every family still
// waiting and registered before it whose table shows one of its pictures, so that the
// families that share an address register it one after the other in the order they were
// registered, as their immediate registrations would (the first one's size and label stay,
// unless a later window writes the picture as it opens). A window's sample that is not in
// its family's table is that family's alone.
void CompleteSamples(DeferredFamily& pending) {
    if (pending.samplesDone.load()) return;
    std::call_once(pending.samplesOnce, [&pending] {
        ++registeringSamples;
        const WindowSamples samples = FamilySamples(pending.family);
        std::set<std::string> addresses;
        for (const std::vector<PictureSample>& window : samples)
            for (const PictureSample& p : window) addresses.insert(p.address);
        for (const SamplePicture& p : pending.family.samplePictures) addresses.insert(p.address);
        for (const std::shared_ptr<DeferredFamily>& earlier : WaitingFamilies()) {
            if (earlier->order >= pending.order || earlier->samplesDone.load()) continue;
            if (std::any_of(addresses.begin(), addresses.end(),
                            [&](const std::string& a) { return TableShows(earlier->family, a); }))
                CompleteSamples(*earlier);
        }
        RegisterFamilySamples(pending.family, samples);
        pending.samplesDone = true;
        --registeringSamples;
    });
}

// Before a look at the sample registry for `address` (null: for every address): registers the
// pictures of the families waiting whose table shows it; of every family waiting for a web
// address neither registered nor in a waiting table (a window's sample outside its table).
void CompleteSamplesShowing(const Text* address) {
    if (registeringSamples > 0) return;
    std::vector<std::shared_ptr<DeferredFamily>> waiting = WaitingFamilies();
    std::erase_if(waiting, [](const auto& family) { return family->samplesDone.load(); });
    if (waiting.empty()) return;
    std::string utf8;
    bool every = !address;
    if (address) {
        utf8 = address->ToUtf8();
        const bool inTable =
            std::any_of(waiting.begin(), waiting.end(), [&](const auto& family) { return TableShows(family->family, utf8); });
        // A window's samples are web addresses (WindowPictureSamples).
        if (!inTable && (utf8.starts_with("http://") || utf8.starts_with("https://"))) {
            ++registeringSamples;
            every = !IsSamplePicture(*address);
            --registeringSamples;
        }
    }
    for (const std::shared_ptr<DeferredFamily>& family : waiting)
        if (every || TableShows(family->family, utf8)) CompleteSamples(*family);
}

// The family's checks and its windows' forms, its sample pictures (with those of the families
// before it that share one) first.
const std::vector<std::string>& Complete(DeferredFamily& pending) {
    CompleteSamples(pending);
    std::call_once(pending.once, [&pending] {
        ForgetDeferred(pending.family.name, &pending);
        pending.problems = RegisterFamilyNow(pending.family, false);  // its samples are in
    });
    return pending.problems;
}

// Registers each window's identifier and handler, and in place of its form a reader that
// completes the family's registration when it is first looked up: the family's sample
// pictures first, with those of the families before it that share one (CompleteSamples),
// then its checks and forms (the other families' wait for a window or a picture of theirs).
// A sound window's form is registered then in its place, a refused window's reads as no form
// and opens nothing.
void RegisterFamilyDeferred(GeneratorFamily family) {
    auto pending = std::make_shared<DeferredFamily>();
    pending->family = std::move(family);
    const GeneratorFamily& kept = pending->family;
    {
        std::lock_guard lock(deferredMutex);
        pending->order = ++deferredCount;
        deferredFamilies[kept.name] = pending;
    }
    // A sample picture looked for before its window opens (an arrow of the table, say) is there too.
    SetPendingSamplePictures([](const Text* address) { CompleteSamplesShowing(address); });
    for (const FamilyWindow& w : kept.windows) {
        const std::string formName = FamilyWindowFormName(kept, w);
        WindowHook hook;
        if (auto it = kept.hooks.find(w.hook); !w.hook.empty() && it != kept.hooks.end()) hook = it->second;
        ui::RegisterFormReader(formName, [pending](ui::Form& form) {
            Complete(*pending);  // registers the window's own form reader in place of this one
            return ui::ParseForm({}, form);  // a window refused: no form
        });
        ui::RegisterWindow(w.id, formName, [hook, profile = w.profile] { return MakeHandler(hook, profile); });
        NoteFamilyWindow(w.id, true, {}, w.profile, kept.name);
    }
}

// Registers the pictures behind a window's samples; returns the samples.
std::vector<PictureSample> RegisterWindowSamples(const FamilyWindow& w, std::vector<PictureSample> samples) {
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
    return samples;
}

// The table's other pictures (thumbnails, arrows, layers no probe reads) are shown in
// picture boxes and previews all the same.
void RegisterTableSamples(const GeneratorFamily& family) {
    if (family.windows.empty()) return;
    for (const SamplePicture& p : family.samplePictures) {
        const Text address = Text::FromUtf8(p.address);
        if (address.empty() || IsSamplePicture(address)) continue;
        RegisterDrawnSamplePicture(address, p.width, p.height,
                                   SampleLabel(family.windows.front().id, PictureSample{p.address, p.width, p.height}));
    }
}

// The samples of every window of a registration that waits; none when its form is missing
// (the family's registration reports it).
WindowSamples FamilySamples(const GeneratorFamily& family) {
    const std::unique_ptr<const FamilyForm> form = FamilyForm::Read(family.form);
    if (!form) return {};
    WindowSamples samples;
    for (const FamilyWindow& w : family.windows) samples.push_back(WindowPictureSamples(family, *form, w));
    return samples;
}

// The sample pictures of a registration that waits, registered before its checks: those of
// every window (a window refused by its checks later keeps them), then the table's.
void RegisterFamilySamples(const GeneratorFamily& family, const WindowSamples& samples) {
    if (samples.size() != family.windows.size()) return;  // no form
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const FamilyWindow& w = family.windows[i];
        NoteFamilyWindow(w.id, true, RegisterWindowSamples(w, samples[i]), w.profile, family.name);
    }
    RegisterTableSamples(family);
}

// With `samples` false the sample pictures are registered already (RegisterFamilySamples).
std::vector<std::string> RegisterFamilyNow(const GeneratorFamily& family, bool samples) {
    std::vector<std::string> problems;
    const std::unique_ptr<const FamilyForm> form = FamilyForm::Read(family.form);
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
        // The window's own copy of the form is read when the window is opened.
        ui::RegisterFormReader(formName, WindowFormReader(family.form, w));
        WindowHook hook;
        if (!w.hook.empty()) hook = family.hooks.at(w.hook);
        ui::RegisterWindow(w.id, formName, [hook, profile = w.profile] { return MakeHandler(hook, profile); });
        if (samples)
            NoteFamilyWindow(w.id, true, RegisterWindowSamples(w, WindowPictureSamples(family, *form, w)), w.profile,
                             family.name);
    }
    if (samples) RegisterTableSamples(family);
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
    std::vector<std::string> problems;
    for (const std::shared_ptr<DeferredFamily>& family : WaitingFamilies()) {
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
    const std::unique_ptr<const FamilyForm> form = FamilyForm::Read(family.form);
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
