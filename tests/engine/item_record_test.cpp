// The item record collectors write and item picks read.
#include <gtest/gtest.h>

#include "engine/item_record.h"

namespace vornel::test {
namespace {

TEST(ItemRecordTest, SixLinesRoundTripAndAnyOtherCountIsRefused) {
    const ItemRecord record{T("连衣裙"), T("https://item.taobao.com/item.htm?id=7"), T("https://img.example.com/7.jpg"),
                            T("7"), T("99.00"), T("12")};
    const Text text = FormatItemRecord(record);
    EXPECT_EQ(text, T("连衣裙\r\nhttps://item.taobao.com/item.htm?id=7\r\nhttps://img.example.com/7.jpg\r\n7\r\n99.00\r\n12"));
    const std::optional<ItemRecord> back = ParseItemRecord(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, record);
    EXPECT_EQ(ItemValue(*back, kItemLink), T("https://item.taobao.com/item.htm?id=7"));
    EXPECT_EQ(ItemValue(*back, kItemSales), T("12"));
    for (const char* damaged : {"", "a\r\nb\r\nc\r\nd\r\ne", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng", "a\nb\nc\nd\ne\nf"})
        EXPECT_FALSE(ParseItemRecord(T(damaged)).has_value()) << damaged;
}

}  // namespace
}  // namespace vornel::test
