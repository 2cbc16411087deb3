// The item record: what an item collector writes into its pick file and an item pick reads
// back, six values joined by CRLF without a CRLF after the last.
#pragma once

#include <array>
#include <optional>

#include "platform/text/text.h"

namespace vornel {

// The record's lines, numbered from 1 as in the file.
enum ItemRecordLine : int {
    kItemTitle = 1,
    kItemLink = 2,
    kItemPicture = 3,
    kItemId = 4,
    kItemPrice = 5,
    kItemSales = 6,
};
inline constexpr int kItemRecordLines = 6;

// The values by line, kItemTitle first.
using ItemRecord = std::array<Text, kItemRecordLines>;

// The value of a line.
inline const Text& ItemValue(const ItemRecord& record, ItemRecordLine line) { return record[line - 1]; }

// The six values joined by CRLF.
Text FormatItemRecord(const ItemRecord& record);
// The values of a record text; nullopt unless it holds exactly six lines.
std::optional<ItemRecord> ParseItemRecord(const Text& text);

}  // namespace vornel
