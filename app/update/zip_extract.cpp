// ZIP extraction with minizip, reading the archive from memory.
#include "app/update/zip_extract.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string_view>

#include "platform/sys/native_files.h"
#include "platform/text/control.h"

namespace vornel::update {

namespace {

// --- minizip reading from a byte buffer ---------------------------------------------------

struct MemoryStream {
    const Bytes* bytes = nullptr;
    ZPOS64_T pos = 0;
};

voidpf ZCALLBACK MemOpen(voidpf opaque, const void*, int mode) {
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
    return opaque;  // the stream itself
}

uLong ZCALLBACK MemRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* s = static_cast<MemoryStream*>(stream);
    const ZPOS64_T left = s->pos < s->bytes->size() ? s->bytes->size() - s->pos : 0;
    const uLong n = static_cast<uLong>(std::min<ZPOS64_T>(left, size));
    if (n) std::memcpy(buf, s->bytes->data() + s->pos, n);
    s->pos += n;
    return n;
}

uLong ZCALLBACK MemWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK MemTell(voidpf, voidpf stream) { return static_cast<MemoryStream*>(stream)->pos; }

long ZCALLBACK MemSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* s = static_cast<MemoryStream*>(stream);
    ZPOS64_T base = 0;
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
        case ZLIB_FILEFUNC_SEEK_CUR: base = s->pos; break;
        case ZLIB_FILEFUNC_SEEK_END: base = s->bytes->size(); break;
        default: return -1;
    }
    if (offset > s->bytes->size() || base > s->bytes->size() - offset) return -1;
    s->pos = base + offset;
    return 0;
}

int ZCALLBACK MemClose(voidpf, voidpf) { return 0; }
int ZCALLBACK MemError(voidpf, voidpf) { return 0; }

struct ZipCloser {
    void operator()(void* z) const { unzClose(static_cast<unzFile>(z)); }
};

// --- Names ---------------------------------------------------------------------------------

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3, cp = c & 0x07;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

struct Entry {
    std::string path;  // relative, "/"-separated
    bool folder = false;
    std::uint64_t size = 0;
    ZPOS64_T offset = 0;  // in the central directory, for unzSetOffset64
};

// Opens `dir`/`name` as a folder (creating it when missing), never through a link.
int OpenFolderAt(int dir, const std::string& name) {
    if (::mkdirat(dir, name.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    return ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Opens the folder that holds `path`'s last segment, creating the folders on the way; the
// descriptor of `root` is not consumed.
int OpenParent(int root, const std::string& path, std::string& leaf) {
    int dir = ::dup(root);
    std::size_t pos = 0;
    for (;;) {
        const std::size_t slash = path.find('/', pos);
        if (slash == std::string::npos || slash + 1 == path.size()) {
            leaf = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
            return dir;
        }
        const int next = dir < 0 ? -1 : OpenFolderAt(dir, path.substr(pos, slash - pos));
        if (dir >= 0) ::close(dir);
        if (next < 0) return -1;
        dir = next;
        pos = slash + 1;
    }
}

constexpr unsigned kUnixHost = 3;

}  // namespace

std::optional<std::string> SafeEntryPath(std::string_view name, bool utf8Flag) {
    try {
        if (name.empty() || name.size() > 4096) return std::nullopt;
        // With the UTF-8 flag the name must be UTF-8. Without it, a name that is valid UTF-8
        // is taken as such (archivers on Linux); otherwise it is in the Windows code page of
        // this program's users, GBK.
        std::string utf8;
        if (ValidUtf8(name)) {
            utf8 = std::string(name);
        } else if (!utf8Flag && IsValidGbk(name)) {
            utf8 = GbkToUtf8(Text(std::string(name)));
        } else {
            return std::nullopt;
        }
        if (utf8.empty()) return std::nullopt;
        for (unsigned char c : utf8) {
            if (IsControlCharacter(c) || c == '\\' || c == ':') return std::nullopt;
        }
        if (utf8.front() == '/') return std::nullopt;
        const bool folder = utf8.back() == '/';
        const std::string_view body(utf8.data(), utf8.size() - (folder ? 1 : 0));
        std::size_t pos = 0;
        for (;;) {
            const std::size_t slash = body.find('/', pos);
            const std::string_view segment =
                body.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
            if (segment.empty() || segment == "." || segment == ".." || segment.size() > 255) return std::nullopt;
            if (slash == std::string_view::npos) break;
            pos = slash + 1;
        }
        return utf8;
    } catch (...) {
        return std::nullopt;
    }
}

int ExtractZip(const Bytes& archive, const std::filesystem::path& target, const std::function<void(int)>& progress,
               std::vector<std::string>* written, const ZipLimits& limits) {
    try {
        if (archive.empty()) return -1;
        MemoryStream stream{&archive, 0};
        zlib_filefunc64_def io{};
        io.zopen64_file = &MemOpen;
        io.zread_file = &MemRead;
        io.zwrite_file = &MemWrite;
        io.ztell64_file = &MemTell;
        io.zseek64_file = &MemSeek;
        io.zclose_file = &MemClose;
        io.zerror_file = &MemError;
        io.opaque = &stream;
        std::unique_ptr<void, ZipCloser> zip(unzOpen2_64("package", &io));
        if (!zip) return -1;
        unzFile z = zip.get();

        // First pass: every entry checked, nothing written.
        std::vector<Entry> entries;
        std::set<std::string> names;
        std::uint64_t total = 0;
        for (int rc = unzGoToFirstFile(z); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(z)) {
            if (rc != UNZ_OK) return -1;
            if (entries.size() >= limits.maxEntries) return -1;
            unz_file_info64 info{};
            char name[4097];
            if (unzGetCurrentFileInfo64(z, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) return -1;
            if (info.size_filename == 0 || info.size_filename >= sizeof name) return -1;
            const std::string_view raw(name, info.size_filename);
            if (raw.find('\0') != std::string_view::npos) return -1;
            const std::optional<std::string> path = SafeEntryPath(raw, (info.flag & (1u << 11)) != 0);
            if (!path) return -1;
            if (info.flag & 1u) return -1;  // encrypted
            if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) return -1;
            Entry e;
            e.folder = path->back() == '/';
            e.path = e.folder ? path->substr(0, path->size() - 1) : *path;
            if ((info.version >> 8) == kUnixHost) {
                const unsigned type = (info.external_fa >> 16) & S_IFMT;
                if (type != 0 && type != S_IFREG && type != S_IFDIR) return -1;  // links and devices
                if (type == S_IFDIR && !e.folder) return -1;
                if (type == S_IFREG && e.folder) return -1;
            }
            if (e.folder && info.uncompressed_size != 0) return -1;
            if (info.uncompressed_size > limits.maxEntryBytes) return -1;
            total += info.uncompressed_size;
            if (total > limits.maxTotalBytes) return -1;
            e.size = info.uncompressed_size;
            e.offset = unzGetOffset64(z);
            if (!names.insert(e.path).second) return -1;
            entries.push_back(std::move(e));
        }
        // A file may not stand where another entry needs a folder.
        std::set<std::string> files;
        for (const Entry& e : entries) {
            if (!e.folder) files.insert(e.path);
        }
        for (const Entry& e : entries) {
            for (std::size_t slash = e.path.find('/'); slash != std::string::npos; slash = e.path.find('/', slash + 1)) {
                if (files.count(e.path.substr(0, slash))) return -1;
            }
        }

        const int root = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (root < 0) return -1;
        struct RootCloser {
            int fd;
            ~RootCloser() { ::close(fd); }
        } rootCloser{root};

        // Second pass: write.
        std::uint64_t done = 0;
        std::size_t doneEntries = 0;
        int lastPercent = -1;
        std::vector<char> buffer(64 * 1024);
        for (const Entry& e : entries) {
            if (e.folder) {
                std::string leaf;
                const int parent = OpenParent(root, e.path + "/", leaf);
                if (parent < 0) return -1;
                const int dir = OpenFolderAt(parent, leaf);
                ::close(parent);
                if (dir < 0) return -1;
                ::close(dir);
            } else {
                if (unzSetOffset64(z, e.offset) != UNZ_OK || unzOpenCurrentFile(z) != UNZ_OK) return -1;
                std::string leaf;
                const int parent = OpenParent(root, e.path, leaf);
                if (parent < 0) {
                    unzCloseCurrentFile(z);
                    return -1;
                }
                const int fd = ::openat(parent, leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                ::close(parent);
                if (fd < 0) {
                    unzCloseCurrentFile(z);
                    return -1;
                }
                if (written) written->push_back(e.path);
                std::uint64_t got = 0;
                bool ok = true;
                for (;;) {
                    const int n = unzReadCurrentFile(z, buffer.data(), static_cast<unsigned>(buffer.size()));
                    if (n < 0) {
                        ok = false;
                        break;
                    }
                    if (n == 0) break;
                    got += static_cast<std::uint64_t>(n);
                    if (got > e.size || !WriteAll(fd, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) {
                        ok = false;
                        break;
                    }
                }
                ok = ::close(fd) == 0 && ok;
                // A wrong CRC shows when the entry is closed.
                ok = unzCloseCurrentFile(z) == UNZ_OK && ok;
                if (!ok || got != e.size) return -1;
                done += e.size;
            }
            ++doneEntries;
            if (progress) {
                const int percent = total > 0 ? static_cast<int>(done * 100 / total)
                                              : static_cast<int>(doneEntries * 100 / entries.size());
                if (percent != lastPercent && (percent < 100 || doneEntries == entries.size())) {
                    lastPercent = percent;
                    progress(percent);
                }
            }
        }
        if (entries.empty()) return -1;
        if (progress && lastPercent != 100) progress(100);
        return 1;
    } catch (...) {
        return -1;
    }
}

}  // namespace vornel::update
