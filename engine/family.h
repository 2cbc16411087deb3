// Generator families as packages.
//
// A family is one folder under generators/: its library, its registration function, its
// hooks, and beside them its forms (forms/) and templates (templates/). What a family says
// about its windows is data, in C++ tables: for each window its identifier, its GeneratorProfile
// (modes, picks, gestures, colour pairs, gaps, probes, save names and orders, the literal
// map steps, the template each box holds), the overlay that turns the family's shared form
// into the window's own (title, captions, samples, places), and the name of its hook, the
// GeneratorWindow class for the little the data cannot say.
//
// RegisterFamily checks all of it before a window is registered: every control a profile or
// overlay names exists in the form and has the kind its part needs (a field is an edit box,
// a timer a timer, a combo a combo, ...), every hook named is registered, every template
// named is embedded, and every literal a step of the literal map rewrites is in the template
// that step applies to (for that mode and item), unless the mode declares it one that only the
// seller's own input holds (GeneratorMode::inputLiterals). A window with a problem is refused: its identifier opens nothing (the
// program's stand-in takes it when the family is registered before the stand-ins), and each
// problem is reported (platform/ui/problems.h) with the family, the window and the name. The
// checks read the form once, with the form reader every window's form is read with
// (platform/ui/form.h); a window's own copy of the form is the shared form read with the
// window's overlay and templates as patches, when the window is opened.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/generator_window.h"
#include "engine/sample_table.h"
#include "platform/ui/form.h"

namespace vornel {

// One change of a control of the shared form: `key` is a form key ("text", "caption",
// "pages", "visible", ...) or one part of its place ("left", "top", "width", "height").
// An empty control names the window itself.
struct ControlPatch {
    std::string control;
    std::string key;
    nlohmann::json value;
};

struct FormOverlay {
    Text title;  // empty: the form's own
    std::vector<ControlPatch> patches;
};

// Makes a family window's handler; the profile is the window's own.
using WindowHook = std::function<std::unique_ptr<GeneratorWindow>(std::shared_ptr<const GeneratorProfile>)>;

// A window's profile: given made, or the routine that makes it, run once, when the profile is
// first asked for (when the family's windows are checked or the window is first made), so a
// start that registers a family pays nothing for profiles not yet needed. Copies share the
// one profile. A routine must not depend on anything that ends before the family does.
class WindowProfile {
public:
    WindowProfile() = default;
    WindowProfile(std::shared_ptr<const GeneratorProfile> made);
    WindowProfile(std::shared_ptr<GeneratorProfile> made) : WindowProfile(std::shared_ptr<const GeneratorProfile>(std::move(made))) {}
    template <class Make>
        requires(std::is_invocable_r_v<std::shared_ptr<const GeneratorProfile>, Make&> &&
                 !std::is_convertible_v<Make, std::shared_ptr<const GeneratorProfile>>)
    WindowProfile(Make make)
        : state_(std::make_shared<State>()) {
        state_->make = std::move(make);
    }

    // The profile (made now if it was not yet); null when there is none.
    const std::shared_ptr<const GeneratorProfile>& get() const;
    const GeneratorProfile* operator->() const { return get().get(); }
    const GeneratorProfile& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True once the profile exists (given made, or asked for once).
    bool Made() const;

private:
    struct State {
        std::once_flag once;
        std::function<std::shared_ptr<const GeneratorProfile>()> make;
        std::shared_ptr<const GeneratorProfile> made;
        std::atomic<bool> done{false};
    };
    std::shared_ptr<State> state_;
};

struct FamilyWindow {
    std::string id;
    WindowProfile profile;
    FormOverlay overlay;
    std::string hook;  // a name of the family's hooks; empty: the engine's behaviour alone
};

struct GeneratorFamily {
    // The family's folder below generators/ ("full_screen", "hotsale_lists/hotsale_list"); where one
    // folder holds several families, the folder and the family's own word ("placement_posters/countdown").
    std::string name;
    std::string form;  // the shared form ("FullScreenModule" for "forms/FullScreenModule.json")
    std::vector<FamilyWindow> windows;
    std::map<std::string, WindowHook> hooks;
    // The family's sample table's pictures (samples::kAllPictures of its sample_table.h):
    // each is registered as a sample picture of its size, and gives the size of a probed
    // sample whose window's form holds none.
    std::span<const SamplePicture> samplePictures;
};

// The problems of a family's windows ("family F, window W: ..."); empty when all is well.
std::vector<std::string> CheckFamily(const GeneratorFamily& family);

// Checks the family and registers every window without a problem on its own copy of the
// form, "<form>/<id>" (the shared form read with the overlay and the templates), replacing what was
// registered under its identifier before (a stand-in). A window with a problem is taken out
// of the registry. Returns the problems, each also reported.
std::vector<std::string> RegisterFamily(const GeneratorFamily& family);
std::vector<std::string> RegisterFamily(GeneratorFamily&& family);  // the same, keeping the package

// While one lives, RegisterFamily registers only each window's identifier and handler, and
// returns no problem: the picture samples, the checks and the windows' own forms wait. The
// first look at a family's window (its form looked up, as loading it does) registers its
// samples, and first those of every family waiting and registered before it whose table
// shows one of its pictures, so that a shared picture is registered as RegisterFamily
// registers it, in the order registered (a window's sample outside its family's table is
// that family's alone); a look at a sample picture registers those of the families waiting
// whose table shows it (of every family waiting, for a web address no table shows and
// none registered). The checks and forms of a family wait until one of its own windows is
// first looked for. A window refused then opens nothing (its samples stay
// registered), and its problems are reported as ever, so a test that opens every window
// still fails on any. RegisterProgramWindows registers the families so, which keeps the start
// from paying for forms and checks of windows not opened, and a window's first opening from
// paying for the other families' checks and pictures.
class DeferredFamilyRegistration {
public:
    DeferredFamilyRegistration();
    ~DeferredFamilyRegistration();
    DeferredFamilyRegistration(const DeferredFamilyRegistration&) = delete;
    DeferredFamilyRegistration& operator=(const DeferredFamilyRegistration&) = delete;
};
// Completes every registration still waiting, now; returns their problems (each also reported).
std::vector<std::string> CompleteFamilyRegistrations();

// Every window identifier that RegisterFamily has registered so far (and not refused since).
std::vector<std::string> RegisteredFamilyWindows();
// A family's window that is no generator: a tool the gallery opens, with a handler class of
// its own (a drawing canvas, say), on the family's form "forms/<form>.json". It is registered under
// its identifier, replacing what was registered there before (a stand-in), and noted as a
// family tool. A tool whose form is not embedded or is no form is refused: its identifier is
// taken out of the registry and the problem reported. The family's sample pictures are
// registered as pictures the program draws, as RegisterFamily does. True when registered.
bool RegisterFamilyTool(const std::string& id, const std::string& form, ui::HandlerFactory factory,
                        std::span<const SamplePicture> samplePictures = {});
// Every identifier RegisterFamilyTool has registered so far (and not refused since).
std::vector<std::string> RegisteredFamilyTools();

// The profile of a registered family window; null for another identifier.
std::shared_ptr<const GeneratorProfile> RegisteredFamilyProfile(const std::string& id);

// The save names of every window of the family of window `id`, in each of the three editions
// (GeneratorProfile::SaveNamesInEveryEdition), each once; empty for a window of no registered
// family.
std::vector<Text> FamilySaveNames(const std::string& id);

// A sample picture a window shows when it opens: an address that an opening write or the
// window's form puts into a probed field, with the size the probe's width and height fields
// hold on that form (the size the window's template is made for), or, where they hold no
// positive number, the size the family's sample table gives the address. RegisterFamily
// registers each, and every other picture of the table, as a picture the program draws for
// itself (RegisterDrawnSamplePicture), labelled with the module, the picture's name and its
// size.
struct PictureSample {
    std::string address;  // UTF-8
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSample&, const PictureSample&) = default;
};

// The picture samples of one window of a family, in the order of its probes (opening writes
// before the form's texts), each address once; a probe without both size fields, or whose
// fields hold no positive number (and whose address the table does not size), gives none.
std::vector<PictureSample> FamilyWindowPictureSamples(const GeneratorFamily& family, const FamilyWindow& window);
// The picture samples of every window RegisterFamily has registered (and not refused since),
// windows in the order of their identifiers, each address once (its first size); waiting
// registrations are completed first.
std::vector<PictureSample> RegisteredPictureSamples();

// The shared form read with a window's overlay and templates applied, as the window's form is
// read when it opens; false when the form is not embedded or is no form.
bool FamilyWindowForm(const GeneratorFamily& family, const FamilyWindow& window, ui::Form& form);
// The name a family window's form is registered under ("<form>/<id>").
std::string FamilyWindowFormName(const GeneratorFamily& family, const FamilyWindow& window);

}  // namespace vornel
