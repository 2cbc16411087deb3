// The behaviour every generator window shares, applied to the window's GeneratorProfile.
//
// A generator window is a form (its fields, buttons, timers, hidden template boxes) plus a
// profile that says which control plays which part:
//
//   - modes: each mode has its Generate / Preview / Tutorial buttons, its CodeTemplate box
//     (or a combo choosing one of several) and LiteralMap, its Save / Load / Clear buttons,
//     its fields in save order, its SettingsLoadTimer with two hidden boxes, and the fields
//     its Clear empties;
//   - picks: a "读取" button with its PickTimer, filling an image field from ImagePicker or
//     item fields from the edition's item collector (which ItemRecord lines go where);
//   - gestures: fields that a double-click empties (stopping the pick timers that fill them)
//     and fields where Ctrl+A selects all;
//   - colour pairs (ColorPicker -> "#RRGGBB" into its field), gap options (GapTimer and gap
//     hint), image-size probes on picture fields;
//   - the store edition (preview holder, item collector and pick file, save word).
//
// Polling timers (every PickTimer and SettingsLoadTimer) have three states: 0 stopped,
// armed (kArmedPeriod, or the start period of its pick) and polling (kPollingPeriod). Starting one, and each tick of one, stops all the others, so at
// most one runs; Generate (unless the profile says otherwise), Clear, a double-click on a
// picked field and the window's end stop them too. Gap timers are not polling timers.
//
// Every generator window, whatever its family, unloads itself at once in its Destroying, and
// its Tutorial opens the maker's site (OpenSettingAddress, engine/addresses.h: an empty
// MakerSiteAddress shows a message instead).
//
// Families are packages (engine/family.h): their windows are registered with their profiles,
// form overlays and templates, all checked against the form. A family with behaviour of its
// own derives from GeneratorWindow and overrides the hooks (BindFamily, Start,
// BeforeGenerate, BuildCode, AfterGenerate); it binds further events with Add(), which keeps
// the engine's own handler of the same control and event (the runtime keeps one handler per
// control and event, so a plain On() would replace it: GeneratorWindow does not offer it).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/edition.h"
#include "engine/item_record.h"
#include "engine/pipeline.h"
#include "engine/probe.h"
#include "platform/ui/ui.h"

namespace vornel {

// The periods of a polling timer: armed when its pick or load starts, polling from its first
// tick on.
inline constexpr int kArmedPeriod = 300;
inline constexpr int kPollingPeriod = 1000;
// What a window says when the settings chosen in the reader were saved by another tool.
inline constexpr const char* kForeignSettingsMessage = "这不是本工具保存的数据，请选择本工具保存的数据文件";

enum class PickKind { Image, Item };

// One line of the item record (engine/item_record.h: kItemTitle .. kItemSales) and the field
// it goes into.
struct ItemLine {
    int line = kItemLink;
    std::string field;
};

struct PickButton {
    std::string button;          // its "读取" button
    PickKind kind = PickKind::Image;
    std::string timer;           // its PickTimer
    std::string field;           // image pick: the field the picture address goes into
    std::vector<ItemLine> lines; // item pick: the record's lines and their fields
    // The period its button starts the timer with; its first tick sets kPollingPeriod. A timer
    // already at this period is not restarted (writing a timer's current period changes nothing).
    int startPeriod = kArmedPeriod;
    // Fields of the pick's row that it does not fill but whose double-click stops its timer
    // too (a regular price beside the picked sale price).
    std::vector<std::string> rowFields = {};
    // The fields this pick writes (the image field, or the item lines' fields).
    std::vector<std::string> Fields() const;
    // The fields whose double-click stops its timer: Fields() and rowFields.
    std::vector<std::string> StoppedBy() const;
};

struct ColorPair {
    std::string picker;
    std::string field;
};

struct GapOption {
    std::string timer;      // the GapTimer
    std::string combo;      // the gap combo ("默认", "-20", "-10", "自定义")
    std::string customBox;  // the custom value box
    std::string balloon;    // the Q_tip of the gap hint; empty: no hint
};

// Rows shown by a count combo: item i shows rows 1..n with n = i + base and hides the
// others (their texts and running timers stay). An item for which n is outside
// 1..rows.size() changes nothing. Applied on the user's choice in the combo.
//
// Besides (or instead of) rows, the same choice may show
//   - pages of a PageControl: pages 1..n shown, in ascending order, then pages n+1.. hidden,
//     in ascending order, with every call made on every choice (a hidden current page
//     gives way to the first shown one). An item the combo does not hold, or an n outside
//     1..the page count, changes nothing;
//   - sets of controls: item i shows sets[i] and hides the controls of the other sets that
//     set i does not hold. An item without a set changes nothing.
// With appliedWhenCreated the choice the combo shows is also applied when the window opens,
// before the opening writes.
struct CountRows {
    std::string combo;
    int base = 1;
    std::vector<std::vector<std::string>> rows;  // the controls of each row, row 1 first
    std::string pageControl = {};                // empty: no pages
    std::vector<std::vector<std::string>> sets = {};  // by item
    bool appliedWhenCreated = false;
};

// A field written when the window opens (firing its Changed, so a probed field starts its
// probe). A sample key lets tests put another text in its place (SetSampleForTests).
struct CreatedWrite {
    std::string field;
    Text text;
    std::string sampleKey;
};

// Tests point the samples a window writes when it opens at their own servers, so that opening
// a window fetches nothing from the network; nullopt restores the profile's text. The key "*"
// stands for every sample without an override of its own.
void SetSampleForTests(const std::string& key, std::optional<Text> text);
// The text a created write puts into its field now.
Text CreatedWriteText(const CreatedWrite& write);

// A field's own text rewritten when Generate starts, after the polling timers have stopped and
// before any step reads it: every occurrence of `from`, ASCII letters compared without regard
// to case, becomes `to`, and the result is written back into the field (its Changed fires),
// so the seller sees the text the code uses and a later Save stores it.
struct FieldRewrite {
    std::string field;
    Text from;
    Text to;
};
// The rewritten text (pure).
Text RewriteIgnoringCase(const Text& text, const FieldRewrite& rewrite);

// Fields worked out from others as the seller types: on every Changed of `trigger` (an edit of
// the seller's, or any write by code: a double-click, Clear, a load), `compute` is given the
// current texts of `inputs` and its results are written, in order, into `outputs` (their own
// Changed fires; a reaction whose outputs trigger nothing runs only from its trigger, nested
// inside whatever wrote the trigger). A change of an input that is not the trigger recomputes
// nothing. `compute` gets exactly inputs.size() texts and must give outputs.size() back (the
// engine writes the ones it gives, in order).
struct FieldReaction {
    std::string trigger;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    std::function<std::vector<Text>(const std::vector<Text>&)> compute;
};

struct GeneratorMode {
    // --- Output
    std::string generateButton;             // "生成并复制"
    std::string previewButton;              // "效果预览"
    std::string tutorialButton;             // "使用教程"
    std::string templateBox;                // the hidden CodeTemplate box
    // Or: the current item of `templateCombo` chooses templateBoxes[item], and, when given,
    // stepsByTemplate[item] instead of `steps`.
    std::string templateCombo;
    std::vector<std::string> templateBoxes;
    std::vector<LiteralMap> stepsByTemplate;
    // And, when given, templateJoins[item]: boxes whose texts follow templateBoxes[item]
    // without a separator (a template kept in several boxes is their joined text).
    std::vector<std::vector<std::string>> templateJoins;
    LiteralMap steps;                       // applied in order, each over the whole text
    std::vector<FieldRewrite> fieldRewrites; // in order, when Generate starts
    // What fills the template boxes: box -> embedded template (of the window's edition),
    // written into the box when the window is made. A box not named here keeps what its
    // form gives it.
    std::map<std::string, std::string> templateResources;
    // Literals that a step may meet only in what earlier steps wrote (the seller's own code or
    // texts), so the template need not contain them; registration refuses any other literal
    // that a step names and its template lacks.
    std::vector<Text> inputLiterals;

    // --- Saved settings
    std::string saveButton;                 // "保存数据"
    std::string loadButton;                 // "读取数据"
    std::string clearButton;                // "清空数据"
    Text saveStem;                          // "单张全屏软件数据"; the edition word goes first
    Text saveName;                          // a whole save name, when it is not word + stem
    std::vector<std::string> saveFields;    // save order 1..N (N at most 71)
    std::string loadTimer;                  // the SettingsLoadTimer
    std::string loadTextBox = "编辑框200";  // hidden: the cache text last read
    std::string loadCountBox = "编辑框300"; // hidden: its piece count
    std::vector<std::string> clearFields;   // what Clear empties, in order
    bool clearDeletesImagePickFile = true;
};

struct GeneratorProfile {
    StoreEdition edition = StoreEdition::Pro;
    std::vector<GeneratorMode> modes;
    std::vector<PickButton> picks;
    std::string itemTextBox = "编辑框999";  // hidden: the item pick file's text last read
    std::string itemCountBox = "编辑框888"; // hidden: its piece count
    std::vector<std::string> doubleClickFields;
    std::vector<std::string> selectAllFields;
    std::vector<ColorPair> colors;
    std::vector<GapOption> gaps;
    std::vector<ImageSizeProbe> probes;     // each runs on every Changed of its source field
    std::vector<CodeImageProbe> codeProbes; // likewise, on every Changed of its code box
    Text tutorialPath;                      // after the MakerSiteAddress setting
    bool generateStopsTimers = true;        // false: Generate leaves the polling timers running
    std::vector<std::string> keptTimers;    // polling timers that Generate and Clear leave running
    std::vector<CountRows> countRows;
    std::vector<CreatedWrite> createdWrites; // in order, before the family's Start
    std::vector<FieldReaction> reactions;   // each on every Changed of its trigger

    // The mode's save name: saveName, else the edition word + saveStem.
    Text SaveNameOf(const GeneratorMode& mode) const;
    // The save names of every saving mode, a stem's after each of the three edition words.
    std::vector<Text> SaveNamesInEveryEdition() const;
    // Every PickTimer, then every SettingsLoadTimer, each once.
    std::vector<std::string> PollingTimers() const;
};

class GeneratorWindow : public ui::WindowHandler {
public:
    explicit GeneratorWindow(std::shared_ptr<const GeneratorProfile> profile);

    const GeneratorProfile& profile() const { return *profile_; }
    StoreEdition edition() const { return profile_->edition; }

    // --- The operations (bound to the profile's controls; families may call them too)
    void StartPick(const PickButton& pick);
    void PollPick(const PickButton& pick);
    void Save(const GeneratorMode& mode);
    void Load(const GeneratorMode& mode);
    // Fills the mode's fields from a record the settings reader wrote; a record of settings
    // saved by another tool (a name that starts with none of the family's save names, of any
    // edition) fills nothing and says so in kForeignSettingsMessage.
    void PollSettings(const GeneratorMode& mode);
    void Clear(const GeneratorMode& mode);
    void Generate(const GeneratorMode& mode);
    void Preview();
    void Tutorial();
    void EmptyField(const std::string& field);
    void ColorChosen(const ColorPair& pair);
    void React(const FieldReaction& reaction);

    // Sets `timer` to `period` and every other polling timer of the window to 0.
    void RunOnlyPollingTimer(const std::string& timer, int period);
    void StopPollingTimers();
    // Generate and Clear: every polling timer stopped but the profile's kept ones.
    void StopPollingTimersButKept();
    void ApplyCount(const CountRows& count);

    // How the pipeline reads this window: field texts and combo items, at the moment of
    // reading.
    FormValues Form() const;
    // The code of a mode: its template with its LiteralMap applied (no timers, no delivery).
    Text CodeOf(const GeneratorMode& mode) const;
    ProbeCounter& probes() { return probes_; }

    using ui::WindowHandler::Ctl;
    using ui::WindowHandler::Field;
    using ui::WindowHandler::SetField;
    using ui::WindowHandler::window;

protected:
    // --- Hooks
    // Further bindings of the family (use Add()).
    virtual void BindFamily() {}
    // Runs when the window has been created, after the engine's own bindings.
    virtual void Start() {}
    // After the polling timers were stopped, before the code is built; false ends Generate.
    virtual bool BeforeGenerate(const GeneratorMode& mode) { (void)mode; return true; }
    // The code of a Generate; by default CodeOf(mode).
    virtual Text BuildCode(const GeneratorMode& mode) { return CodeOf(mode); }
    // After the code has been delivered (clipboard, holder, notice closed).
    virtual void AfterGenerate(const GeneratorMode& mode, const Text& code) { (void)mode, (void)code; }

    // Adds a handler to a control's event ("" for the window) next to the engine's own:
    // all run in the order added; the input is swallowed when one of them returns false.
    template <class F>
    void Add(std::string_view control, ui::Ev ev, F&& f) {
        actions_[{std::string(control), ev}].push_back(ui::MakeHandler(std::forward<F>(f)));
    }
    // Would replace the engine's handler of the same control and event: use Add().
    template <class F>
    void On(std::string_view control, ui::Ev ev, F&& f) = delete;

private:
    void Bind() final;
    void BindEngine();
    void StartProbes(const std::string& field);
    // Whether settings named `name` (a file name without ".ini") were saved by this tool.
    bool SavedByThisTool(const Text& name) const;

    std::shared_ptr<const GeneratorProfile> profile_;
    ProbeCounter probes_;
    std::map<std::pair<std::string, ui::Ev>, std::vector<ui::Handler>> actions_;
};


}  // namespace vornel
