// The three store editions and what differs between them for every generator window: the
// preview holder and its page, the item collector and its pick file, and the first word of
// the saved-settings names.
#pragma once

#include <string>
#include <vector>

#include "platform/text/text.h"

namespace vornel {

enum class StoreEdition { Pro, Basic, Tmall };

struct EditionInfo {
    StoreEdition edition;
    std::string holder;                     // the edition's PreviewHolder window
    std::vector<std::string> skeletonBoxes; // the holder's PreviewSkeleton boxes, joined in order
    Text marker;                            // the PreviewMarker the code replaces
    std::string collector;                  // the item collector window
    Text itemPickFile;                      // the file that collector writes
    Text saveWord;                          // "专业", "基础", "天猫"
    const char* word;                       // in template names: "pro", "basic", "tmall"
    const char* idSuffix;                   // ending window identifiers: "Pro", "Basic", "Tmall"
};

const EditionInfo& Edition(StoreEdition edition);

// The code box of every holder.
inline constexpr const char* kHolderCodeBox = "编辑框1";

}  // namespace vornel
