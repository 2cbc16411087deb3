// The full-screen module generator: a full-width poster module for a shop page, in three
// windows (one per store edition) on one form, "forms/FullScreenModule.json", titled
// "【Vornel】全屏模块代码生成".
//
// Two modes, the pages of the tab "选择夹1":
//   "单张全屏"  one linked picture: width "编辑框1", height "编辑框2", picture "编辑框4"
//               (picked from ImagePicker), link "编辑框5" (picked from the item collector),
//               link target "组合框1", gap "组合框2" with its custom value "编辑框3";
//   "源码全屏"  the seller's own HTML "编辑框11" in the module: width "编辑框8", height
//               "编辑框9", gap "组合框3" with "编辑框10", and "消除中文乱码" ("选择框1").
//
// Each mode's template (templates/full_screen/, seven lines) is rewritten in this order:
// "1920" <- W, "550" <- H, (basic edition only) "left:-1060" <- "left:-" + (W / 2 + 100) + "px",
// the sample picture <- "编辑框4" or "源码" <- "编辑框11", "打开方式地址" <- "编辑框5",
// the link target, then the gap rule ("top:-0px" is both the gap literal and the zero word).
//
// The window's own behaviour beyond the engine's: at start the gap timers go to 1000 ms and
// the sample values go into the fields; every change of "编辑框4" measures its picture into
// the size fields and "图片框1"; every change of "编辑框11" takes the address of its first
// img ("<img src=" up to the blank before "alt=") into "编辑框12", which is measured into
// "编辑框8", "编辑框9" and "图片框2"; ticking "消除中文乱码" turns pasted UTF-8 code into
// program text.
#pragma once

#include <memory>
#include <optional>

#include "engine/code_edits.h"
#include "engine/family.h"
#include "engine/generator_window.h"
#include "generators/full_screen/sample_table.h"
#include "platform/text/text.h"

namespace vornel::full_screen {

inline constexpr const char* kFullScreenModulePro = "FullScreenModulePro";
inline constexpr const char* kFullScreenModuleBasic = "FullScreenModuleBasic";
inline constexpr const char* kFullScreenModuleTmall = "FullScreenModuleTmall";
inline constexpr const char* kFullScreenModuleForm = "FullScreenModule";

// The samples (the family's sample table, samples.json). The sample picture: the template's
// picture literal, and the address a new window starts with (also in the sample code of
// "编辑框13"). Our own placeholder on the marketplace's picture host.
inline constexpr const char* kFullScreenSamplePicture = full_screen::samples::kPicture.address;
// The sample link a new window starts with.
inline constexpr const char* kFullScreenSampleShop = full_screen::samples::kShop;

// The generator's profile in an edition: fields, buttons, timers, save names, literal maps.
std::shared_ptr<const GeneratorProfile> FullScreenProfile(StoreEdition edition);

// The embedded templates of an edition's two modes (0 "单张全屏", 1 "源码全屏"); empty when
// the resource is missing.
Text FullScreenTemplate(StoreEdition edition, int mode);

// The picture address of the source code's first img: what stands between "<img src=" and
// its opening quote, and the closing quote and blank before "alt=" (both found ignoring
// case). Empty when the code has no "<img src=", no "alt=" or its "alt=" comes too early.
Text SourcePictureAddress(const Text& code);

// The family's package: the three windows on the shared form, with their profiles, their
// templates and the hook "full_screen" (the window's own behaviour above).
GeneratorFamily FullScreenFamily();

// Registers FullScreenModulePro, FullScreenModuleBasic and FullScreenModuleTmall. A window
// registered earlier under the same identifier (a stand-in) is replaced.

// The sample values a new window starts with. Tests point them at their own servers (so
// that opening a window fetches nothing from the network); nullopt restores ours.
struct FullScreenSamples {
    Text picture;
    Text shop;
};
void SetFullScreenSamplesForTests(std::optional<FullScreenSamples> samples);

}  // namespace vornel::full_screen

namespace vornel {
void RegisterFullScreenWindows();
}  // namespace vornel
