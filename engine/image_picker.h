// ImagePicker: the shared window from which an image field's "读取" picks a picture address.
// It keeps a small library in ImageLibraryFile (section "图片数据", keys "1".."N", values
// width "|" height "|" address "|" name), lists it, shows the clicked row's picture, adds,
// deletes and finds rows, and on a double-click writes the row's address to ImagePickFile.
#pragma once

#include "platform/text/text.h"

namespace vornel {

inline constexpr const char* kImagePicker = "ImagePicker";

// Why a row cannot go into the library (its cells would not read back as the same row, and
// the entries after it would shift): empty when the row is fine.
Text ImageRowProblem(const Text& address, const Text& name);

void RegisterImagePicker();

}  // namespace vornel
