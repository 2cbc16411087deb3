// The skin: Vornel's skin library mapped from the program's own data at start, and the skin
// resource attached to the windows.
//
//   LoadSkinLibrary()    at start, before the first window: maps the embedded library
//                        "skin/libvornelskin.so" (SkinLibraryImage) into SkinModule() and
//                        connects it to the skin host below. A library that does not load
//                        leaves the program unskinned; nothing else changes. Returns 0.
//   AttachSkin()         when a window that wears the skin is created (the program's main
//                        window, the hotspot tool): AttachSkinResource of the embedded skin
//                        "skin/vornel.skin" (SkinResource).
//   AttachSkinResource() calls the library's SkinH_AttachRes with the skin's address and
//                        length; 0 when the library or its export is not there.
//
// The skin host: the library parses and checks a skin and hands the host the parsed values
// (palette, fonts, frame, pictures). The host keeps it as the current skin and passes it to
// the skin applier, the desktop backend's routine that styles every top-level window that
// exists and, reading CurrentSkin(), every one made later. Without an applier the skin is
// only kept. A second attach of the same skin applies it again: harmless. Skin data that is
// not sound is refused by the library and changes nothing.
//
// UI thread, apart from CurrentSkin(), which any thread may read.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skin/memory_module.h"
#include "platform/text/text.h"

namespace vornel::skin {

// Names of the embedded data blocks.
inline constexpr std::string_view kSkinLibraryResource = "skin/libvornelskin.so";
inline constexpr std::string_view kSkinResource = "skin/vornel.skin";

struct SkinFont {
    std::vector<std::string> families;  // UTF-8, in order of preference
    int pixelSize = 0;
    int weight = 400;
    friend bool operator==(const SkinFont&, const SkinFont&) = default;
};

struct SkinFrame {
    std::uint32_t caption = 0;      // colours as 0xAARRGGBB
    std::uint32_t captionText = 0;
    std::uint32_t border = 0;
    int borderWidth = 0;
    int radius = 0;
    friend bool operator==(const SkinFrame&, const SkinFrame&) = default;
};

// A skin as the library hands it over. Texts are UTF-8 (they go to the widget toolkit).
struct AppliedSkin {
    std::string name;
    std::map<std::string, std::uint32_t> palette;  // role -> 0xAARRGGBB
    std::map<std::string, SkinFont> fonts;         // role -> font
    SkinFrame frame;
    std::map<std::string, Bytes> pictures;         // role -> PNG bytes
    friend bool operator==(const AppliedSkin&, const AppliedSkin&) = default;
};

// --- The library and the skin ----------------------------------------------------------------

// The program's one module object for the skin library.
MemoryModule& SkinModule();
// Always 0; the result of the load is not reported.
int LoadSkinLibrary();
// The 32-bit result of SkinH_AttachRes (1 applied, 0 refused); 0 without the export.
int AttachSkinResource(const Bytes& skin);
void AttachSkin();

// The address of the first byte; 0 for empty bytes. The bytes must outlive its use.
std::uintptr_t GetBytesAddress(const Bytes& bytes);
// Calls a routine of the skin library's calling contract (ten integer arguments of pointer
// width) with `values` followed by zeros; 0 for a null routine or more than ten values.
std::int32_t CallRoutine(const void* routine, std::initializer_list<std::uintptr_t> values);

// --- The skin host ---------------------------------------------------------------------------

// Applies a skin to the windows; false when it could not. Installed by the desktop backend.
using SkinApplier = std::function<bool(const AppliedSkin&)>;
void SetSkinApplier(SkinApplier applier);
// The skin applied last; nothing before the first successful attach.
std::optional<AppliedSkin> CurrentSkin();
// How many times a skin was applied.
int SkinApplications();

// For tests: unloads the library, forgets the current skin, the count and the applier.
void ResetSkinForTests();

}  // namespace vornel::skin
