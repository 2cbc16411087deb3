// RegistryAccess: keys and typed values addressed by full key paths
// ("HKEY_CURRENT_USER\SOFTWARE\..."), kept in the program's own store: the INI file
// "registry.ini" in the per-user data folder. A key is a section named by its full path; a
// value is one entry of it, "name=type:hex bytes" ("@" names the key's default value), e.g.
//
//   [HKEY_CURRENT_USER\SOFTWARE\Vornel]
//   Count=4:2a000000
//
// Root names: HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and HKEY_USERS as
// written, HKEY_CURRENT_CONFIG in any letter case; the root name ends at the first
// backslash, and a path without one or with another root opens nothing. Every root, the
// machine-wide ones too, lives in the same per-user store: nothing of the system changes.
// Key names match ignoring ASCII case, as the INI's section names do.
//
// Names the file cannot hold as they are are escaped in it, each such byte as "%" and two
// hex digits, and read back as they were given: a key path with a "]", a line break, a zero
// byte or a blank at its end is the section "%" + the escaped path; a value named "@", with
// blanks around its name, with "%", "=", a line break or a zero byte in it or starting with
// "[" is the entry of its escaped name whose data starts with "%":
//
//   [%HKEY_CURRENT_USER\SOFTWARE\a%5db]
//   %40=%4:2a000000
//
// A write puts all of its key's entries in this spelling (an older plain name with a "%"
// in it is escaped then), so no two names ever share an entry.
#pragma once

#include <vector>

#include "platform/text/text.h"

namespace vornel::collect {

class RegistryAccess {
public:
    enum Type { kNone = 0, kText = 1, kExpandText = 2, kBinary = 3, kNumber = 4, kMultiText = 7 };

    RegistryAccess() = default;
    void Destroy() {}
    RegistryAccess Copy() const { return RegistryAccess(); }

    // The key's name in the store (the root as written, a backslash, the sub-key path); empty
    // when the path opens nothing, or (without create) when the key does not exist. With
    // create the key (and the keys above it) is made.
    Text OpenKey(const Text& path, bool create = false);
    // The names of the key's direct sub-keys (appended, in store order); -1 when it does not open.
    int ListSubKeys(const Text& path, std::vector<Text>& names);
    // Every value's name, data and type (appended); their number; -1 when it does not open.
    int ListValues(const Text& path, std::vector<Text>& names, std::vector<Bytes>& data, std::vector<int>& types);
    // The label of the value's type followed by the type number ("REG_DWORD - DWORD，值为：4");
    // empty for another type or a name that is not among the key's values; a key without
    // values, or one that does not open, gives "REG_NONE - 字节集，值为：0".
    Text DescribeValueType(const Text& path, const Text& valueName);
    // The key opens and, with checkValue, has that value.
    bool Exists(const Text& path, const Text& valueName, bool checkValue = false);
    // True when the key opens (the store writes each change through at once).
    bool FlushKey(const Text& path);
    // Creates the key when needed; false when the path opens nothing or the store cannot be written.
    bool WriteValue(const Text& path, const Text& valueName, const Bytes& data, int type = kNone);
    // Empty bytes for a missing key or value; its type into `type` when given.
    Bytes ReadValue(const Text& path, const Text& valueName, int* type = nullptr);
    // Roots by number: 1 HKEY_CLASSES_ROOT, 2 HKEY_CURRENT_CONFIG, 3 HKEY_CURRENT_USER,
    // 4 HKEY_LOCAL_MACHINE, 5 HKEY_USERS; any other number writes nothing and gives false.
    bool WriteValueUnderRoot(int root, const Text& subKey, const Text& valueName, const Bytes& data,
                             int type = kText);
    bool WriteNumber(const Text& path, const Text& valueName, int value);
    // The first 4 bytes of the value as a little-endian number, whatever its type; 0 when shorter.
    int ReadNumber(const Text& path, const Text& valueName);
    bool WriteBinary(const Text& path, const Text& valueName, const Bytes& data);
    Bytes ReadBinary(const Text& path, const Text& valueName);
    bool WriteText(const Text& path, const Text& valueName, const Text& text);
    // Up to the first zero byte.
    Text ReadText(const Text& path, const Text& valueName);
    // Each CR LF becomes a zero byte, and two zero bytes close the data.
    bool WriteMultiText(const Text& path, const Text& valueName, const Text& text);
    // Each zero byte becomes CR LF, the closing ones too.
    Text ReadMultiText(const Text& path, const Text& valueName);
    bool WriteExpandText(const Text& path, const Text& valueName, const Text& text);
    // Up to the first zero byte, not expanded.
    Text ReadExpandText(const Text& path, const Text& valueName);
    // The key with every key below it; false for a path ending in a backslash, a root alone
    // or a key that does not exist.
    bool DeleteKeyTree(const Text& path);
    bool DeleteValue(const Text& path, const Text& valueName);

    // The store's file (program text).
    static Text StoreFile();
};

}  // namespace vornel::collect
