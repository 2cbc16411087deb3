// The proof: an install root is an installation of Vornel only by its sound manifest, and
// what the walk finds then is all the removal may take. What an interrupted removal left in
// its private folders is put back first.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <unordered_set>

#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;
using namespace detail;

namespace {

// The regular file `name` in the open folder, as it stands now (not through a link).
std::optional<FileIdentity> RegularFileAt(int dir, const char* name) {
    struct stat st {};
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return std::nullopt;
    return IdentityOfStat(st);
}

// A path as the list may name a file or folder: no "." or ".." part, no empty part; relative
// (a file in the root) or absolute (a folder, an entry).
enum class PathKind { kRelative, kAbsolute };
bool IsPlainPath(std::string_view line, PathKind kind) {
    const bool absolute = kind == PathKind::kAbsolute;
    if (line.empty() || (line.front() == '/') != absolute || line.back() == '/') return false;
    if (HoldsControlCharacter(line)) return false;
    for (std::size_t start = absolute ? 1 : 0; start <= line.size();) {
        std::size_t end = line.find('/', start);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view part = line.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}
bool IsPlainAbsolutePath(std::string_view line) { return IsPlainPath(line, PathKind::kAbsolute); }
bool IsPlainRelativePath(std::string_view line) { return IsPlainPath(line, PathKind::kRelative); }

std::optional<std::uint64_t> Number(std::string_view text) {
    std::uint64_t n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

// A name the removal gives its private folders.
bool IsPrivateFolderName(std::string_view name) {
    constexpr std::string_view prefix = ".vornel-removal-";
    return name.size() > prefix.size() && name.starts_with(prefix) && name.find('/') == std::string_view::npos &&
           !HoldsControlCharacter(name);
}

// The names held in the private folder `name` of the open folder `parent` (a folder of this
// user, mode 0700, not a link), each given to `putBack`; the folder goes when it is empty
// then. True when it is gone, was never made, or is none of the removal's (a file, a link,
// another user's or another mode's folder), which is left as it is; false when it stays
// holding something, for the next run.
template <typename PutBackFn>
bool EmptyPrivateFolder(int parent, const std::string& name, PutBackFn putBack) {
    const UniqueFd folder(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!folder.ok()) return errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == EACCES;
    if (::fstat(folder.get(), &st) != 0) return false;
    if (st.st_uid != ::geteuid() || (st.st_mode & 07777) != 0700) return true;
    std::vector<std::string> held;
    ForEachEntry(folder.get(), [&](const dirent& entry) { held.emplace_back(entry.d_name); });
    for (const std::string& h : held) putBack(folder.get(), h);
    struct stat now {};
    if (::fstatat(parent, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || IdentityOfStat(now) != IdentityOfStat(st))
        return true;
    return ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;  // only when empty
}

// The journal's lines: "root<TAB>NAME" for a private folder in the root, "entry<TAB>NAME<TAB>
// FOLDER" for one in an entry's folder, "folder<TAB>DEVICE<TAB>INODE<TAB>PATH" for a made
// folder that holds the root (written in the last step, when the list goes). Other lines
// are passed over.
struct JournalLine {
    std::string text, kind, name;
    fs::path folder;
    FileIdentity identity;   // a folder line's
    std::optional<BirthTime> birth;
};
// Nothing when there is no journal of this user's.
std::optional<std::vector<JournalLine>> ReadJournal(int root) {
    struct stat st {};
    const std::optional<std::string> text = ReadFileNoFollow(root, kJournalName, kMaxManifestBytes, &st);
    if (!text || st.st_uid != ::geteuid()) return std::nullopt;
    std::vector<JournalLine> lines;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.empty()) continue;
        JournalLine l{line, fields[0], {}, {}, {}, {}};
        if (l.kind == "root" && fields.size() == 2 && IsPrivateFolderName(fields[1])) {
            l.name = fields[1];
        } else if (l.kind == "entry" && fields.size() == 3 && IsPrivateFolderName(fields[1]) && IsPlainAbsolutePath(fields[2])) {
            l.name = fields[1];
            l.folder = fields[2];
        } else if (const std::optional<MadeFolder> made = ReadFolderLine(fields, Births::kRecorded); made && made->identity) {
            l.folder = made->path;
            l.identity = *made->identity;
            l.birth = made->birth;
        } else {
            continue;
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

// What an interrupted removal left in its private folders, put back where it came from (the
// manifest first, then the listed files by their place in the list, then the entries by
// name); the journal keeps the folders that could not be emptied. A line of an entry's
// folder counts only for a folder this installation's entries are in, reached without a
// link; any other line is passed over and goes from the journal. A held name of no place
// goes back into the root under its own name, never left hidden. Before the list is read,
// only the list.
enum class Held { kTheListOnly, kAll };
void PutBackHeld(Installation& install, const std::vector<JournalLine>& lines, Held what) {
    install.journal.clear();
    std::unordered_set<std::string> entryFolders;
    for (const fs::path& entry : install.entries) entryFolders.insert(entry.parent_path().string());
    const int root = install.rootFd.get();
    for (const JournalLine& line : lines) {
        bool gone = true;
        if (line.kind == "root") {
            gone = EmptyPrivateFolder(root, line.name, [&](int folder, const std::string& held) {
                // A listed file is held under its place in the list, the manifest and an
                // install's leftover under their own names.
                const std::optional<std::uint64_t> i = Number(held);
                if (held == kManifestName) {
                    PutBack(folder, held, root, held);
                } else if (what == Held::kTheListOnly) {
                } else if (i && *i < install.files.size()) {
                    const fs::path& file = install.files[*i];
                    const UniqueFd parent = OpenInside(install, file.parent_path());
                    if (!parent.ok() || !PutBack(folder, held, parent.get(), file.filename().string()))
                        PutBack(folder, held, root, held);
                } else {
                    PutBack(folder, held, root, held);
                }
            });
        } else if (line.kind == "entry") {
            if (what == Held::kTheListOnly) {
                gone = false;  // for the whole put-back, once the entries are known
            } else if (entryFolders.contains(line.folder.string())) {
                const UniqueFd parent = OpenWithoutLinks(line.folder);
                gone = !parent.ok() || EmptyPrivateFolder(parent.get(), line.name, [&](int folder, const std::string& held) {
                    PutBack(folder, held, parent.get(), held);
                });
            }
        }
        // A made folder's line is the list's record; a leftover takes it itself.
        if (!gone) install.journal.push_back(line.text);
    }
}

// The names the install gives its entries: "Vornel.desktop", "Vornel-N.desktop" (N from 2).
bool IsEntryName(const std::string& name) {
    if (name == kDesktopEntryName) return true;
    constexpr std::string_view prefix = "Vornel-", suffix = ".desktop";
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) return false;
    const std::string_view n = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::optional<std::uint64_t> number = Number(n);
    return number && *number >= 2 && n.front() != '0';
}

// Whether the root holds only what a removal leaves of its own once its list is gone: its
// journal, its private folders, and the file replacer's temporary files.
bool HoldsOnlyTheRemovalsOwn(int root) {
    bool own = true;
    ForEachEntry(root, [&](const dirent& entry) {
        const std::string_view name = entry.d_name;
        struct stat st {};
        if (::fstatat(root, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != ::geteuid())
            own = false;
        else if (name == kJournalName || IsInstallLeftover(name))
            own = own && S_ISREG(st.st_mode);
        else
            own = own && IsPrivateFolderName(name) && S_ISDIR(st.st_mode);
    });
    return own;
}

}  // namespace

std::vector<std::pair<fs::path, std::vector<std::size_t>>> detail::ByFolder(const std::vector<fs::path>& files) {
    std::vector<std::pair<fs::path, std::vector<std::size_t>>> groups;
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i].native();
        const std::size_t slash = file.rfind('/');
        std::string parent = slash == std::string::npos ? std::string() : file.substr(0, slash);
        const auto [it, fresh] = index.emplace(parent, groups.size());
        if (fresh) groups.emplace_back(fs::path(std::move(parent)), std::vector<std::size_t>{});
        groups[it->second].second.push_back(i);
    }
    return groups;
}

namespace {

// A birth time as the list writes it, "SECONDS.NANOSECONDS".
std::optional<BirthTime> Birth(std::string_view text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos || text.size() - dot - 1 != 9) return std::nullopt;
    const std::optional<std::uint64_t> seconds = Number(text.substr(0, dot)), nanoseconds = Number(text.substr(dot + 1));
    if (!seconds || !nanoseconds || *seconds > INT64_MAX || *nanoseconds >= 1000000000) return std::nullopt;
    return BirthTime{static_cast<std::int64_t>(*seconds), static_cast<std::uint32_t>(*nanoseconds)};
}

}  // namespace

std::string detail::IdentityText(const FileIdentity& identity, const std::optional<BirthTime>& birth) {
    std::string born = "-";
    if (birth && birth->seconds >= 0) {
        std::string nanoseconds = std::to_string(birth->nanoseconds);
        born = std::to_string(birth->seconds) + "." + std::string(9 - nanoseconds.size(), '0') + nanoseconds;
    }
    return std::to_string(identity.device) + "\t" + std::to_string(identity.inode) + "\t" + born;
}

std::string detail::FolderLine(const MadeFolder& folder) {
    return "folder\t" + IdentityText(*folder.identity, folder.birth) + "\t" + folder.path.string();
}

std::string detail::MakingLine(const FolderBeingMade& folder) {
    const std::string tail = folder.temp + "\t" + folder.path.string();
    return folder.identity ? "making\t" + IdentityText(*folder.identity, folder.birth) + "\t" + tail : "making\t" + tail;
}

std::optional<MadeFolder> detail::ReadFolderLine(const std::vector<std::string>& fields, Births births) {
    if ((fields.size() != 4 && !(births == Births::kRecorded && fields.size() == 5)) || fields[0] != "folder" || !IsPlainAbsolutePath(fields.back()))
        return std::nullopt;
    const std::optional<std::uint64_t> device = Number(fields[1]), inode = Number(fields[2]);
    if (!device || !inode) return std::nullopt;
    MadeFolder folder{fields.back(), FileIdentity{*device, *inode}, std::nullopt};
    if (fields.size() == 5 && fields[3] != "-") {
        folder.birth = Birth(fields[3]);
        if (!folder.birth) return std::nullopt;
    }
    return folder;
}

namespace {

// A plan's line of a folder being made; nothing when it is none.
std::optional<FolderBeingMade> ReadMakingLine(const std::vector<std::string>& fields) {
    if (fields.empty() || fields[0] != "making" || (fields.size() != 3 && fields.size() != 6) ||
        !IsInstallLeftover(fields[fields.size() - 2]) || !IsPlainAbsolutePath(fields.back()))
        return std::nullopt;
    FolderBeingMade folder{fields.back(), fields[fields.size() - 2], std::nullopt, std::nullopt};
    if (fields.size() == 6) {
        const std::optional<MadeFolder> made =
            ReadFolderLine({"folder", fields[1], fields[2], fields[3], fields[5]}, Births::kRecorded);
        if (!made) return std::nullopt;
        folder.identity = made->identity;
        folder.birth = made->birth;
    }
    return folder;
}

// A list line of fields ("entry", "folder", "making", "planned"), read into the manifest;
// false when it is none the list's kind knows.
bool ReadFieldLine(const std::string& line, Births births, Manifest& manifest) {
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    if (fields.size() == 2 && fields[0] == "entry" && IsPlainAbsolutePath(fields[1])) {
        manifest.entries.emplace_back(fields[1]);
        return true;
    }
    if (births == Births::kRecorded && fields.size() == 2 && fields[0] == "planned") {
        if (!IsPlainAbsolutePath(fields[1])) return false;
        manifest.planned.emplace_back(fields[1]);
        return true;
    }
    if (births == Births::kRecorded && !fields.empty() && fields[0] == "making") {
        std::optional<FolderBeingMade> folder = ReadMakingLine(fields);
        if (!folder) return false;
        manifest.beingMade.push_back(std::move(*folder));
        return true;
    }
    std::optional<MadeFolder> folder = ReadFolderLine(fields, births);
    if (!folder || !folder->identity) return false;
    manifest.madeFolders.push_back(std::move(*folder));
    return true;
}

}  // namespace

std::optional<Manifest> ParseManifest(std::string_view text) {
    Manifest manifest;
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    const Births births = line == kManifestHeaderWithBirths ? Births::kRecorded : Births::kNotRecorded;
    const bool identities = births == Births::kRecorded || line == kManifestHeaderWithIdentities;
    if (identities || line == kManifestHeaderWithFolders)
        manifest.recordsFolders = true;
    else if (line != kManifestHeader)
        return std::nullopt;
    manifest.recordsEntries = identities;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (identities && line.find('\t') != std::string::npos) {
            if (!ReadFieldLine(line, births, manifest)) return std::nullopt;
            continue;
        }
        // In a list that records folders without their identities, an absolute path is a
        // folder the install made.
        if (manifest.recordsFolders && !identities && line.front() == '/') {
            if (!IsPlainAbsolutePath(line)) return std::nullopt;
            manifest.madeFolders.push_back({line, std::nullopt, std::nullopt});
            continue;
        }
        if (!IsPlainRelativePath(line)) return std::nullopt;
        manifest.files.emplace_back(line);
    }
    return manifest;
}

namespace {

// What an interrupted install left: its temporary files beside the listed files of the root.
void FindLeftovers(Installation& install) {
    ForEachEntry(install.rootFd.get(), [&](const dirent& entry) {
        if (IsInstallLeftover(entry.d_name))
            if (const std::optional<FileIdentity> id = RegularFileAt(install.rootFd.get(), entry.d_name))
                install.leftovers.emplace(entry.d_name, *id);
    });
}

// The desktop and the menu folder, by their real paths, as the install names its entries.
std::array<fs::path, 2> EntryFolders(const Installation& install) {
    const fs::path menu = SpecialFolderPath(kProgramsMenuFolder);
    return {install.refused.desktop.empty() ? fs::path() : RealPath(install.refused.desktop),
            menu.empty() ? fs::path() : RealPath(menu)};
}

// A finished removal's leftover: its private folders emptied (the journal's and any other in
// the root), the journal keeping the made folders that hold the root.
Installation TakeLeftover(Installation install, std::vector<JournalLine> lines) {
    install.leftover = true;
    install.recordsFolders = true;
    std::unordered_set<std::string> named;
    for (const JournalLine& line : lines) {
        if (line.kind == "root") named.insert(line.name);
        if (line.kind == "folder") install.madeFolders.push_back({line.folder, line.identity, line.birth});
    }
    ForEachEntry(install.rootFd.get(), [&](const dirent& entry) {
        if (IsPrivateFolderName(entry.d_name) && !named.contains(entry.d_name))
            lines.push_back({"root\t" + std::string(entry.d_name), "root", entry.d_name, {}, {}, {}});
    });
    PutBackHeld(install, lines, Held::kAll);
    for (const MadeFolder& folder : install.madeFolders) install.journal.push_back(FolderLine(folder));
    WriteJournal(install);
    FindLeftovers(install);
    return install;
}

}  // namespace

std::vector<MadeFolder> PutBackWhatARemovalHeld(const fs::path& root) {
    // The proof's first steps put back what the journal's folders hold (the list first, then,
    // once the list is read, the rest); of what the proof then finds only a finished
    // removal's record of the folders holding the root is needed here.
    const std::optional<Installation> found = FindInstallation(root);
    return found && found->leftover ? found->madeFolders : std::vector<MadeFolder>{};
}

std::optional<Installation> FindInstallation(const fs::path& given) {
    Installation install;
    install.refused = CollectRefusedFolders();
    if (RootRefusal(given, RootUse::kRemoval, install.refused)) return std::nullopt;
    install.root = Normal(given);
    // The root is opened once; the proof and every later step work from this descriptor.
    install.rootFd = UniqueFd(::open(install.root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!install.rootFd.ok() || ::fstat(install.rootFd.get(), &st) != 0 || st.st_uid != ::geteuid()) return std::nullopt;
    install.rootIdentity = IdentityOfStat(st);
    if (FolderRefusal(install.rootFd.get(), install.refused)) return std::nullopt;
    const std::optional<std::uint64_t> mount = MountIdOf(install.rootFd.get());
    if (!mount) return std::nullopt;
    install.mount = *mount;

    // A removal that was interrupted may hold the manifest in a private folder.
    const std::optional<std::vector<JournalLine>> journal = ReadJournal(install.rootFd.get());
    const std::vector<JournalLine> lines = journal.value_or(std::vector<JournalLine>{});
    PutBackHeld(install, lines, Held::kTheListOnly);
    struct stat manifestInfo {};
    const std::optional<std::string> text =
        ReadFileNoFollow(install.rootFd.get(), kManifestName, kMaxManifestBytes, &manifestInfo);
    if (!text) {
        struct stat none {};
        if (!journal || ::fstatat(install.rootFd.get(), std::string(kManifestName).c_str(), &none, AT_SYMLINK_NOFOLLOW) == 0 ||
            errno != ENOENT || !HoldsOnlyTheRemovalsOwn(install.rootFd.get()))
            return std::nullopt;
        // Its entries, if any stayed, as a list from before entries were recorded names them.
        for (const fs::path& folder : EntryFolders(install))
            if (!folder.empty()) install.entries.push_back(folder / kDesktopEntryName);
        return TakeLeftover(std::move(install), lines);
    }
    if (manifestInfo.st_uid != ::geteuid()) return std::nullopt;
    install.manifest = IdentityOfStat(manifestInfo);
    std::optional<Manifest> manifest = ParseManifest(*text);
    if (!manifest) return std::nullopt;
    install.files = std::move(manifest->files);
    install.madeFolders = std::move(manifest->madeFolders);
    install.recordsFolders = manifest->recordsFolders;
    // Only the entries the install writes: its names, in the desktop or the menu folder.
    const auto [desktop, menu] = EntryFolders(install);
    if (manifest->recordsEntries) {
        for (const fs::path& entry : manifest->entries)
            if (IsEntryName(entry.filename().string()) && !entry.parent_path().empty() &&
                (entry.parent_path() == desktop || entry.parent_path() == menu))
                install.entries.push_back(entry);
    } else {
        for (const fs::path& folder : {desktop, menu})
            if (!folder.empty()) install.entries.push_back(folder / kDesktopEntryName);
    }
    bool mainListed = false;
    for (const fs::path& file : install.files) mainListed = mainListed || file == kMainProgramName;
    if (!mainListed) return std::nullopt;
    PutBackHeld(install, lines, Held::kAll);
    if (journal) WriteJournal(install);
    FindLeftovers(install);

    // The walk: every listed regular file there now, and the folders on its way, each folder
    // opened and read once for all its files. A folder's entries give its files' inodes; where
    // the first file's status shows that they are the files' own (the file system's entries
    // tell the inode and device that the status tells), the rest are taken from the entries,
    // else each file's status is read. The removal checks each one again, its owner too.
    for (const auto& [folder, indices] : ByFolder(install.files)) {
        const UniqueFd parent = OpenRecordingInside(install, folder, install.provenFolders);
        struct stat folderInfo {};
        if (!parent.ok() || ::fstat(parent.get(), &folderInfo) != 0) continue;
        std::unordered_map<std::string, std::pair<std::uint64_t, unsigned char>> entries;
        ForEachEntry(parent.get(), [&](const dirent& entry) {
            entries.emplace(entry.d_name, std::pair<std::uint64_t, unsigned char>{entry.d_ino, entry.d_type});
        });
        std::optional<bool> entriesTell;
        for (const std::size_t i : indices) {
            const std::string& file = install.files[i].native();
            const std::string name = file.substr(file.rfind('/') + 1);  // npos + 1: the whole
            const auto entry = entries.find(name);
            if (entry == entries.end() || (entry->second.second != DT_REG && entry->second.second != DT_UNKNOWN)) continue;
            const FileIdentity fromEntry{static_cast<std::uint64_t>(folderInfo.st_dev), entry->second.first};
            if (entriesTell.value_or(false) && entry->second.second == DT_REG) {
                install.provenFiles.emplace(file, fromEntry);
            } else if (const std::optional<FileIdentity> id = RegularFileAt(parent.get(), name.c_str())) {
                install.provenFiles.emplace(file, *id);
                if (!entriesTell) entriesTell = *id == fromEntry;
            }
        }
    }
    return install;
}

bool RunsFromInstallation(const Installation& install) {
    const auto own = install.provenFiles.find(OwnFileName().string());
    const std::optional<FileIdentity> running = IdentityOfFile("/proc/self/exe");
    return own != install.provenFiles.end() && running && own->second == *running;
}

}  // namespace vornel::removal
