// The collectors' files, addresses and row helpers (see item_collectors.h).
#include <string>
#include <utility>

#include "collect/items/item_collectors.h"
#include "platform/sys/sys.h"

namespace vornel::collect {

Text ItemLinkFile() { return T("C:\\选择宝贝.txt"); }
Text CollectedItemsFolder() { return GetProgramDirectory() + T("\\店铺宝贝数据"); }
Text TaobaoCollectedItemsFile() { return CollectedItemsFolder() + T("\\淘宝宝贝数据.ini"); }
Text TmallCollectedItemsFile() { return CollectedItemsFolder() + T("\\天猫宝贝数据.ini"); }
Text CollectedItemsSection() { return T("宝贝数据"); }

Text TaobaoShopAddress(const Text& shop) {
    return shop + T("/search.htm?spm=") + GetSetting("TaobaoSearchTracking") + T("&search=y");
}

Text TaobaoResultPageAddress(const Text& shop, int page) {
    const Text module = GetSetting("TaobaoSearchModuleId");
    return shop + T("/search.htm?spm=") + GetSetting("TaobaoSearchTracking") + T("&_ksTS=") +
           GetSetting("TaobaoSearchTimeStamp") + T("&callback=jsonp215&mid=w-") + module + T("-0&wid=") + module +
           T("&path=%2Fcategory.htm&search=y&pageNo=") + ValueToText(page) + T("#anchor");
}

Text TmallShopAddress(const Text& shop) { return shop + T("/search.htm?"); }

Text TmallResultPageAddress(const Text& shop, int page) {
    return shop + T("/search.htm?pageNo=") + ValueToText(page);
}

bool IsSafeItemAddress(const Text& address) {
    const std::string lower = ToLowerAscii(address).bytes();
    if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) return false;
    return address.bytes().find_first_of("\"<>\r\n") == std::string::npos;
}

Text PickFileText(const Text& value) {
    // '<', '>' and '"' are below every GBK trail byte (0x40 and up), so a byte walk never
    // cuts a double-byte character.
    std::string out;
    out.reserve(value.size());
    for (const char c : value.bytes()) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c; break;
        }
    }
    return Text(std::move(out));
}

Text ItemRecordText(const ItemRecord& values) {
    ItemRecord record;
    for (std::size_t i = 0; i < values.size(); ++i) record[i] = PickFileText(values[i]);
    for (ItemRecordLine address : {kItemLink, kItemPicture})
        record[address - 1] = IsSafeItemAddress(ItemValue(values, address)) ? ItemValue(values, address) : Text();
    return FormatItemRecord(record);
}

Text WithoutSuffixes(Text address, const std::vector<Text>& suffixes) {
    for (const Text& s : suffixes) address = ReplaceText(std::move(address), s, Text());
    return address;
}

namespace {

using Rows = std::vector<std::vector<Text>>;

Rows AllRows(const ui::ControlRef& list) {
    return list.Read<Rows>([](ui::Control& c) { return c.rows; }, Rows());
}

}  // namespace

int FindListRow(const ui::ControlRef& list, const Text& sought, int from) {
    const Rows rows = AllRows(list);
    const int columns = list.ColumnCount();
    auto matches = [&](int row) {
        const auto& cells = rows[row];
        for (int c = 0; c < columns && c < static_cast<int>(cells.size()); ++c)
            if (FindText(cells[c], sought, 1, true) > 0) return true;
        return false;
    };
    const int count = static_cast<int>(rows.size());
    for (int r = std::max(from + 1, 0); r < count; ++r)
        if (matches(r)) return r;
    for (int r = 0; r < count; ++r)
        if (matches(r)) return r;
    return -1;
}

void LoadCollectedItems(const ui::ControlRef& list, const Text& file) {
    std::vector<std::pair<Text, Text>> entries = ReadIniSection(file, CollectedItemsSection());
    auto value = [&](const Text& key) {
        for (const auto& [k, v] : entries)
            if (ToLowerAscii(k) == ToLowerAscii(key)) return v;
        return Text();
    };
    Rows rows;
    for (std::int64_t n = 1;; ++n) {
        const Text key = ValueToText(n);
        const Text v = value(key);
        if (v.empty()) break;
        std::vector<Text> pieces = SplitText(v, T("|"));
        if (pieces.size() != 6) continue;
        std::vector<Text> row{key};
        for (Text& p : pieces) row.push_back(std::move(p));
        rows.push_back(std::move(row));
    }
    // One change of the list for the whole file.
    list.Run([rows = std::move(rows)](ui::Control& c) mutable {
        if (c.kind() != ui::Kind::ListView) return;
        for (auto& row : rows) row.resize(std::max(row.size(), c.columns.size()));
        c.rows = std::move(rows);
        c.Store("CurrentItem", -1);
        ui::Runtime::Current()->NotifyContent(c);
    }, true);
}

bool SaveCollectedItems(const ui::ControlRef& list, const Text& file) {
    MakeDirectory(CollectedItemsFolder());  // there already: nothing to do
    const Text section = CollectedItemsSection();
    const Rows rows = AllRows(list);
    if (rows.empty()) return true;  // no key to write
    // Key by key, as the profile functions write them: a key already in the file is
    // replaced where it stands, a new one goes to the end; keys not written stay.
    std::vector<std::pair<Text, Text>> entries = ReadIniSection(file, section);
    std::vector<std::pair<Text, Text>> written;
    for (const auto& cells : rows) {
        auto cell = [&](std::size_t i) { return i < cells.size() ? cells[i] : Text(); };
        Text value = cell(1);
        for (std::size_t i = 2; i <= 6; ++i) value += T("|") + cell(i);
        const Text key = cell(0);
        written.emplace_back(key, value);
        bool replaced = false;
        for (auto& [k, v] : entries) {
            if (ToLowerAscii(k) == ToLowerAscii(key)) {
                v = value;
                replaced = true;
                break;
            }
        }
        if (!replaced) entries.emplace_back(key, value);
    }
    if (WriteIniSection(file, section, entries)) return true;
    // A key the section cannot hold (an edited key): the others are still written.
    bool all = true;
    for (const auto& [k, v] : written) all = WriteIniValue(file, section, k, v) && all;
    return all;
}

}  // namespace vornel::collect
