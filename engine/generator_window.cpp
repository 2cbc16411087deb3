#include "engine/generator_window.h"

#include <algorithm>
#include <mutex>

#include "engine/addresses.h"
#include "engine/exchange.h"
#include "engine/family.h"
#include "engine/field_behaviours.h"
#include "engine/notices.h"
#include "engine/preview.h"
#include "engine/settings_reader.h"
#include "platform/sys/sys.h"

namespace vornel {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& name) {
    if (!name.empty() && !Contains(list, name)) list.push_back(name);
}

std::mutex samplesMutex;
std::map<std::string, Text> sampleOverrides;

}  // namespace

std::vector<std::string> PickButton::Fields() const {
    std::vector<std::string> fields;
    if (kind == PickKind::Image) {
        AddOnce(fields, field);
    } else {
        for (const ItemLine& l : lines) AddOnce(fields, l.field);
    }
    return fields;
}

std::vector<std::string> PickButton::StoppedBy() const {
    std::vector<std::string> fields = Fields();
    for (const std::string& f : rowFields) AddOnce(fields, f);
    return fields;
}

Text RewriteIgnoringCase(const Text& text, const FieldRewrite& rewrite) {
    return ReplaceText(text, rewrite.from, rewrite.to, 1, -1, false);
}

Text GeneratorProfile::SaveNameOf(const GeneratorMode& mode) const {
    return mode.saveName.empty() ? Edition(edition).saveWord + mode.saveStem : mode.saveName;
}

std::vector<Text> GeneratorProfile::SaveNamesInEveryEdition() const {
    std::vector<Text> names;
    for (const GeneratorMode& mode : modes) {
        if (mode.saveButton.empty()) continue;
        if (!mode.saveName.empty()) {
            names.push_back(mode.saveName);
            continue;
        }
        for (StoreEdition e : {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic})
            names.push_back(Edition(e).saveWord + mode.saveStem);
    }
    return names;
}

std::vector<std::string> GeneratorProfile::PollingTimers() const {
    std::vector<std::string> timers;
    for (const PickButton& p : picks) AddOnce(timers, p.timer);
    for (const GeneratorMode& m : modes) AddOnce(timers, m.loadTimer);
    return timers;
}

GeneratorWindow::GeneratorWindow(std::shared_ptr<const GeneratorProfile> profile)
    : profile_(profile ? std::move(profile) : std::make_shared<const GeneratorProfile>()) {}

// --- Timers -----------------------------------------------------------------------------

void GeneratorWindow::RunOnlyPollingTimer(const std::string& timer, int period) {
    for (const std::string& t : profile_->PollingTimers()) Timer(t).SetPeriod(t == timer ? period : 0);
}

void GeneratorWindow::StopPollingTimers() { RunOnlyPollingTimer(std::string(), 0); }

void GeneratorWindow::StopPollingTimersButKept() {
    for (const std::string& t : profile_->PollingTimers())
        if (!Contains(profile_->keptTimers, t)) Timer(t).SetPeriod(0);
}

// --- Rows by count and created writes --------------------------------------------------------

void GeneratorWindow::ApplyCount(const CountRows& count) {
    const ui::ControlRef combo = Ctl(count.combo);
    const int item = combo.CurrentItem();
    const long n = static_cast<long>(item) + count.base;
    if (n >= 1 && n <= static_cast<long>(count.rows.size())) {
        for (std::size_t k = 0; k < count.rows.size(); ++k)
            for (const std::string& c : count.rows[k]) Ctl(c).SetVisible(static_cast<long>(k) < n);
    }
    const bool held = item >= 0 && item < combo.ItemCount();
    if (!count.pageControl.empty() && held) {
        const ui::ControlRef pages = Ctl(count.pageControl);
        const int total = pages.PageCount();
        if (n >= 1 && n <= total) {
            // All shown first, so that a hide is never refused for want of a shown page.
            for (int k = 0; k < n; ++k) pages.SetPageHidden(k, false);
            for (int k = static_cast<int>(n); k < total; ++k) pages.SetPageHidden(k, true);
        }
    }
    if (held && item < static_cast<int>(count.sets.size())) {
        const std::vector<std::string>& shown = count.sets[item];
        for (std::size_t s = 0; s < count.sets.size(); ++s) {
            if (static_cast<int>(s) == item) continue;
            for (const std::string& c : count.sets[s])
                if (!Contains(shown, c)) Ctl(c).SetVisible(false);
        }
        for (const std::string& c : shown) Ctl(c).SetVisible(true);
    }
}

void SetSampleForTests(const std::string& key, std::optional<Text> text) {
    std::lock_guard lock(samplesMutex);
    if (text)
        sampleOverrides[key] = std::move(*text);
    else
        sampleOverrides.erase(key);
}

Text CreatedWriteText(const CreatedWrite& write) {
    if (!write.sampleKey.empty()) {
        std::lock_guard lock(samplesMutex);
        if (auto it = sampleOverrides.find(write.sampleKey); it != sampleOverrides.end()) return it->second;
        if (auto it = sampleOverrides.find("*"); it != sampleOverrides.end()) return it->second;
    }
    return write.text;
}

// --- Picks ------------------------------------------------------------------------------

void GeneratorWindow::StartPick(const PickButton& pick) {
    if (pick.kind == PickKind::Image) {
        DeleteFile(ImagePickFile());
        ui::LoadWindow("ImagePicker", false);
    } else {
        const EditionInfo& info = Edition(edition());
        DeleteFile(info.itemPickFile);
        // The edition's item collector (an open one comes forward as it is); a click on one
        // of its rows writes the record the timer polls for.
        ui::LoadWindow(info.collector, false);
    }
    RunOnlyPollingTimer(pick.timer, pick.startPeriod);
}

void GeneratorWindow::PollPick(const PickButton& pick) {
    RunOnlyPollingTimer(pick.timer, kPollingPeriod);
    if (pick.kind == PickKind::Image) {
        // Written on every tick, also when empty or unchanged.
        SetField(pick.field, ReadExchangeText(ImagePickFile()));
        return;
    }
    const Text record = ReadExchangeText(Edition(edition()).itemPickFile);
    SetField(profile_->itemTextBox, record);
    const Text count = CrlfPieceCount(record);
    SetField(profile_->itemCountBox, count);
    // An incomplete or damaged record fills nothing.
    const std::optional<ItemRecord> values = ParseItemRecord(record);
    if (!values) return;
    for (const ItemLine& l : pick.lines)
        if (l.line >= kItemTitle && l.line <= kItemRecordLines)
            SetField(l.field, ItemValue(*values, static_cast<ItemRecordLine>(l.line)));
}

// --- Saved settings ---------------------------------------------------------------------

void GeneratorWindow::Save(const GeneratorMode& mode) {
    const Text folder = SettingsFolder();
    bool saved = IsDirectory(folder) || MakeDirectory(folder);
    // The date-time text is taken once, so every key goes into one file.
    const Text path = SavedSettingsPath(profile_->SaveNameOf(mode), GetCurrentDateTime());
    // Keys "1".."N" in one write (each key alone would sync the file N times).
    const std::size_t n = std::min<std::size_t>(mode.saveFields.size(), kSettingsRecordValues);
    std::vector<std::pair<Text, Text>> entries;
    for (std::size_t i = 0; i < n; ++i)
        entries.emplace_back(ValueToText(static_cast<std::int64_t>(i + 1)), Field(mode.saveFields[i]));
    if (!WriteIniSection(path, SavedSettingsSection(), entries)) saved = false;
    if (saved)
        ui::LoadWindow(kSavedNotice, true);
    else
        ui::ShowMessageBox(T("软件数据保存失败，请检查程序数据文件夹是否可写"), ui::kMbOk, T("提示"));
}

void GeneratorWindow::Load(const GeneratorMode& mode) {
    DeleteFile(SettingsCacheFile());
    ForgetSettingsCacheSource();
    ui::LoadWindow(kSettingsReader, false);
    RunOnlyPollingTimer(mode.loadTimer, kArmedPeriod);
}

bool GeneratorWindow::SavedByThisTool(const Text& name) const {
    std::vector<Text> own = FamilySaveNames(window().id());
    if (own.empty()) own = profile_->SaveNamesInEveryEdition();  // a window of no registered family
    if (own.empty()) return true;
    return std::any_of(own.begin(), own.end(), [&](const Text& stem) {
        return !stem.empty() && name.bytes().starts_with(stem.bytes());
    });
}

void GeneratorWindow::PollSettings(const GeneratorMode& mode) {
    RunOnlyPollingTimer(mode.loadTimer, kPollingPeriod);
    const Text cache = ReadExchangeText(SettingsCacheFile());
    const Text source = SettingsCacheSource();
    SetField(mode.loadTextBox, cache);
    const Text count = CrlfPieceCount(cache);
    SetField(mode.loadCountBox, count);
    // On every tick: a record is taken once.
    auto takeRecord = [] {
        DeleteFile(SettingsCacheFile());
        ForgetSettingsCacheSource();
    };
    if (count == ValueToText(static_cast<std::int64_t>(kSettingsRecordValues))) {
        // The settings of another tool would put its values into fields of other meanings.
        if (!source.empty() && !SavedByThisTool(source)) {
            takeRecord();  // before the box, whose loop goes on ticking
            // The box belongs to the reader where the seller chose the file (the window
            // system hands the focus back to a box's owner), and the reader stays in front of
            // this window, where the seller goes on choosing.
            const ui::WindowRef reader = ui::FindWindow(kSettingsReader);
            ui::ShowMessageBox(reader.IsCreated() ? reader : window(), T(kForeignSettingsMessage));
            reader.Self().BringToFront();
            return;
        }
        const std::vector<Text> values = SplitText(cache, T("\r\n"));
        const std::size_t n = std::min(mode.saveFields.size(), values.size());
        for (std::size_t i = 0; i < n; ++i) SetField(mode.saveFields[i], values[i]);
    }
    takeRecord();
}

void GeneratorWindow::Clear(const GeneratorMode& mode) {
    StopPollingTimersButKept();  // those of every mode
    for (const std::string& f : mode.clearFields) SetField(f, Text());
    if (mode.clearDeletesImagePickFile) DeleteFile(ImagePickFile());
}

// --- Generate, preview, tutorial ----------------------------------------------------------

FormValues GeneratorWindow::Form() const {
    const ui::WindowRef w = window();
    return FormValues{[w](const Text& field) { return w[field].Text(); },
                      [w](const Text& combo) { return w[combo].CurrentItem(); }};
}

Text GeneratorWindow::CodeOf(const GeneratorMode& mode) const {
    const LiteralMap* steps = &mode.steps;
    Text code;
    if (!mode.templateCombo.empty()) {
        const int item = Ctl(mode.templateCombo).CurrentItem();
        if (item < 0 || item >= static_cast<int>(mode.templateBoxes.size())) return Text();
        code = Field(mode.templateBoxes[item]);
        if (item < static_cast<int>(mode.templateJoins.size()))
            for (const std::string& box : mode.templateJoins[item]) code += Field(box);
        if (item < static_cast<int>(mode.stepsByTemplate.size())) steps = &mode.stepsByTemplate[item];
    } else {
        code = Field(mode.templateBox);
    }
    return ApplyLiteralMap(std::move(code), *steps, Form());
}

void GeneratorWindow::Generate(const GeneratorMode& mode) {
    if (profile_->generateStopsTimers) StopPollingTimersButKept();
    for (const FieldRewrite& r : mode.fieldRewrites) SetField(r.field, RewriteIgnoringCase(Field(r.field), r));
    if (!BeforeGenerate(mode)) return;
    const Text code = BuildCode(mode);
    DeliverGeneratedCode(edition(), code);
    AfterGenerate(mode, code);
}

void GeneratorWindow::Preview() { ShowEditionPreview(edition()); }

void GeneratorWindow::Tutorial() { OpenSettingAddress(window(), "MakerSiteAddress", profile_->tutorialPath); }

// --- Field gestures and colours ------------------------------------------------------------

void GeneratorWindow::EmptyField(const std::string& field) {
    SetField(field, Text());
    for (const PickButton& p : profile_->picks)
        if (Contains(p.StoppedBy(), field)) Timer(p.timer).SetPeriod(0);
}

void GeneratorWindow::ColorChosen(const ColorPair& pair) {
    SetField(pair.field, ColorToHexText(Ctl(pair.picker).Color()));
}

void GeneratorWindow::React(const FieldReaction& reaction) {
    if (!reaction.compute) return;
    std::vector<Text> inputs;
    for (const std::string& f : reaction.inputs) inputs.push_back(Ctl(f).Text());
    const std::vector<Text> results = reaction.compute(inputs);
    for (std::size_t n = 0; n < results.size() && n < reaction.outputs.size(); ++n) SetField(reaction.outputs[n], results[n]);
}

void GeneratorWindow::StartProbes(const std::string& field) {
    for (const ImageSizeProbe& p : profile_->probes)
        if (p.source == field) StartImageSizeProbe(window(), probes_, p);
    for (const CodeImageProbe& p : profile_->codeProbes)
        if (p.source == field) StartCodeImageProbe(window(), probes_, p);
}

// --- Binding -------------------------------------------------------------------------------

void GeneratorWindow::BindEngine() {
    const GeneratorProfile& p = *profile_;
    for (const GeneratorMode& m : p.modes) {
        const GeneratorMode* mode = &m;  // the profile is shared and immutable
        if (!m.generateButton.empty()) Add(m.generateButton, ui::Ev::Clicked, [this, mode] { Generate(*mode); });
        if (!m.previewButton.empty()) Add(m.previewButton, ui::Ev::Clicked, [this] { Preview(); });
        if (!m.tutorialButton.empty()) Add(m.tutorialButton, ui::Ev::Clicked, [this] { Tutorial(); });
        if (!m.saveButton.empty()) Add(m.saveButton, ui::Ev::Clicked, [this, mode] { Save(*mode); });
        if (!m.loadButton.empty()) Add(m.loadButton, ui::Ev::Clicked, [this, mode] { Load(*mode); });
        if (!m.loadTimer.empty()) Add(m.loadTimer, ui::Ev::Tick, [this, mode] { PollSettings(*mode); });
        if (!m.clearButton.empty()) Add(m.clearButton, ui::Ev::Clicked, [this, mode] { Clear(*mode); });
    }
    for (const PickButton& pk : p.picks) {
        const PickButton* pick = &pk;
        Add(pk.button, ui::Ev::Clicked, [this, pick] { StartPick(*pick); });
        Add(pk.timer, ui::Ev::Tick, [this, pick] { PollPick(*pick); });
    }
    for (const std::string& f : p.doubleClickFields)
        Add(f, ui::Ev::DoubleClicked, [this, f] { EmptyField(f); });
    for (const std::string& f : p.selectAllFields)
        Add(f, ui::Ev::KeyDown, [this, f](const ui::Event& e) { SelectAllOnCtrlA(Ctl(f), e); });
    for (const ColorPair& c : p.colors) {
        const ColorPair* pair = &c;
        Add(c.picker, ui::Ev::Changed, [this, pair] { ColorChosen(*pair); });
    }
    for (const GapOption& g : p.gaps) {
        const GapOption* gap = &g;
        Add(g.timer, ui::Ev::Tick, [this, gap] { GapTimerTick(Ctl(gap->combo), Ctl(gap->customBox)); });
        if (!g.balloon.empty())
            Add(g.customBox, ui::Ev::LeftButtonDown, [this, gap] { ShowGapHint(Ctl(gap->balloon)); });
    }
    std::vector<std::string> probed;
    for (const ImageSizeProbe& pr : p.probes) AddOnce(probed, pr.source);
    for (const CodeImageProbe& pr : p.codeProbes) AddOnce(probed, pr.source);
    for (const std::string& f : probed) Add(f, ui::Ev::Changed, [this, f] { StartProbes(f); });
    std::vector<std::string> yielding;  // the fields a yielding probe fills: their writes are noted
    for (const ImageSizeProbe& pr : p.probes)
        if (pr.yieldsToLaterWrites) {
            AddOnce(yielding, pr.widthField);
            AddOnce(yielding, pr.heightField);
        }
    for (const CodeImageProbe& pr : p.codeProbes)
        if (pr.yieldsToLaterWrites) {
            AddOnce(yielding, pr.widthField);
            AddOnce(yielding, pr.heightField);
        }
    for (const std::string& f : yielding) Add(f, ui::Ev::Changed, [this, f] { probes_.NoteWrite(f); });
    for (const FieldReaction& r : p.reactions) {
        const FieldReaction* reaction = &r;
        Add(r.trigger, ui::Ev::Changed, [this, reaction] { React(*reaction); });
    }
    for (const CountRows& c : p.countRows) {
        const CountRows* count = &c;
        Add(c.combo, ui::Ev::Selected, [this, count] { ApplyCount(*count); });
    }
    // Closing: the window completes its own unloading at once; nothing else is cleaned up
    // (its timers end with it, exchange files and the windows it opened stay).
    Add("", ui::Ev::Destroying, [this] { ui::UnloadWindow(window(), true); });
    Add("", ui::Ev::Created, [this] {
        for (const CountRows& c : profile_->countRows)
            if (c.appliedWhenCreated) ApplyCount(c);
        for (const CreatedWrite& w : profile_->createdWrites) SetField(w.field, CreatedWriteText(w));
        Start();
    });
}

void GeneratorWindow::Bind() {
    BindEngine();
    BindFamily();
    for (auto& [key, handlers] : actions_) {
        if (handlers.size() == 1) {
            ui::WindowHandler::On(key.first, key.second, handlers.front());
            continue;
        }
        ui::WindowHandler::On(key.first, key.second, [list = std::move(handlers)](const ui::Event& e) {
            bool passOn = true;
            for (const ui::Handler& h : list) passOn = h(e) && passOn;
            return passOn;
        });
    }
    actions_.clear();
}

}  // namespace vornel
