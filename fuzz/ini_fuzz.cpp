// INI read and round trip. Input: the file's bytes, section, key, value (parts separated by
// a line "|"). Whatever the file holds, a key that was written reads back as written, a
// second write never adds a line, and a removed key reads as the default.
#include "fuzz/fuzz_support.h"

#include <algorithm>

using namespace vornel;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// What a written value reads back as: its first line, up to a zero byte, without blanks
// around it.
std::string AsRead(const std::string& value) {
    std::string v = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
    while (!v.empty() && IsBlank(v.back())) v.pop_back();
    std::size_t lead = 0;
    while (lead < v.size() && IsBlank(v[lead])) ++lead;
    return v.substr(lead);
}

std::size_t LineCount(const std::string& text) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size();) {
        ++lines;
        const std::size_t brk = text.find_first_of("\r\n", i);
        if (brk == std::string::npos) break;
        i = brk + ((text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = fuzz::DataRoot();
    const auto parts = fuzz::Parts(data, size, 4);
    const Text file = GetProgramDirectory() + T("\\fuzz.ini");
    if (!WriteFileBytes(file, parts[0])) std::abort();
    const Text section(parts[1]), key(parts[2]), value(parts[3]);
    const Text before = ReadIniValue(file, section, key, T("<default>"));
    (void)ReadIniSection(file, section);
    (void)before;

    const bool written = WriteIniValue(file, section, key, value);
    const std::string expected = AsRead(parts[3]);
    if (written && expected.size() <= 10000) {
        fuzz::Expect(ReadIniValue(file, section, key, T("<default>")).bytes() == expected);
        const std::size_t lines = LineCount(ReadFileBytes(file));
        fuzz::Expect(WriteIniValue(file, section, key, Text("again")));
        fuzz::Expect(ReadIniValue(file, section, key) == Text("again"));
        fuzz::Expect(LineCount(ReadFileBytes(file)) == lines);
        fuzz::Expect(RemoveIniEntry(file, section, key));
        fuzz::Expect(ReadIniValue(file, section, key, T("<default>")) == T("<default>"));
    }
    // A whole section written holds exactly what was given.
    if (WriteIniSection(file, section, {{key, value}, {Text("fuzz-2"), Text("two")}}) && expected.size() <= 10000) {
        const auto entries = ReadIniSection(file, section);
        fuzz::Expect(!entries.empty() && entries.front().second.bytes() == expected);
    }
    std::filesystem::remove(root / "data" / "fuzz.ini");
    return 0;
}
