// A file descriptor owned by one object and closed when it goes, for the routines that walk
// folders with openat/unlinkat rather than by path (so that no link is followed between two
// steps).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace vornel {

class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& o) noexcept {
        std::swap(fd_, o.fd_);
        return *this;
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_;
};

// The folder `name` inside the folder `dir`, opened without following a link; invalid when it
// is missing, no folder, or a link.
inline UniqueFd OpenFolderAt(int dir, const char* name) {
    return UniqueFd(::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

}  // namespace vornel
