// The desktop entries "Vornel.desktop": the one writer of their text (the install step) and
// the one reader of their Exec line (the removal), by the Desktop Entry rules.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/sys/native_files.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;
using namespace detail;

namespace {

// A path as one quoted argument of an Exec line: '"', '`', '$' and '\' escaped inside the
// quotes, each escape's backslash itself escaped as a string value's, and '%' doubled. Byte
// by byte, so a name in any encoding (a GBK character whose second byte is '\') reads back.
std::string ExecArgument(const std::string& path) {
    std::string out = "\"";
    for (const char c : path) {
        switch (c) {
            case '"': case '`': case '$': out += "\\\\"; out += c; break;
            case '\\': out += "\\\\\\\\"; break;
            case '%': out += "%%"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// A path as a string value: '\' escaped.
std::string StringValue(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::string DesktopEntryText(const fs::path& root) {
    return "[Desktop Entry]\nType=Application\nName=Vornel\nComment=Shop decoration code for Taobao and Tmall\n"
           "Exec=" + ExecArgument((root / kMainProgramName).string()) + "\n"
           "Icon=" + StringValue((root / kIconName).string()) + "\n"
           "Terminal=false\nCategories=Office;\n";
}

std::optional<std::string> DesktopEntryProgram(std::string_view text) {
    bool inEntryGroup = false;
    std::string value;
    bool found = false;
    for (std::size_t pos = 0; pos <= text.size() && !found;) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == '[') {
            inEntryGroup = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inEntryGroup || equals == std::string_view::npos) continue;
        std::string_view key = line.substr(0, equals);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
        if (key != "Exec") continue;
        std::string_view raw = line.substr(equals + 1);
        while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) raw.remove_prefix(1);
        // The escapes of a string value come first.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\' || i + 1 == raw.size()) {
                value += raw[i];
                continue;
            }
            switch (raw[++i]) {
                case 's': value += ' '; break;
                case 'n': value += '\n'; break;
                case 't': value += '\t'; break;
                case 'r': value += '\r'; break;
                case '\\': value += '\\'; break;
                default: value += '\\'; value += raw[i];
            }
        }
        found = true;
    }
    if (!found) return std::nullopt;
    // Then the program: one quoted argument ("\"", "`", "$" and "\" escaped inside) or the
    // first word.
    std::string program;
    if (!value.empty() && value.front() == '"') {
        std::size_t i = 1;
        for (; i < value.size() && value[i] != '"'; ++i) {
            if (value[i] == '\\') {
                if (i + 1 == value.size() || std::string_view("\"`$\\").find(value[i + 1]) == std::string_view::npos)
                    return std::nullopt;
                ++i;
            }
            program += value[i];
        }
        if (i == value.size()) return std::nullopt;  // no closing quote
    } else {
        program = value.substr(0, value.find_first_of(" \t"));
    }
    // Then the field codes: "%%" is a "%"; no other code belongs in the program's name.
    std::string plain;
    for (std::size_t i = 0; i < program.size(); ++i) {
        if (program[i] != '%') {
            plain += program[i];
        } else if (i + 1 < program.size() && program[i + 1] == '%') {
            plain += '%';
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (plain.empty()) return std::nullopt;
    return plain;
}

bool EntryNamesRoot(std::string_view text, const FileIdentity& rootIdentity) {
    const std::optional<std::string> program = DesktopEntryProgram(text);
    if (!program) return false;
    const fs::path p(*program);
    // Exactly this root's own main program: the name "vornel" in the root itself, however the
    // folder is spelt (a link, "..").
    return p.is_absolute() && p.filename() == kMainProgramName && IdentityOfFile(p.parent_path()) == rootIdentity;
}

bool RemoveDesktopEntry(const fs::path& entry, Installation& install) {
    // The entry's folder, reached without a link.
    const UniqueFd folder = OpenWithoutLinks(entry.parent_path());
    if (!folder.ok()) return false;
    const std::string name = entry.filename().string();
    struct stat st {};
    const std::optional<std::string> text = ReadFileNoFollow(folder.get(), name, kMaxEntryBytes, &st);
    if (!text || st.st_uid != ::geteuid() || !EntryNamesRoot(*text, install.rootIdentity)) return false;
    return UnlinkProvenFile(install, folder.get(), entry.parent_path(), name, IdentityOfStat(st));
}

std::vector<std::pair<std::string, FileIdentity>> StagedEntries(int folder, const FileIdentity& rootIdentity) {
    std::vector<std::pair<std::string, FileIdentity>> staged;
    ForEachTemporaryFile(folder, [&](const std::string& name, const std::optional<std::string>& text, const struct stat& st) {
        if (text && EntryNamesRoot(*text, rootIdentity)) staged.emplace_back(name, IdentityOfStat(st));
    });
    return staged;
}

int RemoveStagedEntries(Installation& install) {
    int removed = 0;
    std::vector<fs::path> folders;
    for (const fs::path& entry : install.entries)
        if (std::find(folders.begin(), folders.end(), entry.parent_path()) == folders.end()) folders.push_back(entry.parent_path());
    for (const fs::path& path : folders) {
        const UniqueFd folder = OpenWithoutLinks(path);
        if (!folder.ok()) continue;
        for (const auto& [name, identity] : StagedEntries(folder.get(), install.rootIdentity))
            removed += UnlinkProvenFile(install, folder.get(), path, name, identity);
    }
    return removed;
}

}  // namespace vornel::removal
