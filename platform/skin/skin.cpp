// Loading the skin library, attaching the skin, and the host side of the skin interface.
#include "platform/skin/skin.h"

#include <mutex>

#include "platform/skin/skin_abi.h"
#include "platform/ui/resources.h"

namespace vornel::skin {

namespace {

struct HostState {
    std::mutex mutex;
    std::optional<AppliedSkin> current;
    int applications = 0;
    SkinApplier applier;
};

HostState& State() {
    static HostState state;
    return state;
}

// Copies what the library hands over; the pointers are valid only during the call.
bool CopySkin(const VornelSkin& in, AppliedSkin& out) {
    if (in.abiVersion != VORNEL_SKIN_ABI_VERSION) return false;
    if ((in.paletteCount && !in.palette) || (in.fontCount && !in.fonts) || (in.pictureCount && !in.pictures))
        return false;
    out.name = in.name ? in.name : "";
    for (std::size_t i = 0; i < in.paletteCount; ++i) {
        if (!in.palette[i].role) return false;
        out.palette[in.palette[i].role] = in.palette[i].argb;
    }
    for (std::size_t i = 0; i < in.fontCount; ++i) {
        const VornelSkinFont& f = in.fonts[i];
        if (!f.role || !f.families) return false;
        SkinFont font;
        std::string_view list = f.families;
        for (;;) {
            const std::size_t bar = list.find('|');
            font.families.emplace_back(list.substr(0, bar));
            if (bar == std::string_view::npos) break;
            list.remove_prefix(bar + 1);
        }
        font.pixelSize = f.pixelSize;
        font.weight = f.weight;
        out.fonts[f.role] = std::move(font);
    }
    out.frame.caption = in.frame.caption;
    out.frame.captionText = in.frame.captionText;
    out.frame.border = in.frame.border;
    out.frame.borderWidth = in.frame.borderWidth;
    out.frame.radius = in.frame.radius;
    for (std::size_t i = 0; i < in.pictureCount; ++i) {
        const VornelSkinPicture& p = in.pictures[i];
        if (!p.role || (p.size && !p.data)) return false;
        out.pictures[p.role] = Bytes(reinterpret_cast<const char*>(p.data), p.size);
    }
    return true;
}

int ApplyFromLibrary(void*, const VornelSkin* skin) {
    try {
        AppliedSkin copy;
        if (!skin || !CopySkin(*skin, copy)) return 0;
        HostState& state = State();
        SkinApplier applier;
        {
            std::lock_guard lock(state.mutex);
            applier = state.applier;
        }
        if (applier && !applier(copy)) return 0;
        std::lock_guard lock(state.mutex);
        state.current = std::move(copy);
        ++state.applications;
        return 1;
    } catch (...) {
        return 0;
    }
}

const VornelSkinHost kHost{VORNEL_SKIN_ABI_VERSION, nullptr, &ApplyFromLibrary};

}  // namespace

MemoryModule& SkinModule() {
    static MemoryModule module;
    return module;
}

int LoadSkinLibrary() {
    const Bytes* image = ui::FindResource(kSkinLibraryResource);
    if (!image || !SkinModule().Load(*image)) return 0;
    if (void* connect = SkinModule().FindExport("vornel_skin_connect")) {
        reinterpret_cast<VornelSkinConnectRoutine>(connect)(&kHost);
    }
    return 0;
}

int AttachSkinResource(const Bytes& skin) {
    void* address = SkinModule().FindExport("SkinH_AttachRes");
    if (!address) return 0;
    return CallRoutine(address, {GetBytesAddress(skin), static_cast<std::uintptr_t>(skin.size())});
}

void AttachSkin() {
    const Bytes* skin = ui::FindResource(kSkinResource);
    AttachSkinResource(skin ? *skin : Bytes());
}

std::uintptr_t GetBytesAddress(const Bytes& bytes) {
    return bytes.empty() ? 0 : reinterpret_cast<std::uintptr_t>(bytes.data());
}

std::int32_t CallRoutine(const void* routine, std::initializer_list<std::uintptr_t> values) {
    if (!routine || values.size() > 10) return 0;
    std::uintptr_t v[10] = {};
    std::size_t i = 0;
    for (std::uintptr_t value : values) v[i++] = value;
    auto call = reinterpret_cast<VornelSkinAttachRoutine>(const_cast<void*>(routine));
    return call(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
}

void SetSkinApplier(SkinApplier applier) {
    HostState& state = State();
    std::lock_guard lock(state.mutex);
    state.applier = std::move(applier);
}

std::optional<AppliedSkin> CurrentSkin() {
    HostState& state = State();
    std::lock_guard lock(state.mutex);
    return state.current;
}

int SkinApplications() {
    HostState& state = State();
    std::lock_guard lock(state.mutex);
    return state.applications;
}

void ResetSkinForTests() {
    SkinModule().Unload();
    HostState& state = State();
    std::lock_guard lock(state.mutex);
    state.current.reset();
    state.applications = 0;
    state.applier = nullptr;
}

}  // namespace vornel::skin
