#include "collect/page/registry_access.h"

#include <optional>
#include <utility>

#include "platform/sys/sys.h"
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

bool IsRoot(const std::string& key) { return key.find('\\') == std::string::npos; }

bool KeyExists(const std::string& key) {
    if (IsRoot(key)) return true;
    for (const Text& s : ListIniSections(RegistryAccess::StoreFile())) {
        if (SameName(s.bytes(), key)) return true;
    }
    return false;
}

struct Stored {
    int type = 0;
    Bytes data;
};

// "type:hex"; nothing for a damaged entry.
std::optional<Stored> Decode(const Text& entry) {
    const std::string& e = entry.bytes();
    const std::size_t colon = e.find(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    Stored s;
    for (std::size_t i = 0; i < colon; ++i) {
        if (e[i] < '0' || e[i] > '9' || s.type > 100000) return std::nullopt;
        s.type = s.type * 10 + (e[i] - '0');
    }
    std::optional<Bytes> data = BytesOfHex(std::string_view(e).substr(colon + 1));
    if (!data) return std::nullopt;
    s.data = std::move(*data);
    return s;
}

Text EntryName(const Text& valueName) { return valueName.empty() ? Text(kDefaultValueName) : valueName; }
Text ValueName(const Text& entryName) { return entryName == Text(kDefaultValueName) ? Text() : entryName; }

// The key's values in store order, damaged entries left out.
std::vector<std::pair<Text, Stored>> Values(const std::string& key) {
    std::vector<std::pair<Text, Stored>> out;
    for (const auto& [name, entry] : ReadIniSectionWhole(RegistryAccess::StoreFile(), Text(key))) {
        if (std::optional<Stored> s = Decode(entry)) out.emplace_back(ValueName(name), std::move(*s));
    }
    return out;
}

std::optional<Stored> Find(const std::string& key, const Text& valueName) {
    for (auto& [name, stored] : Values(key)) {
        if (SameName(name.bytes(), valueName.bytes())) return stored;
    }
    return std::nullopt;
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
        if (!KeyExists(part) && !WriteIniSection(StoreFile(), Text(part), {})) return Text();
    }
    return Text(*key);
}

int RegistryAccess::ListSubKeys(const Text& path, std::vector<Text>& names) {
    const Text key = OpenKey(path);
    if (key.empty()) return -1;
    const std::string prefix = ToLowerAscii(key).bytes() + "\\";
    int n = 0;
    for (const Text& s : ListIniSections(StoreFile())) {
        const std::string& name = s.bytes();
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
    return WriteIniValue(StoreFile(), key, EntryName(valueName), Text(std::to_string(type) + ":" + HexOfBytes(data)));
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
    for (const Text& s : ListIniSections(StoreFile())) {
        const std::string lower = ToLowerAscii(s).bytes();
        if (lower.compare(0, prefix.size(), prefix) == 0) ok = RemoveIniSection(StoreFile(), s) && ok;
    }
    return RemoveIniSection(StoreFile(), key) && ok;
}

bool RegistryAccess::DeleteValue(const Text& path, const Text& valueName) {
    const Text key = OpenKey(path);
    if (key.empty() || !Find(key.bytes(), valueName)) return false;
    return RemoveIniEntry(StoreFile(), key, EntryName(valueName));
}

}  // namespace vornel::collect
