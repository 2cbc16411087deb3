// The proof: an install root is an installation of Vornel only by its sound manifest, and
// what the walk finds then is all the removal may take.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "platform/sys/native_files.h"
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

// A relative path as the list may name a file: no "." or ".." part, no empty part.
bool IsPlainPath(std::string_view line, bool absolute) {
    if (line.empty() || (line.front() == '/') != absolute || line.back() == '/') return false;
    if (line.find("//") != std::string_view::npos) return false;
    if (HoldsControlCharacter(line)) return false;
    for (const fs::path& part : fs::path(line).relative_path())
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

}  // namespace

UniqueFd detail::OpenInside(const Installation& install, const fs::path& relative,
                            const std::unordered_map<std::string, FileIdentity>* expect,
                            std::unordered_map<std::string, FileIdentity>* record) {
    UniqueFd dir(::fcntl(install.rootFd.get(), F_DUPFD_CLOEXEC, 0));
    fs::path prefix;
    for (const fs::path& part : relative) {
        prefix /= part;
        UniqueFd next = OpenFolderAt(dir.get(), part.c_str());
        struct stat st {};
        if (!next.ok() || ::fstat(next.get(), &st) != 0 || MountIdOf(next.get()) != install.mount) return UniqueFd();
        const FileIdentity id = IdentityOfStat(st);
        if (install.refused.Find(id)) return UniqueFd();
        if (expect) {
            const auto it = expect->find(prefix.string());
            if (it == expect->end() || it->second != id) return UniqueFd();
        }
        if (record) {
            const auto [it, fresh] = record->emplace(prefix.string(), id);
            if (!fresh && it->second != id) return UniqueFd();
        }
        dir = std::move(next);
    }
    return dir;
}

std::optional<Manifest> ParseManifest(std::string_view text) {
    Manifest manifest;
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    if (line == kManifestHeaderWithFolders)
        manifest.recordsFolders = true;
    else if (line != kManifestHeader)
        return std::nullopt;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // In a list that records folders, an absolute path is a folder the install made.
        if (manifest.recordsFolders && line.front() == '/') {
            if (!IsPlainPath(line, true)) return std::nullopt;
            manifest.madeFolders.emplace_back(line);
            continue;
        }
        if (!IsPlainPath(line, false)) return std::nullopt;
        manifest.files.emplace_back(line);
    }
    return manifest;
}

std::optional<Installation> FindInstallation(const fs::path& given) {
    if (IsRefusedRoot(given)) return std::nullopt;
    Installation install;
    install.root = Normal(given);
    install.refused = CollectRefusedFolders();
    // The root is opened once; the proof and every later step work from this descriptor.
    install.rootFd = UniqueFd(::open(install.root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!install.rootFd.ok() || ::fstat(install.rootFd.get(), &st) != 0 || st.st_uid != ::geteuid()) return std::nullopt;
    install.rootIdentity = IdentityOfStat(st);
    if (!FolderRefusal(install.rootFd.get(), install.refused).empty()) return std::nullopt;
    const std::optional<std::uint64_t> mount = MountIdOf(install.rootFd.get());
    if (!mount) return std::nullopt;
    install.mount = *mount;

    struct stat manifestInfo {};
    const std::optional<std::string> text =
        ReadFileNoFollow(install.rootFd.get(), kManifestName, kMaxManifestBytes, &manifestInfo);
    if (!text || manifestInfo.st_uid != ::geteuid()) return std::nullopt;
    install.manifest = IdentityOfStat(manifestInfo);
    std::optional<Manifest> manifest = ParseManifest(*text);
    if (!manifest) return std::nullopt;
    install.files = std::move(manifest->files);
    install.madeFolders = std::move(manifest->madeFolders);
    install.recordsFolders = manifest->recordsFolders;
    // The walk: every listed regular file there now, and the folders on its way.
    for (const fs::path& file : install.files) {
        const UniqueFd parent = OpenInside(install, file.parent_path(), nullptr, &install.provenFolders);
        if (!parent.ok()) continue;
        if (const std::optional<FileIdentity> id = RegularFileAt(parent.get(), file.filename().c_str()))
            install.provenFiles.emplace(file.string(), *id);
    }
    if (!install.provenFiles.contains(std::string(kMainProgramName))) return std::nullopt;
    return install;
}

bool RunsFromInstallation(const Installation& install) {
    const auto own = install.provenFiles.find(OwnFileName().string());
    const std::optional<FileIdentity> running = IdentityOf("/proc/self/exe");
    return own != install.provenFiles.end() && running && own->second == *running;
}

}  // namespace vornel::removal
