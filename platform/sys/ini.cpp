// INI profiles, read and written key by key the way the Windows profile functions behave:
//   - a line whose first non-blank character is "[" and that has a "]" starts a section,
//     named by the text between them; a line with "=" inside a section is a key line;
//     anything else (blank lines, comments, lines before the first section) is kept as it
//     is and never matched;
//   - names match ignoring the case of ASCII letters; blanks around names and values are
//     not part of them;
//   - the first section of a name and in it the first key of a name count;
//   - a value reads back at most kMaxValueBytes long; only its first line is ever written;
//   - an edit changes only the lines it concerns, so the rest of the file stays byte for
//     byte; new lines end in CRLF.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/sys/internal.h"
#include "platform/sys/sys.h"
#include "platform/text/gbk_scan.h"

namespace vornel {

using gbk::CharLength;
using sys_detail::ReadNativeFile;
using sys_detail::ReadStatus;

namespace {

constexpr std::size_t kMaxValueBytes = 10239;
constexpr std::string_view kLineEnd = "\r\n";

// Writers read, change and replace a whole file; one at a time, so that two threads
// writing keys of the same file do not lose each other's key.
std::mutex& WriteMutex() {
    static std::mutex mutex;
    return mutex;
}

// Held across one read-change-replace of a file: the in-process mutex, and an advisory
// lock on the folder's lock file, so that two running copies of the program (which share
// the data folder) do not lose each other's keys either. The lock file is never removed;
// a folder that cannot hold one cannot take the new file either, so the write then simply
// goes ahead under the in-process lock and fails on its own.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) : guard_(WriteMutex()) {
        std::filesystem::path folder = file.parent_path();
        if (folder.empty()) folder = ".";
        const std::filesystem::path lock = folder / std::string(sys_detail::kIniLockName);
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
        }
    }
    ~WriteLock() {
        if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    std::lock_guard<std::mutex> guard_;
    int fd_ = -1;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The first index at or after `from` where the character `c` stands on its own (not as
// the second byte of a double-byte character); npos when there is none.
std::size_t FindCharacter(std::string_view s, char c, std::size_t from) {
    for (std::size_t i = from; i < s.size(); i += CharLength(s, i))
        if (s[i] == c) return i;
    return std::string_view::npos;
}

bool NamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t n = CharLength(a, i);
        if (n == 2) {
            if (a.substr(i, 2) != b.substr(i, 2)) return false;
        } else {
            const auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
            if (fold(a[i]) != fold(b[i])) return false;
        }
        i += n;
    }
    return true;
}

struct Line {
    std::size_t begin = 0;  // first byte
    std::size_t end = 0;    // end of the content, before the line break
    std::size_t next = 0;   // start of the next line, after the line break
};

// Lines end at CRLF, LF or CR.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < text.size();) {
        Line line;
        line.begin = i;
        const std::size_t brk = text.find_first_of("\r\n", i);
        if (brk == std::string_view::npos) {
            line.end = line.next = text.size();
        } else {
            line.end = brk;
            line.next = brk + 1;
            if (text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n') ++line.next;
        }
        lines.push_back(line);
        i = line.next;
    }
    return lines;
}

enum class LineKind { kOther, kSection, kKey };
struct ParsedLine {
    LineKind kind = LineKind::kOther;
    std::string_view name, value;
};

ParsedLine ParseLine(std::string_view line) {
    ParsedLine parsed;
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    if (start == line.size()) return parsed;
    if (line[start] == '[') {
        const std::size_t close = FindCharacter(line, ']', start + 1);
        if (close != std::string_view::npos) {
            parsed.kind = LineKind::kSection;
            parsed.name = Trim(line.substr(start + 1, close - start - 1));
        }
        return parsed;
    }
    const std::size_t eq = FindCharacter(line, '=', start);
    if (eq == std::string_view::npos) return parsed;
    parsed.kind = LineKind::kKey;
    parsed.name = Trim(line.substr(start, eq - start));
    parsed.value = Trim(line.substr(eq + 1));
    return parsed;
}

// Section and key as they are matched and written: without surrounding blanks, not empty,
// and unable to change the file's structure (no line break or zero byte; no "]" in a
// section name; no "=" in a key, which must not start with "[" either).
struct Names {
    std::string section, key;
};

std::optional<Names> CheckNames(const Text& section, const Text& key) {
    const std::string_view s = Trim(section.bytes());
    const std::string_view k = Trim(key.bytes());
    if (s.empty() || k.empty() || k.front() == '[') return std::nullopt;
    for (std::string_view name : {s, k})
        if (name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
            return std::nullopt;
    if (FindCharacter(s, ']', 0) != std::string_view::npos) return std::nullopt;
    if (FindCharacter(k, '=', 0) != std::string_view::npos) return std::nullopt;
    // The lines as they would be written must read back under the same names: a lead byte
    // at the end of a section name pairs with the "]" after it (a valid trail byte), so
    // such a section could be written but never found again.
    const std::string header = "[" + std::string(s) + "]";
    const ParsedLine asSection = ParseLine(header);
    if (asSection.kind != LineKind::kSection || asSection.name != s) return std::nullopt;
    const std::string entry = std::string(k) + "=v";
    const ParsedLine asKey = ParseLine(entry);
    if (asKey.kind != LineKind::kKey || asKey.name != k) return std::nullopt;
    return Names{std::string(s), std::string(k)};
}

// One section name, checked the same way (with a key that always passes).
std::optional<std::string> CheckSection(const Text& section) {
    const auto names = CheckNames(section, Text(std::string("k")));
    if (!names) return std::nullopt;
    return names->section;
}

// Where a key stands in a file.
struct Location {
    std::optional<std::size_t> header;  // line of the section header
    std::size_t lastContent = 0;        // last non-blank line of the section (or its header)
    std::vector<std::size_t> keys;      // lines of the key in that section, in file order
};

// `key` empty: only the section is looked for.
Location Locate(std::string_view text, const std::vector<Line>& lines, std::string_view section,
                std::string_view key) {
    Location where;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view content = text.substr(lines[i].begin, lines[i].end - lines[i].begin);
        const ParsedLine parsed = ParseLine(content);
        if (!where.header) {
            if (parsed.kind == LineKind::kSection && NamesEqual(parsed.name, section)) {
                where.header = i;
                where.lastContent = i;
            }
            continue;
        }
        if (parsed.kind == LineKind::kSection) break;
        if (!Trim(content).empty()) where.lastContent = i;
        if (!key.empty() && parsed.kind == LineKind::kKey && NamesEqual(parsed.name, key)) where.keys.push_back(i);
    }
    return where;
}

// A new section at the end of the text, on a line of its own.
void AppendSection(std::string& text, std::string_view section, std::string_view body) {
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += kLineEnd;
    text += "[" + std::string(section) + "]" + std::string(kLineEnd);
    text += body;
}

// One read-change-replace of a file: the writers' lock, held while the object lives, and
// the file as it was read under it.
struct FileEdit {
    explicit FileEdit(const Text& file) : path(NativePath(file)), lock(path), read(ReadNativeFile(path)) {}
    std::filesystem::path path;
    WriteLock lock;
    sys_detail::ReadResult read;
};

// At most kMaxValueBytes, never ending inside a double-byte character.
std::string_view CapValue(std::string_view value) {
    if (value.size() <= kMaxValueBytes) return value;
    std::size_t i = 0;
    while (i < value.size()) {
        const std::size_t n = CharLength(value, i);
        if (i + n > kMaxValueBytes) break;
        i += n;
    }
    return value.substr(0, i);
}

// A value as it reads back: up to its first zero byte (the rest of the line is not part
// of it, as in a C string), without the blanks then at its end, capped unless `length` is
// the whole.
std::string_view ValueAsRead(std::string_view raw, sys_detail::ValueLength length = sys_detail::ValueLength::kCapped) {
    const std::size_t zero = raw.find('\0');
    const std::string_view value = Trim(raw.substr(0, zero));
    return length == sys_detail::ValueLength::kCapped ? CapValue(value) : value;
}

// The value's first line; a zero byte ends it too.
std::string_view FirstLine(const Text& value) {
    const std::string_view v = value.bytes();
    return v.substr(0, v.find_first_of(std::string_view("\r\n\0", 3)));
}

}  // namespace

namespace sys_detail {

std::optional<Text> LookupIniValue(const Text& file, const Text& section, const Text& key) {
    const auto names = CheckNames(section, key);
    if (!names) return std::nullopt;
    const auto read = ReadNativeFile(NativePath(file));
    if (read.status != ReadStatus::kOk) return std::nullopt;
    const std::string_view text = read.bytes;
    const auto lines = SplitLines(text);
    const Location where = Locate(text, lines, names->section, names->key);
    if (where.keys.empty()) return std::nullopt;
    const Line& line = lines[where.keys.front()];
    const ParsedLine parsed = ParseLine(text.substr(line.begin, line.end - line.begin));
    return Text(std::string(ValueAsRead(parsed.value)));
}

std::vector<std::pair<std::string, Text>> ParseIniSection(std::string_view text, std::string_view section,
                                                          ValueLength length) {
    std::vector<std::pair<std::string, Text>> entries;
    bool inside = false;
    for (const Line& line : SplitLines(text)) {
        const ParsedLine parsed = ParseLine(text.substr(line.begin, line.end - line.begin));
        if (parsed.kind == LineKind::kSection) {
            if (inside) break;
            inside = NamesEqual(parsed.name, section);
        } else if (inside && parsed.kind == LineKind::kKey && !parsed.name.empty()) {
            entries.emplace_back(std::string(parsed.name), Text(std::string(ValueAsRead(parsed.value, length))));
        }
    }
    return entries;
}

std::string FoldName(std::string_view name) { return gbk::FoldAsciiCase(name); }

}  // namespace sys_detail

Text ReadIniValue(const Text& file, const Text& section, const Text& key, const Text& defaultValue) {
    try {
        auto value = sys_detail::LookupIniValue(file, section, key);
        return value ? std::move(*value) : defaultValue;
    } catch (...) {
        return defaultValue;
    }
}

bool WriteIniValue(const Text& file, const Text& section, const Text& key, const Text& value) {
    try {
        const auto names = CheckNames(section, key);
        if (!names) return false;
        const FileEdit edit(file);
        const auto& read = edit.read;
        // A file that is there but cannot be read is left alone rather than replaced.
        if (read.status == ReadStatus::kError) return false;
        std::string text = read.bytes;
        const auto lines = SplitLines(text);
        const Location where = Locate(text, lines, names->section, names->key);
        const std::string_view firstLine = FirstLine(value);

        if (where.header && !where.keys.empty()) {
            // Replace in place, keeping the name as the file spells it.
            const Line& line = lines[where.keys.front()];
            const ParsedLine parsed = ParseLine(std::string_view(text).substr(line.begin, line.end - line.begin));
            std::string entry = std::string(parsed.name) + "=" + std::string(firstLine);
            text.replace(line.begin, line.end - line.begin, entry);
        } else if (where.header) {
            // A new key after the section's last non-blank line.
            const std::string entry = names->key + "=" + std::string(firstLine) + std::string(kLineEnd);
            const Line& last = lines[where.lastContent];
            if (last.next == last.end)  // the file's last line, without a line break
                text.insert(last.end, std::string(kLineEnd) + entry);
            else
                text.insert(last.next, entry);
        } else {
            AppendSection(text, names->section, names->key + "=" + std::string(firstLine) + std::string(kLineEnd));
        }
        return WriteFileBytes(file, text);
    } catch (...) {
        return false;
    }
}

bool RemoveIniEntry(const Text& file, const Text& section, const Text& key) {
    try {
        const auto names = CheckNames(section, key);
        if (!names) return false;
        const FileEdit edit(file);
        const auto& read = edit.read;
        if (read.status == ReadStatus::kError) return false;
        if (read.status == ReadStatus::kMissing) return true;
        std::string text = read.bytes;
        const auto lines = SplitLines(text);
        const Location where = Locate(text, lines, names->section, names->key);
        if (where.keys.empty()) return true;
        // Every line of the key in its section goes, so that none of them reads back.
        for (auto it = where.keys.rbegin(); it != where.keys.rend(); ++it)
            text.erase(lines[*it].begin, lines[*it].next - lines[*it].begin);
        return WriteFileBytes(file, text);
    } catch (...) {
        return false;
    }
}

namespace {

std::vector<std::pair<Text, Text>> ReadSectionEntries(const Text& file, const Text& section, sys_detail::ValueLength length) {
    try {
        const auto name = CheckSection(section);
        if (!name) return {};
        const auto read = ReadNativeFile(NativePath(file));
        if (read.status != ReadStatus::kOk) return {};
        std::vector<std::pair<Text, Text>> entries;
        std::vector<std::pair<std::string, Text>> all = sys_detail::ParseIniSection(read.bytes, *name, length);
        std::unordered_set<std::string> taken;  // folded names: the first key of a name counts
        for (auto& [key, value] : all)
            if (taken.insert(sys_detail::FoldName(key)).second) entries.emplace_back(Text(std::move(key)), std::move(value));
        return entries;
    } catch (...) {
        return {};
    }
}

}  // namespace

std::vector<std::pair<Text, Text>> ReadIniSection(const Text& file, const Text& section) {
    return ReadSectionEntries(file, section, sys_detail::ValueLength::kCapped);
}

std::vector<std::pair<Text, Text>> ReadIniSectionWhole(const Text& file, const Text& section) {
    return ReadSectionEntries(file, section, sys_detail::ValueLength::kWhole);
}

bool WriteIniSection(const Text& file, const Text& section, const std::vector<std::pair<Text, Text>>& entries) {
    try {
        const auto name = CheckSection(section);
        if (!name) return false;
        // Every key must be one the reader finds again; the body is built before the file
        // is touched.
        std::string body;
        for (const auto& [key, value] : entries) {
            const auto names = CheckNames(section, key);
            if (!names) return false;
            body += names->key + "=" + std::string(FirstLine(value)) + std::string(kLineEnd);
        }
        const FileEdit edit(file);
        if (edit.read.status == ReadStatus::kError) return false;
        std::string text = edit.read.bytes;
        const auto lines = SplitLines(text);
        const Location where = Locate(text, lines, *name, {});
        if (!where.header) {
            AppendSection(text, *name, body);
            return WriteFileBytes(file, text);
        }
        // The header stays as the file spells it; what followed it up to the section's last
        // non-blank line becomes the entries, and the blank lines after that stay.
        const Line& head = lines[*where.header];
        std::string replaced = text.substr(0, head.next);
        if (head.next == head.end) replaced += kLineEnd;  // the header was the file's last line
        replaced += body;
        replaced += std::string_view(text).substr(lines[where.lastContent].next);
        return WriteFileBytes(file, replaced);
    } catch (...) {
        return false;
    }
}

std::vector<Text> ListIniSections(const Text& file) {
    try {
        const auto read = ReadNativeFile(NativePath(file));
        if (read.status != ReadStatus::kOk) return {};
        std::vector<Text> names;
        std::unordered_set<std::string> taken;
        const std::string_view text = read.bytes;
        for (const Line& line : SplitLines(text)) {
            const ParsedLine parsed = ParseLine(text.substr(line.begin, line.end - line.begin));
            if (parsed.kind == LineKind::kSection && taken.insert(sys_detail::FoldName(parsed.name)).second)
                names.emplace_back(std::string(parsed.name));
        }
        return names;
    } catch (...) {
        return {};
    }
}

bool RemoveIniSection(const Text& file, const Text& section) {
    try {
        const auto name = CheckSection(section);
        if (!name) return false;
        const FileEdit edit(file);
        if (edit.read.status == ReadStatus::kError) return false;
        if (edit.read.status == ReadStatus::kMissing) return true;
        std::string text = edit.read.bytes;
        const auto lines = SplitLines(text);
        bool changed = false;
        // Every section of that name goes, each from its header up to the next header.
        for (std::size_t i = lines.size(); i-- > 0;) {
            const ParsedLine parsed = ParseLine(std::string_view(text).substr(lines[i].begin, lines[i].end - lines[i].begin));
            if (parsed.kind != LineKind::kSection || !NamesEqual(parsed.name, *name)) continue;
            std::size_t end = i + 1;
            while (end < lines.size() &&
                   ParseLine(std::string_view(text).substr(lines[end].begin, lines[end].end - lines[end].begin)).kind !=
                       LineKind::kSection)
                ++end;
            const std::size_t to = end < lines.size() ? lines[end].begin : text.size();
            text.erase(lines[i].begin, to - lines[i].begin);
            changed = true;
        }
        return !changed || WriteFileBytes(file, text);
    } catch (...) {
        return false;
    }
}

}  // namespace vornel
