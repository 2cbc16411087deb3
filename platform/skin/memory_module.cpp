// MemoryModule on the system's dynamic loader, fed from an anonymous memory file.
#include "platform/skin/memory_module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <string>

#include "platform/sys/native_files.h"

namespace vornel::skin {

namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kHostMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kHostMachine = EM_AARCH64;
#else
constexpr Elf64_Half kHostMachine = EM_NONE;  // no image is accepted
#endif

constexpr std::size_t kMaxProgramHeaders = 256;
constexpr std::size_t kMaxSectionHeaders = 65280;  // below SHN_LORESERVE

// a + b <= limit without overflow.
bool FitsIn(std::uint64_t a, std::uint64_t b, std::uint64_t limit) {
    return a <= limit && b <= limit - a;
}

std::uint64_t PageSize() {
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::uint64_t>(size) : 4096;
}

}  // namespace

MemoryModule MemoryModule::Copy() const {
    MemoryModule copy;
    copy.image_ = image_;
    copy.header_ = header_;
    copy.segments_ = segments_;
    copy.sections_ = sections_;
    return copy;
}

bool MemoryModule::IsLoaded() const { return image_ && image_->handle; }

std::uint64_t MemoryModule::AlignUp(std::uint64_t value, std::uint64_t alignment) {
    if (alignment == 0) return value;
    const std::uint64_t rest = value % alignment;
    if (rest == 0) return value;
    const std::uint64_t step = alignment - rest;
    if (value > std::numeric_limits<std::uint64_t>::max() - step) return 0;
    return value + step;
}

bool MemoryModule::ParseHeaders(const void* data, std::size_t length) {
    if (!data || length < sizeof(Elf64_Ehdr)) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::memcpy(&header_, bytes, sizeof header_);
    const Elf64_Ehdr& h = header_;
    if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0) return false;
    if (h.e_ident[EI_CLASS] != ELFCLASS64) return false;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (h.e_ident[EI_DATA] != ELFDATA2LSB) return false;
#else
    if (h.e_ident[EI_DATA] != ELFDATA2MSB) return false;
#endif
    if (h.e_ident[EI_VERSION] != EV_CURRENT || h.e_version != EV_CURRENT) return false;
    if (h.e_type != ET_DYN) return false;
    if (kHostMachine == EM_NONE || h.e_machine != kHostMachine) return false;
    if (h.e_ehsize != sizeof(Elf64_Ehdr) || h.e_phentsize != sizeof(Elf64_Phdr)) return false;
    if (h.e_phnum == 0 || h.e_phnum > kMaxProgramHeaders) return false;
    if (!FitsIn(h.e_phoff, std::uint64_t{h.e_phnum} * sizeof(Elf64_Phdr), length)) return false;
    if (h.e_shnum > 0) {
        if (h.e_shentsize != sizeof(Elf64_Shdr) || h.e_shnum > kMaxSectionHeaders) return false;
        if (!FitsIn(h.e_shoff, std::uint64_t{h.e_shnum} * sizeof(Elf64_Shdr), length)) return false;
        if (h.e_shstrndx != SHN_UNDEF && h.e_shstrndx >= h.e_shnum) return false;
    }

    segments_.assign(h.e_phnum, Elf64_Phdr{});
    std::memcpy(segments_.data(), bytes + h.e_phoff, segments_.size() * sizeof(Elf64_Phdr));
    int loads = 0, dynamics = 0;
    for (const Elf64_Phdr& p : segments_) {
        if (p.p_type == PT_LOAD) {
            ++loads;
            if (!FitsIn(p.p_offset, p.p_filesz, length) || p.p_filesz > p.p_memsz) return false;
            if (!FitsIn(p.p_vaddr, p.p_memsz, std::numeric_limits<std::uint64_t>::max())) return false;
        } else if (p.p_type == PT_DYNAMIC) {
            ++dynamics;
            if (!FitsIn(p.p_offset, p.p_filesz, length)) return false;
        }
    }
    if (loads == 0 || dynamics != 1) return false;
    // The loader reads the dynamic segment where a readable loadable segment maps it.
    bool dynamicMapped = false;
    for (const Elf64_Phdr& d : segments_) {
        if (d.p_type != PT_DYNAMIC) continue;
        for (const Elf64_Phdr& p : segments_) {
            if (p.p_type == PT_LOAD && (p.p_flags & PF_R) && d.p_vaddr >= p.p_vaddr &&
                d.p_vaddr - p.p_vaddr <= p.p_filesz && d.p_memsz <= p.p_filesz - (d.p_vaddr - p.p_vaddr)) {
                dynamicMapped = true;
            }
        }
    }
    if (!dynamicMapped) return false;

    sections_.assign(h.e_shnum, Elf64_Shdr{});
    if (!sections_.empty()) {
        std::memcpy(sections_.data(), bytes + h.e_shoff, sections_.size() * sizeof(Elf64_Shdr));
        for (const Elf64_Shdr& s : sections_) {
            if (s.sh_type != SHT_NOBITS && s.sh_type != SHT_NULL && !FitsIn(s.sh_offset, s.sh_size, length))
                return false;
        }
    }
    return true;
}

std::uint64_t MemoryModule::ImageSize() const {
    const std::uint64_t page = PageSize();
    bool any = false;
    std::uint64_t low = std::numeric_limits<std::uint64_t>::max(), high = 0;
    for (const Elf64_Phdr& p : segments_) {
        if (p.p_type != PT_LOAD) continue;
        any = true;
        const std::uint64_t start = p.p_vaddr - p.p_vaddr % page;
        const std::uint64_t end = AlignUp(p.p_vaddr + std::max(p.p_memsz, p.p_filesz), page);
        if (end == 0) return 0;
        low = std::min(low, start);
        high = std::max(high, end);
    }
    return any && high > low ? high - low : 0;
}

bool MemoryModule::Load(const Bytes& image) {
    try {
        if (IsLoaded()) return false;
        if (!ParseHeaders(image.data(), image.size())) return false;
        if (ImageSize() == 0) return false;

        const int fd = ::memfd_create("vornel-skin", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (fd < 0) return false;
        auto fail = [fd] {
            ::close(fd);
            return false;
        };
        if (!WriteAll(fd, image)) return fail();
        // Nobody changes the image behind the loader's back once it is written.
        ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);

        const std::string path = "/proc/self/fd/" + std::to_string(fd);
        // The loader knows libraries by name: a library already known under this name would
        // be handed back instead of ours.
        if (void* known = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
            ::dlclose(known);
            return fail();
        }
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            ::dlerror();
            return fail();
        }
        link_map* map = nullptr;
        if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) {
            ::dlclose(handle);
            return fail();
        }
        auto loaded = std::make_shared<Image>();
        loaded->handle = handle;
        loaded->fd = fd;
        loaded->bias = static_cast<std::uintptr_t>(map->l_addr);
        loaded->linkMap = map;
        loaded->path = path;
        std::uint64_t low = std::numeric_limits<std::uint64_t>::max();
        for (const Elf64_Phdr& p : segments_) {
            if (p.p_type == PT_LOAD) low = std::min<std::uint64_t>(low, p.p_vaddr - p.p_vaddr % PageSize());
        }
        loaded->base = loaded->bias + static_cast<std::uintptr_t>(low);
        image_ = std::move(loaded);
        return true;
    } catch (...) {
        return false;
    }
}

void MemoryModule::Unload() {
    if (!IsLoaded()) return;
    ::dlclose(image_->handle);
    image_->handle = nullptr;
    image_->linkMap = nullptr;
    // A library the loader keeps resident keeps its name: its memory file's number must not
    // be handed to another image.
    if (void* resident = ::dlopen(image_->path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
        ::dlclose(resident);
    } else if (image_->fd >= 0) {
        ::close(image_->fd);
    }
    image_->fd = -1;
    image_.reset();
}

void* MemoryModule::FindExport(std::string_view name) const {
    try {
        if (!IsLoaded() || name.empty() || name.find('\0') != std::string_view::npos) return nullptr;
        const std::string wanted(name);
        ::dlerror();
        void* address = ::dlsym(image_->handle, wanted.c_str());
        if (!address) return nullptr;
        // dlsym also searches the libraries the image depends on; only the image's own
        // definitions count.
        Dl_info info{};
        void* owner = nullptr;
        if (::dladdr1(address, &info, &owner, RTLD_DL_LINKMAP) == 0 || owner != image_->linkMap) return nullptr;
        return address;
    } catch (...) {
        return nullptr;
    }
}

std::uintptr_t MemoryModule::EntryPoint() const {
    if (!IsLoaded()) return 0;
    if (header_.e_entry == 0) return image_->base;
    return image_->bias + static_cast<std::uintptr_t>(header_.e_entry);
}

std::uintptr_t MemoryModule::ModuleBase() const { return IsLoaded() ? image_->base : 0; }

void MemoryModule::Destroy() {
    header_ = Elf64_Ehdr{};
    segments_.clear();
    segments_.shrink_to_fit();
    sections_.clear();
    sections_.shrink_to_fit();
}

}  // namespace vornel::skin
