// A temporary data folder for one test: VORNEL_DATA_DIR, XDG_RUNTIME_DIR and TMPDIR point
// into it while the object lives; afterwards it is removed and the three variables get
// their former values back.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/sys/sys.h"

namespace vornel::test {

class TempDataDir {
public:
    TempDataDir() {
        for (Saved& s : saved_) {
            if (const char* value = std::getenv(s.name)) s.value = value;
        }
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string tmpl = (base / "vornel-test-XXXXXX").string();
        char* made = ::mkdtemp(tmpl.data());
        root_ = made ? std::filesystem::path(made) : std::filesystem::path(tmpl);
        std::filesystem::create_directories(root_ / "data", ec);
        std::filesystem::create_directories(root_ / "run", ec);
        ::setenv("VORNEL_DATA_DIR", (root_ / "data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
        ::setenv("TMPDIR", root_.c_str(), 1);
        ResetFoldersForTests();
    }
    ~TempDataDir() {
        std::error_code ec;
        // Give back rights a test may have taken away, so that everything can be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(
                 root_, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(root_, ec);
        for (const Saved& s : saved_) {
            if (s.value)
                ::setenv(s.name, s.value->c_str(), 1);
            else
                ::unsetenv(s.name);
        }
        ResetFoldersForTests();
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path data() const { return root_ / "data"; }

private:
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    Saved saved_[3] = {{"VORNEL_DATA_DIR", {}}, {"XDG_RUNTIME_DIR", {}}, {"TMPDIR", {}}};
    std::filesystem::path root_;
};

}  // namespace vornel::test
