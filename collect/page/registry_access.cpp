#include "collect/page/registry_access.h"

#include <optional>
#include <utility>

#include "platform/sys/sys.h"
#include "platform/text/gbk_scan.h"
#include "platform/text/hex.h"

namespace vornel::collect {
namespace {

constexpr const char* kDefaultValueName = "@";

const char* const kRoots[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_CONFIG", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                              "HKEY_USERS"};

// The key's name in the store: the root as the rules name it, then the sub-key path without
// trailing backslashes; nothing for a path that opens nothing.
std::optional<std::string> KeyName(const Text& path) {
    const std::string& p = path.bytes();
    const std::size_t slash = p.find('\\');
    if (slash == std::string::npos) return std::nullopt;
    std::string root = p.substr(0, slash);
    bool known = false;
    for (const char* r : kRoots) {
        const bool caseFree = std::string(r) == "HKEY_CURRENT_CONFIG";
        if (root == r || (caseFree && ToUpperAscii(Text(root)).bytes() == r)) {
            root = r;
            known = true;
        }
    }
    if (!known) return std::nullopt;
    std::string sub = p.substr(slash + 1);
    while (!sub.empty() && sub.back() == '\\') sub.pop_back();
    return sub.empty() ? root : root + "\\" + sub;
}

bool SameName(const std::string& a, const std::string& b) { return ToLowerAscii(Text(a)) == ToLowerAscii(Text(b)); }

std::string Folded(const std::string& name) { return ToLowerAscii(Text(name)).bytes(); }

bool IsRoot(const std::string& key) { return key.find('\\') == std::string::npos; }

// Names the file cannot hold as they are. A key whose path has a "]", a line break or a zero
// byte, or ends in a blank or a broken double-byte character, lives in a section named "%"
// and the escaped path. A value whose name is "@", has blanks around it, has a "%", "=",
// line break or zero byte, or starts with "[", is an entry named by its escaped name whose
// data text starts with "%". Escaping writes every such byte that stands on its own (not
// as the second byte of a double-byte character) as "%" and two hex digits. A section
// written plain starts with a root name and a value name written plain has no "%", so the
// two spellings never meet, and entries written before escaping existed read as they did.
constexpr char kEscape = '%';

bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

bool IsSpecial(char c) {
    return IsBlankByte(c) || c == kEscape || c == '=' || c == '[' || c == ']' || c == '@' || c == '\r' ||
           c == '\n' || c == '\0';
}

// A lead byte standing alone as the last character.
bool BrokenLeadAt(std::string_view s, std::size_t i) {
    return i + 1 == s.size() && gbk::IsLead(gbk::ByteAt(s, i));
}

std::string Escape(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = gbk::CharLength(name, i);
        if (n == 1 && (IsSpecial(name[i]) || BrokenLeadAt(name, i)))
            out += kEscape + HexOfBytes(name.substr(i, 1));
        else
            out += name.substr(i, n);
        i += n;
    }
    return out;
}

// Nothing for a "%" without two hex digits after it.
std::optional<std::string> Unescape(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != kEscape) {
            out += raw[i];
            continue;
        }
        std::optional<std::string> byte = i + 2 < raw.size() ? BytesOfHex(raw.substr(i + 1, 2)) : std::nullopt;
        if (!byte) return std::nullopt;
        out += *byte;
        i += 2;
    }
    return out;
}

bool PlainSection(std::string_view key) {
    for (std::size_t i = 0; i < key.size();) {
        const std::size_t n = gbk::CharLength(key, i);
        if (n == 1 && (key[i] == ']' || key[i] == '\r' || key[i] == '\n' || key[i] == '\0' || BrokenLeadAt(key, i)))
            return false;
        i += n;
    }
    return !key.empty() && !IsBlankByte(key.back());
}

Text SectionOf(const std::string& key) { return Text(PlainSection(key) ? key : kEscape + Escape(key)); }

// Every key in the store: its section as the file spells it, and the key's name.
std::vector<std::pair<Text, std::string>> Keys() {
    std::vector<std::pair<Text, std::string>> out;
    for (const Text& s : ListIniSections(RegistryAccess::StoreFile())) {
        const std::string& section = s.bytes();
        std::optional<std::string> key =
            !section.empty() && section.front() == kEscape ? Unescape(std::string_view(section).substr(1)) : section;
        if (key) out.emplace_back(s, std::move(*key));
    }
    return out;
}

// The section that holds an existing key (not a root).
std::optional<Text> SectionOfKey(const std::string& key) {
    for (auto& [section, name] : Keys()) {
        if (SameName(name, key)) return section;
    }
    return std::nullopt;
}

bool KeyExists(const std::string& key) { return IsRoot(key) || SectionOfKey(key).has_value(); }

bool PlainValueName(std::string_view name) {
    if (name == kDefaultValueName || name.front() == '[' || IsBlankByte(name.front()) || IsBlankByte(name.back()))
        return false;
    return name.find_first_of(std::string_view("%=\r\n\0", 5)) == std::string_view::npos;
}

// The entry the file holds for a value's name and data text ("@" names the key's default value).
std::pair<Text, Text> FileEntry(const std::string& name, const std::string& data) {
    if (name.empty()) return {Text(kDefaultValueName), Text(data)};
    if (PlainValueName(name)) return {Text(name), Text(data)};
    return {Text(Escape(name)), Text(kEscape + data)};
}

struct Stored {
    int type = 0;
    Bytes data;
};

// "type:hex"; nothing for a damaged entry.
std::optional<Stored> Decode(std::string_view e) {
    const std::size_t colon = e.find(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    Stored s;
    for (std::size_t i = 0; i < colon; ++i) {
        if (e[i] < '0' || e[i] > '9' || s.type > 100000) return std::nullopt;
        s.type = s.type * 10 + (e[i] - '0');
    }
    std::optional<Bytes> data = BytesOfHex(e.substr(colon + 1));
    if (!data) return std::nullopt;
    s.data = std::move(*data);
    return s;
}

std::string DataText(const Stored& s) { return std::to_string(s.type) + ":" + HexOfBytes(s.data); }

// One entry of a key's section as the file has it; for a readable one also the value's
// name and what it holds.
struct Entry {
    std::pair<Text, Text> file;
    std::optional<std::string> name;
    Stored stored;
};

std::vector<Entry> Entries(const Text& section) {
    std::vector<Entry> out;
    for (auto& [fileName, fileData] : ReadIniSectionWhole(RegistryAccess::StoreFile(), section)) {
        std::string_view data = fileData.bytes();
        std::optional<std::string> name;
        if (!data.empty() && data.front() == kEscape) {
            data.remove_prefix(1);
            name = Unescape(fileName.bytes());
        } else {
            name = fileName.bytes() == kDefaultValueName ? std::string() : fileName.bytes();
        }
        std::optional<Stored> stored = Decode(data);
        Entry e{{fileName, fileData}, std::nullopt, {}};
        if (name && stored) {
            e.name = std::move(name);
            e.stored = std::move(*stored);
        }
        out.push_back(std::move(e));
    }
    return out;
}

// The key's values in store order (the first of a name), damaged entries left out.
std::vector<std::pair<Text, Stored>> Values(const std::string& key) {
    std::vector<std::pair<Text, Stored>> out;
    const std::optional<Text> section = SectionOfKey(key);
    if (!section) return out;
    for (Entry& e : Entries(*section)) {
        if (!e.name) continue;
        bool seen = false;
        for (const auto& [name, stored] : out) seen = seen || SameName(name.bytes(), *e.name);
        if (!seen) out.emplace_back(Text(*e.name), std::move(e.stored));
    }
    return out;
}

std::optional<Stored> Find(const std::string& key, const Text& valueName) {
    for (auto& [name, stored] : Values(key)) {
        if (SameName(name.bytes(), valueName.bytes())) return stored;
    }
    return std::nullopt;
}

// Writes the key's section anew with the value of that name set (in the place of its first
// entry, else at the end; its name keeps the spelling the store has) or, without one, gone.
// Every other value is written in its present spelling; a damaged entry stays as it is
// unless it has the file name of a value.
bool RewriteValue(const Text& section, const std::string& valueName, const std::optional<Stored>& value) {
    std::vector<std::pair<Text, Text>> values;
    std::vector<std::string> taken;  // folded names of the values
    const auto add = [&](const std::string& name, const Stored& stored) {
        const std::string folded = Folded(name);
        for (const std::string& t : taken) {
            if (t == folded) return;  // a later entry of a name, never read
        }
        taken.push_back(folded);
        values.push_back(FileEntry(name, DataText(stored)));
    };
    std::vector<std::optional<std::size_t>> order;  // per entry of the section: its value, or none when damaged
    const std::vector<Entry> entries = Entries(section);
    bool placed = false;
    for (const Entry& e : entries) {
        const std::size_t before = values.size();
        if (e.name && SameName(*e.name, valueName)) {
            if (value && !placed) add(*e.name, *value);
            placed = true;
        } else if (e.name) {
            add(*e.name, e.stored);
        }
        order.push_back(values.size() > before ? std::optional<std::size_t>(before) : std::nullopt);
    }
    if (value && !placed) add(valueName, *value);
    std::vector<std::pair<Text, Text>> out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (order[i]) {
            out.push_back(values[next++]);
            continue;
        }
        if (entries[i].name) continue;  // a value dropped or of a name written before
        bool clash = false;
        for (const auto& v : values) clash = clash || Folded(v.first.bytes()) == Folded(entries[i].file.first.bytes());
        if (!clash) out.push_back(entries[i].file);
    }
    for (; next < values.size(); ++next) out.push_back(values[next]);
    return WriteIniSection(RegistryAccess::StoreFile(), section, out);
}

Bytes Le32(int v) {
    Bytes b;
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return b;
}

Text UpToZero(const Bytes& data) { return Text(data.substr(0, data.find('\0'))); }

}  // namespace

Text RegistryAccess::StoreFile() { return Text(GetProgramDirectory().bytes() + "\\registry.ini"); }

Text RegistryAccess::OpenKey(const Text& path, bool create) {
    const std::optional<std::string> key = KeyName(path);
    if (!key) return Text();
    if (KeyExists(*key)) return Text(*key);
    if (!create) return Text();
    // The key and every key above it, from the top.
    std::size_t at = key->find('\\');
    while (at != std::string::npos) {
        at = key->find('\\', at + 1);
        const std::string part = key->substr(0, at);
        if (!KeyExists(part) && !WriteIniSection(StoreFile(), SectionOf(part), {})) return Text();
    }
    return Text(*key);
}

int RegistryAccess::ListSubKeys(const Text& path, std::vector<Text>& names) {
    const Text key = OpenKey(path);
    if (key.empty()) return -1;
    const std::string prefix = ToLowerAscii(key).bytes() + "\\";
    int n = 0;
    for (const auto& [section, name] : Keys()) {
        if (name.size() <= prefix.size() || ToLowerAscii(Text(name.substr(0, prefix.size()))).bytes() != prefix) continue;
        const std::string rest = name.substr(prefix.size());
        if (rest.find('\\') != std::string::npos) continue;
        names.emplace_back(rest);
        ++n;
    }
    return n;
}

int RegistryAccess::ListValues(const Text& path, std::vector<Text>& names, std::vector<Bytes>& data,
                               std::vector<int>& types) {
    const Text key = OpenKey(path);
    if (key.empty()) return -1;
    int n = 0;
    for (auto& [name, stored] : Values(key.bytes())) {
        names.push_back(name);
        data.push_back(stored.data);
        types.push_back(stored.type);
        ++n;
    }
    return n;
}

Text RegistryAccess::DescribeValueType(const Text& path, const Text& valueName) {
    static const std::pair<int, const char*> kLabels[] = {
        {0, "REG_NONE - 字节集，值为："},         {1, "REG_SZ - 字符串值，值为："},
        {2, "REG_REG_EXPAND_SZ - 可扩充字符串值，值为："}, {3, "REG_BINARY - 二进制，值为："},
        {4, "REG_DWORD - DWORD，值为："},          {7, "REG_MULTI_SZ - 多字符串值，值为："},
    };
    const auto label = [&](int type) {
        for (const auto& [t, l] : kLabels) {
            if (t == type) return Text(Text::FromUtf8(l).bytes() + std::to_string(type));
        }
        return Text();
    };
    const Text key = OpenKey(path);
    if (key.empty()) return label(0);
    const std::vector<std::pair<Text, Stored>> values = Values(key.bytes());
    if (values.empty()) return label(0);
    for (const auto& [name, stored] : values) {
        if (SameName(name.bytes(), valueName.bytes())) return label(stored.type);
    }
    return Text();
}

bool RegistryAccess::Exists(const Text& path, const Text& valueName, bool checkValue) {
    const Text key = OpenKey(path);
    return !key.empty() && (!checkValue || Find(key.bytes(), valueName).has_value());
}

bool RegistryAccess::FlushKey(const Text& path) { return !OpenKey(path).empty(); }

bool RegistryAccess::WriteValue(const Text& path, const Text& valueName, const Bytes& data, int type) {
    const Text key = OpenKey(path, true);
    if (key.empty() || type < 0) return false;
    const std::optional<Text> section = SectionOfKey(key.bytes());
    return RewriteValue(section ? *section : SectionOf(key.bytes()), valueName.bytes(), Stored{type, data});
}

Bytes RegistryAccess::ReadValue(const Text& path, const Text& valueName, int* type) {
    const Text key = OpenKey(path);
    if (key.empty()) return Bytes();
    const std::optional<Stored> stored = Find(key.bytes(), valueName);
    if (!stored) return Bytes();
    if (type) *type = stored->type;
    return stored->data;
}

bool RegistryAccess::WriteValueUnderRoot(int root, const Text& subKey, const Text& valueName, const Bytes& data,
                                         int type) {
    if (root < 1 || root > 5) return false;
    return WriteValue(Text(std::string(kRoots[root - 1]) + "\\" + subKey.bytes()), valueName, data, type);
}

bool RegistryAccess::WriteNumber(const Text& path, const Text& valueName, int value) {
    return WriteValue(path, valueName, Le32(value), kNumber);
}

int RegistryAccess::ReadNumber(const Text& path, const Text& valueName) {
    const Bytes b = ReadValue(path, valueName);
    if (b.size() < 4) return 0;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
    return static_cast<int>(v);
}

bool RegistryAccess::WriteBinary(const Text& path, const Text& valueName, const Bytes& data) {
    return WriteValue(path, valueName, data, kBinary);
}
Bytes RegistryAccess::ReadBinary(const Text& path, const Text& valueName) { return ReadValue(path, valueName); }

bool RegistryAccess::WriteText(const Text& path, const Text& valueName, const Text& text) {
    return WriteValue(path, valueName, text.bytes(), kText);
}
Text RegistryAccess::ReadText(const Text& path, const Text& valueName) { return UpToZero(ReadValue(path, valueName)); }

bool RegistryAccess::WriteMultiText(const Text& path, const Text& valueName, const Text& text) {
    Bytes data = ReplaceText(text, Text("\r\n"), Text(std::string(1, '\0'))).bytes();
    data.append(2, '\0');
    return WriteValue(path, valueName, data, kMultiText);
}

Text RegistryAccess::ReadMultiText(const Text& path, const Text& valueName) {
    std::string out;
    for (char c : ReadValue(path, valueName)) out += c == '\0' ? std::string("\r\n") : std::string(1, c);
    return Text(out);
}

bool RegistryAccess::WriteExpandText(const Text& path, const Text& valueName, const Text& text) {
    return WriteValue(path, valueName, text.bytes(), kExpandText);
}
Text RegistryAccess::ReadExpandText(const Text& path, const Text& valueName) {
    return UpToZero(ReadValue(path, valueName));
}

bool RegistryAccess::DeleteKeyTree(const Text& path) {
    if (path.empty() || path.bytes().back() == '\\') return false;
    const Text key = OpenKey(path);
    if (key.empty() || IsRoot(key.bytes())) return false;
    const std::string prefix = ToLowerAscii(key).bytes() + "\\";
    bool ok = true;
    for (const auto& [section, name] : Keys()) {
        if (Folded(name).compare(0, prefix.size(), prefix) == 0) ok = RemoveIniSection(StoreFile(), section) && ok;
    }
    const std::optional<Text> section = SectionOfKey(key.bytes());
    return section && RemoveIniSection(StoreFile(), *section) && ok;
}

bool RegistryAccess::DeleteValue(const Text& path, const Text& valueName) {
    const Text key = OpenKey(path);
    if (key.empty() || !Find(key.bytes(), valueName)) return false;
    return RewriteValue(*SectionOfKey(key.bytes()), valueName.bytes(), std::nullopt);
}

}  // namespace vornel::collect
