// The skin library's parser of the skin format, through its exported routines. Input: the
// skin resource. A skin that is taken hands the host sound values only.
#include "fuzz/fuzz_support.h"

#include <cstring>

#include "platform/skin/skin_abi.h"

extern "C" int vornel_skin_connect(const VornelSkinHost* host);
extern "C" int32_t SkinH_AttachRes(uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t,
                                   uintptr_t, uintptr_t, uintptr_t);

namespace {

int Apply(void*, const VornelSkin* skin) {
    using vornel::fuzz::Expect;
    Expect(skin && skin->abiVersion == VORNEL_SKIN_ABI_VERSION && skin->name);
    for (std::size_t i = 0; i < skin->paletteCount; ++i) Expect(skin->palette[i].role != nullptr);
    for (std::size_t i = 0; i < skin->fontCount; ++i) {
        const VornelSkinFont& f = skin->fonts[i];
        Expect(f.role && f.families && f.pixelSize >= 6 && f.pixelSize <= 72 && f.weight >= 100 && f.weight <= 900);
    }
    Expect(skin->frame.borderWidth >= 0 && skin->frame.borderWidth <= 16);
    Expect(skin->frame.radius >= 0 && skin->frame.radius <= 32);
    for (std::size_t i = 0; i < skin->pictureCount; ++i) Expect(skin->pictures[i].role && skin->pictures[i].data);
    return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool connected = [] {
        static const VornelSkinHost host{VORNEL_SKIN_ABI_VERSION, nullptr, &Apply};
        return vornel_skin_connect(&host) == 1;
    }();
    vornel::fuzz::Expect(connected);
    // A copy of its own, so that a read past the end is caught.
    std::vector<unsigned char> bytes(data, data + size);
    (void)SkinH_AttachRes(reinterpret_cast<uintptr_t>(bytes.data()), bytes.size(), 0, 0, 0, 0, 0, 0, 0, 0);
    return 0;
}
