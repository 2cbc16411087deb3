// MemoryModule: a shared library mapped from bytes held in memory, never from a file on disk.
//
// The bytes are checked first (ParseHeaders): a 64-bit little-endian ELF shared object
// (ET_DYN) for this machine (x86-64 or AArch64), with header sizes of that format, program
// headers inside the bytes, every loadable segment's file part inside the bytes and one
// dynamic segment. They are then written to an anonymous memory file (memfd_create, sealed
// against change once written) and handed to the system's dynamic loader through
// /proc/self/fd/N (RTLD_NOW | RTLD_LOCAL): the loader places the segments, applies the
// relocations, binds the imports and runs the library's initialisers. The memory file stays
// open while the library is loaded, so that its name stays unique to this image; when the
// loader keeps a library resident after it was closed (as it does for some), its memory
// file stays open for good.
//
// One image per object: a second Load while loaded is refused. Every failure gives false
// (or 0 / null) and leaves the object not loaded. Destroying the object (Destroy) releases
// only the header copies: a loaded image stays mapped until the process ends or Unload is
// called, because the program may hold routines of it. Copy() makes an object that refers to
// the same image; after Unload through either, neither reaches the image any more.
//
// UI thread only (the object is not locked).
#pragma once

#include <elf.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace vornel::skin {

class MemoryModule {
public:
    MemoryModule() = default;
    ~MemoryModule() { Destroy(); }
    MemoryModule(MemoryModule&&) = default;
    MemoryModule& operator=(MemoryModule&&) = default;
    MemoryModule(const MemoryModule&) = delete;
    MemoryModule& operator=(const MemoryModule&) = delete;

    // A new object on the same image (if any) with its own copies of the header records.
    MemoryModule Copy() const;

    // Maps the image. False when one is loaded already, when the bytes are no shared object
    // for this machine, or when the system's loader refuses them.
    bool Load(const Bytes& image);
    // Nothing when no image is loaded; otherwise the library is closed (its finalisers run)
    // and the object is not loaded any more. The header records stay.
    void Unload();
    bool IsLoaded() const;

    // The address of a routine or variable the image itself exports under exactly this name
    // (letter case counts); null when not loaded or when the image exports no such name
    // (names that only its dependencies define are not its exports).
    void* FindExport(std::string_view name) const;
    // The module base plus the header's entry offset; the module base for an entry offset
    // of 0 (the usual case for a shared object); 0 when not loaded.
    std::uintptr_t EntryPoint() const;
    // The address where the image's first loadable segment was placed; 0 when not loaded.
    std::uintptr_t ModuleBase() const;

    // Checks the bytes and fills the header records from them. False when they are not a
    // shared object for this machine (the records may then hold what was read so far).
    bool ParseHeaders(const void* data, std::size_t length);
    // The bytes of address space the loadable segments span, page-aligned; 0 when the header
    // records hold no loadable segment (unusable).
    std::uint64_t ImageSize() const;
    // The smallest multiple of `alignment` that is not below `value`; `value` for an
    // alignment of 0; 0 when the multiple does not fit in 64 bits.
    static std::uint64_t AlignUp(std::uint64_t value, std::uint64_t alignment);
    // Releases the header records; a loaded image stays loaded.
    void Destroy();

    const Elf64_Ehdr& FileHeader() const { return header_; }
    const std::vector<Elf64_Phdr>& ProgramHeaders() const { return segments_; }
    const std::vector<Elf64_Shdr>& SectionHeaders() const { return sections_; }

private:
    // The loaded library, shared by an object and its copies.
    struct Image {
        void* handle = nullptr;     // dlopen handle; null once unloaded
        int fd = -1;                // the memory file
        std::uintptr_t bias = 0;    // the loader's load bias (link map l_addr)
        std::uintptr_t base = 0;    // where the first loadable segment starts
        void* linkMap = nullptr;
        std::string path;           // the name the loader knows the image by
    };

    std::shared_ptr<Image> image_;
    Elf64_Ehdr header_{};
    std::vector<Elf64_Phdr> segments_;
    std::vector<Elf64_Shdr> sections_;
};

}  // namespace vornel::skin
