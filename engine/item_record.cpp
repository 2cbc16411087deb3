#include "engine/item_record.h"

#include <vector>

namespace vornel {

Text FormatItemRecord(const ItemRecord& record) {
    Text text;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0) text += T("\r\n");
        text += record[i];
    }
    return text;
}

std::optional<ItemRecord> ParseItemRecord(const Text& text) {
    const std::vector<Text> lines = SplitText(text, T("\r\n"));
    if (lines.size() != static_cast<std::size_t>(kItemRecordLines)) return std::nullopt;
    ItemRecord record;
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = lines[i];
    return record;
}

}  // namespace vornel
