// The install step of scripts/install (`unvornel --install`): the folders, the manifest naming
// everything about to be written, then the programs, the icon and the desktop entries, each
// written to a new temporary file and renamed into place. A failure takes back what this run
// wrote.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_set>

#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;
using namespace detail;

namespace {

constexpr std::size_t kMaxInstalledFileBytes = std::size_t{1} << 31;

std::string SystemWords() { return std::strerror(errno); }

// Makes `folder` and the folders on the way that are missing (mode 0755); each one made is
// added to `made` with its device and inode. True when it is a folder afterwards.
bool MakeFolders(const fs::path& folder, std::vector<MadeFolder>& made) {
    fs::path prefix;
    for (const fs::path& part : folder) {
        prefix /= part;
        if (prefix == prefix.root_path()) continue;
        if (::mkdir(prefix.c_str(), 0755) == 0) {
            struct stat st {};
            if (::lstat(prefix.c_str(), &st) != 0) return false;
            made.push_back({prefix, IdentityOfStat(st)});
        } else if (errno != EEXIST) {
            return false;
        }
    }
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folders this run made, deepest first, each while it is still the one made and empty.
void RemoveFoldersMade(const std::vector<MadeFolder>& made) {
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        struct stat st {};
        if (::lstat(it->path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && IdentityOfStat(st) == it->identity)
            ::rmdir(it->path.c_str());
    }
}

// The name of this installation's entry in `folder`: "Vornel.desktop" unless it holds a file
// that is not this installation's own entry, then the first free (or own) "Vornel-N.desktop".
// Empty when there is none.
std::string EntryName(const fs::path& folder, const FileIdentity& root, std::vector<std::string>* notes) {
    const UniqueFd dir(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (int n = 1; dir.ok() && n < 100; ++n) {
        const std::string name = n == 1 ? std::string(kDesktopEntryName) : "Vornel-" + std::to_string(n) + ".desktop";
        struct stat st {};
        if (::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return name;
        const std::optional<std::string> text = ReadFileNoFollow(dir.get(), name, kMaxEntryBytes, &st);
        if (text && st.st_uid == ::geteuid() && EntryNamesRoot(*text, root)) return name;
        if (notes) notes->push_back("kept " + (folder / name).string() + ", which is not this installation's entry");
    }
    if (notes) notes->push_back("wrote no entry in " + folder.string() + ": no free name");
    return {};
}

// Takes back what a failed run wrote: its files and entries, then (for a new installation)
// the manifest and the folders it made.
struct Written {
    std::vector<fs::path> files;
    bool fresh = false;
    fs::path manifest;
    std::vector<MadeFolder> made;
    void TakeBack() const {
        const int saved = errno;
        for (const fs::path& file : files) ::unlink(file.c_str());
        if (fresh) {
            if (!manifest.empty()) ::unlink(manifest.c_str());
            RemoveFoldersMade(made);
        }
        errno = saved;
    }
};

}  // namespace

bool WriteFileInto(int dir, const std::string& name, std::string_view bytes, unsigned mode) {
    return ReplaceFileAt(dir, name, mode, [&](int fd) {
        if (!WriteAll(fd, bytes)) return false;
        Step("renaming " + name);
        return true;
    });
}

std::string InstallInto(const fs::path& given, const std::vector<InstallFile>& files, std::vector<std::string>* notes) {
    if (const Refusal why = InstallRootRefusal(given)) return "cannot be an install folder: it is " + why.words;
    const fs::path root = RealPath(given);
    const fs::path desktop = RealPath(SpecialFolderPath(kDesktopFolder)), menu = RealPath(SpecialFolderPath(kProgramsMenuFolder));
    for (const fs::path& folder : {desktop, menu})
        if (HoldsControlCharacter(folder.string()))
            return "the folder " + folder.string() + " has a control character in its name";
    // Every source is read before anything is written.
    std::vector<std::string> contents;
    for (const InstallFile& file : files) {
        errno = 0;
        const std::optional<std::string> bytes = ReadFileNoFollow(AT_FDCWD, file.source, kMaxInstalledFileBytes);
        if (!bytes) return "cannot read " + file.source.string() + ": " + (errno ? SystemWords() : "not a regular file");
        contents.push_back(*bytes);
    }
    // What an interrupted install of ours left in the root: its temporary files, the list
    // among them (when it never got its name, it is the record of what that run made).
    std::vector<std::string> leftovers;
    std::optional<Manifest> unnamed;
    if (const UniqueFd existing(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)); existing.ok()) {
        ForEachEntry(existing.get(), [&](const dirent& entry) {
            struct stat st {};
            if (!IsInstallLeftover(entry.d_name)) return;
            const std::optional<std::string> text = ReadFileNoFollow(existing.get(), entry.d_name, kMaxInstalledFileBytes, &st);
            if (!text || st.st_uid != ::geteuid()) return;
            leftovers.emplace_back(entry.d_name);
            // The list is the one of them that reads as a list.
            if (!unnamed) unnamed = ParseManifest(*text);
        });
    }
    // An earlier installation here hands on its record; one made before folders were
    // recorded made its root (or took an empty folder, which it would remove as well), and
    // one made before their identities were recorded made the folders it names, as they are.
    Manifest record;
    // A removal interrupted here gets back what it held first (the proof puts it back), so
    // the files written now take their names and nothing stays hidden.
    if (::access((root / kJournalName).c_str(), F_OK) == 0) FindInstallation(root);
    const std::optional<std::string> old = ReadFileNoFollow(AT_FDCWD, root / kManifestName, kMaxManifestBytes);
    const std::optional<Manifest> earlier = old ? ParseManifest(*old) : unnamed;
    if (earlier) {
        record = *earlier;
        if (!earlier->recordsFolders) record.madeFolders.push_back({root, std::nullopt});
        for (MadeFolder& folder : record.madeFolders)
            if (!folder.identity) folder.identity = IdentityOf(folder.path);
        std::erase_if(record.madeFolders, [](const MadeFolder& f) { return !f.identity; });
        if (!earlier->recordsEntries) record.entries.clear();
    }
    Written written;
    written.fresh = !earlier;
    if (!MakeFolders(root, written.made)) {
        const std::string why = "cannot make the folder " + root.string() + ": " + SystemWords();
        written.TakeBack();
        return why;
    }
    for (const fs::path& folder : {desktop, menu}) {
        if (folder.empty() || !MakeFolders(folder, written.made)) {
            const std::string why = "cannot make the folder " + folder.string() + ": " + SystemWords();
            written.TakeBack();
            return why;
        }
    }
    const UniqueFd rootFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat rootInfo {};
    if (!rootFd.ok() || ::fstat(rootFd.get(), &rootInfo) != 0) {
        const std::string why = "cannot open " + root.string() + ": " + SystemWords();
        written.TakeBack();
        return why;
    }
    std::vector<std::pair<fs::path, std::string>> entries;  // folder, name
    for (const fs::path& folder : {desktop, menu})
        if (std::string name = EntryName(folder, IdentityOfStat(rootInfo), notes); !name.empty())
            entries.emplace_back(folder, std::move(name));

    // The list first, naming everything about to be written.
    std::string manifest = std::string(kManifestHeaderWithIdentities) + "\n";
    std::unordered_set<std::string> listed;
    const auto line = [&](const std::string& text) {
        if (listed.insert(text).second) manifest += text + "\n";
    };
    for (const InstallFile& file : files) line(file.name);
    for (const fs::path& file : record.files) line(file.string());
    for (const auto& [folder, name] : entries) line("entry\t" + (folder / name).string());
    for (const fs::path& entry : record.entries) line("entry\t" + entry.string());
    std::vector<MadeFolder> made = record.madeFolders;
    made.insert(made.end(), written.made.begin(), written.made.end());
    for (const MadeFolder& folder : made)
        line("folder\t" + std::to_string(folder.identity->device) + "\t" + std::to_string(folder.identity->inode) + "\t" +
             folder.path.string());
    if (!WriteFileInto(rootFd.get(), std::string(kManifestName), manifest, 0644)) {
        const std::string why = "cannot write " + (root / kManifestName).string() + ": " + SystemWords();
        written.TakeBack();
        return why;
    }
    written.manifest = root / kManifestName;
    for (const std::string& name : leftovers) ::unlinkat(rootFd.get(), name.c_str(), 0);

    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!WriteFileInto(rootFd.get(), files[i].name, contents[i], files[i].mode)) {
            const std::string why = "cannot write " + (root / files[i].name).string() + ": " + SystemWords();
            written.TakeBack();
            return why;
        }
        written.files.push_back(root / files[i].name);
    }
    const std::string text = DesktopEntryText(root);
    for (const auto& [folder, name] : entries) {
        const UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dir.ok() || !WriteFileInto(dir.get(), name, text, 0755)) {
            const std::string why = "cannot write " + (folder / name).string() + ": " + SystemWords();
            written.TakeBack();
            return why;
        }
        written.files.push_back(folder / name);
    }
    return {};
}

}  // namespace vornel::removal
