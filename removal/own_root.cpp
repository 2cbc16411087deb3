// The root the removal works on: the running program's folder, or the one a test set.
#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& RootOverride() {
    static std::optional<fs::path> root;
    return root;
}

}  // namespace

fs::path InstallRoot() {
    if (RootOverride()) return *RootOverride();
    return InstallDirectory();
}

void SetInstallRootForTests(std::optional<fs::path> root) { RootOverride() = std::move(root); }

std::optional<Installation> FindOwnInstallation() {
    std::optional<Installation> install = FindInstallation(InstallRoot());
    if (install && !RootOverride() && !RunsFromInstallation(*install)) return std::nullopt;
    return install;
}

fs::path OwnFileName() {
    const fs::path self = RunningProgramPath();
    return self.empty() ? fs::path("unvornel") : self.filename();
}

}  // namespace vornel::removal
