// The values of an item pick file. Input: six values cut at "\n|\n" (title, link, picture,
// item ID, price, sales). No value taken from page text holds '<', '>' or '"'; an address
// is the one given or empty; the record splits back into the six values it was made of.
#include "fuzz/fuzz_support.h"

#include <array>

#include "collect/items/item_collectors.h"

using namespace vornel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::Parts(data, size, 6);
    std::array<Text, 6> values;
    for (std::size_t i = 0; i < 6; ++i) {
        std::string v = parts[i];
        for (char& c : v)
            if (c == '\r' || c == '\n') c = ' ';  // no value holds a line break
        values[i] = Text::FromBytes(v);
    }
    const Text record = collect::ItemRecordText(values);
    std::vector<std::string> pieces;
    const std::string& r = record.bytes();
    for (std::size_t from = 0;;) {
        const std::size_t at = r.find("\r\n", from);
        pieces.push_back(r.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 2;
    }
    fuzz::Expect(pieces.size() == 6);
    for (std::size_t i : {0, 3, 4, 5}) {
        fuzz::Expect(pieces[i].find_first_of("<>\"") == std::string::npos);
        fuzz::Expect(collect::PickFileText(Text(pieces[i])).bytes() == pieces[i]);  // a second pass changes nothing
    }
    for (std::size_t i : {1, 2})
        fuzz::Expect(pieces[i].empty() || (pieces[i] == values[i].bytes() && collect::IsSafeItemAddress(values[i])));
    return 0;
}
