// The install step of scripts/install (`unvornel --install`): the programs, the icon, the
// manifest and the two desktop entries, each written to a new temporary file and renamed
// into place, and the record of the folders it made.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <unordered_set>

#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;
using namespace detail;

namespace {

constexpr std::size_t kMaxInstalledFileBytes = std::size_t{1} << 31;

// Makes `folder` and the folders on the way that are missing (mode 0755); each one made is
// added to `made`. True when it is a folder afterwards.
bool MakeFolders(const fs::path& folder, std::vector<fs::path>& made) {
    fs::path prefix;
    for (const fs::path& part : folder) {
        prefix /= part;
        if (prefix == prefix.root_path()) continue;
        if (::mkdir(prefix.c_str(), 0755) == 0)
            made.push_back(prefix);
        else if (errno != EEXIST)
            return false;
    }
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool WriteFileInto(int dir, const std::string& name, std::string_view bytes, unsigned mode) {
    // The temporary file is made new, never through a link or over a file already there:
    // "NAME.tmp", else "NAME.tmp1", "NAME.tmp2", ...
    std::string temp;
    UniqueFd file;
    for (int attempt = 0; attempt < 100 && !file.ok(); ++attempt) {
        temp = name + ".tmp" + (attempt ? std::to_string(attempt) : std::string());
        file = UniqueFd(::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.ok() && errno != EEXIST) return false;
    }
    if (!file.ok()) return false;
    const bool ok = WriteAll(file.get(), bytes) && ::fchmod(file.get(), static_cast<mode_t>(mode)) == 0 && ::fsync(file.get()) == 0 &&
                    ::renameat(dir, temp.c_str(), dir, name.c_str()) == 0;
    if (!ok) ::unlinkat(dir, temp.c_str(), 0);
    return ok;
}

std::string InstallRootRefusal(const fs::path& root) {
    if (HoldsControlCharacter(root.string())) return "a name holding a control character";
    if (std::string why = RootRefusal(root, true); !why.empty()) return why;
    const fs::path real = RealPath(root);
    std::error_code ec;
    if (fs::is_directory(real, ec) && !fs::is_empty(real, ec) && !fs::exists(real / kManifestName, ec))
        return "a folder that is not empty and holds no Vornel installation";
    return {};
}

std::string InstallInto(const fs::path& given, const std::vector<InstallFile>& files) {
    if (std::string why = InstallRootRefusal(given); !why.empty()) return "cannot be an install folder: it is " + why;
    const fs::path root = RealPath(given);
    // An earlier installation here hands on its record; one made before folders were
    // recorded made its root (or took an empty folder, which it would remove as well).
    std::vector<fs::path> made;
    if (const std::optional<std::string> old = ReadFileNoFollow(AT_FDCWD, root / kManifestName, kMaxManifestBytes)) {
        if (const std::optional<Manifest> manifest = ParseManifest(*old)) {
            if (manifest->recordsFolders)
                made = manifest->madeFolders;
            else
                made.push_back(root);
        }
    }
    const fs::path desktop = SpecialFolderPath(kDesktopFolder), menu = SpecialFolderPath(kProgramsMenuFolder);
    for (const fs::path& folder : {desktop, menu})
        if (HoldsControlCharacter(folder.string()))
            return "the folder " + folder.string() + " has a control character in its name";
    if (!MakeFolders(root, made)) return "cannot make the folder " + root.string();
    for (const fs::path& folder : {desktop, menu})
        if (folder.empty() || !MakeFolders(folder, made)) return "cannot make the folder " + folder.string();

    const UniqueFd rootFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!rootFd.ok()) return "cannot open " + root.string();
    std::string manifest = std::string(kManifestHeaderWithFolders) + "\n";
    for (const InstallFile& file : files) {
        const std::optional<std::string> bytes = ReadFileNoFollow(AT_FDCWD, file.source, kMaxInstalledFileBytes);
        if (!bytes) return "cannot read " + file.source.string();
        if (!WriteFileInto(rootFd.get(), file.name, *bytes, file.mode)) return "cannot write " + (root / file.name).string();
        manifest += file.name + "\n";
    }
    std::unordered_set<std::string> listed;
    for (const fs::path& folder : made)
        if (listed.insert(folder.string()).second) manifest += folder.string() + "\n";
    if (!WriteFileInto(rootFd.get(), std::string(kManifestName), manifest, 0644))
        return "cannot write " + (root / kManifestName).string();

    const std::string entry = DesktopEntryText(root);
    for (const fs::path& folder : {desktop, menu}) {
        const UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dir.ok() || !WriteFileInto(dir.get(), std::string(kDesktopEntryName), entry, 0755))
            return "cannot write " + (folder / kDesktopEntryName).string();
    }
    return {};
}

}  // namespace vornel::removal
