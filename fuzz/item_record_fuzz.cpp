// Item records and picked addresses as the pollers read them from the exchange files.
// Input: the file's bytes. The piece count the pollers compare agrees with the pieces.
#include "fuzz/fuzz_support.h"

#include "engine/exchange.h"
#include "engine/item_record.h"

using namespace vornel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)fuzz::DataRoot();
    const std::string bytes = fuzz::Whole(data, size);
    if (!WriteFileBytes(ItemPickFile(), bytes)) std::abort();
    const Text record = ReadExchangeText(ItemPickFile());
    // An exchange text ends at its first zero byte.
    fuzz::Expect(record.bytes() == bytes.substr(0, bytes.find('\0')));
    const std::vector<Text> lines = SplitText(record, T("\r\n"));
    fuzz::Expect(CrlfPieceCount(record) == ValueToText(static_cast<std::int64_t>(lines.size())));
    // A record of six lines is parsed and written back as it was; any other is refused.
    const std::optional<ItemRecord> parsed = ParseItemRecord(record);
    fuzz::Expect(parsed.has_value() == (lines.size() == static_cast<std::size_t>(kItemRecordLines)));
    if (parsed) fuzz::Expect(FormatItemRecord(*parsed) == record);
    DeleteFile(ItemPickFile());
    return 0;
}
