// MemoryModule: the skin library mapped from bytes, and the bytes it refuses.
#include "platform/skin/memory_module.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/skin/skin.h"
#include "platform/ui/resources.h"

namespace vornel::skin {
namespace {

Bytes LibraryBytes() {
    const Bytes* b = ui::FindResource(kSkinLibraryResource);
    return b ? *b : Bytes();
}

Elf64_Ehdr HeaderOf(const Bytes& b) {
    Elf64_Ehdr h{};
    std::memcpy(&h, b.data(), sizeof h);
    return h;
}

void PutHeader(Bytes& b, const Elf64_Ehdr& h) { std::memcpy(b.data(), &h, sizeof h); }

TEST(MemoryModule, TheEmbeddedLibraryIsAnElfSharedObject) {
    const Bytes lib = LibraryBytes();
    ASSERT_GT(lib.size(), sizeof(Elf64_Ehdr));
    EXPECT_EQ(lib.substr(0, 4), Bytes("\x7f" "ELF"));
}

TEST(MemoryModule, LoadsTheSkinLibraryFromBytesAndFindsItsExport) {
    MemoryModule m;
    ASSERT_TRUE(m.Load(LibraryBytes()));
    EXPECT_TRUE(m.IsLoaded());
    void* attach = m.FindExport("SkinH_AttachRes");
    ASSERT_NE(attach, nullptr);
    EXPECT_NE(m.FindExport("vornel_skin_connect"), nullptr);
    // The export lies inside the mapped image.
    const auto a = reinterpret_cast<std::uintptr_t>(attach);
    EXPECT_GE(a, m.ModuleBase());
    EXPECT_LT(a, m.ModuleBase() + m.ImageSize());
    m.Unload();
}

TEST(MemoryModule, ExportNamesAreCaseSensitiveAndOnlyTheImagesOwn) {
    MemoryModule m;
    ASSERT_TRUE(m.Load(LibraryBytes()));
    for (const char* name : {"skinh_attachres", "SKINH_ATTACHRES", "SkinH_Attachres", "SkinH_AttachRes ",
                             "SkinH_AttachRe", "", "Attach"}) {
        EXPECT_EQ(m.FindExport(name), nullptr) << name;
    }
    // Defined by a library the image depends on, not by the image.
    EXPECT_EQ(m.FindExport("malloc"), nullptr);
    EXPECT_EQ(m.FindExport(std::string_view("SkinH_AttachRes\0x", 17)), nullptr);
    m.Unload();
}

TEST(MemoryModule, ASecondLoadIsRefusedAndChangesNothing) {
    MemoryModule m;
    ASSERT_TRUE(m.Load(LibraryBytes()));
    const std::uintptr_t base = m.ModuleBase();
    void* attach = m.FindExport("SkinH_AttachRes");
    EXPECT_FALSE(m.Load(LibraryBytes()));
    EXPECT_EQ(m.ModuleBase(), base);
    EXPECT_EQ(m.FindExport("SkinH_AttachRes"), attach);
    m.Unload();
}

TEST(MemoryModule, TwoObjectsMapTwoSeparateImages) {
    MemoryModule a, b;
    ASSERT_TRUE(a.Load(LibraryBytes()));
    ASSERT_TRUE(b.Load(LibraryBytes()));
    EXPECT_NE(a.ModuleBase(), b.ModuleBase());
    EXPECT_NE(a.FindExport("SkinH_AttachRes"), b.FindExport("SkinH_AttachRes"));
    a.Unload();
    EXPECT_NE(b.FindExport("SkinH_AttachRes"), nullptr);
    b.Unload();
}

TEST(MemoryModule, EntryPointOfAnImageWithoutEntryOffsetIsTheModuleBase) {
    MemoryModule m;
    EXPECT_EQ(m.EntryPoint(), 0u);
    EXPECT_EQ(m.ModuleBase(), 0u);
    ASSERT_TRUE(m.Load(LibraryBytes()));
    ASSERT_EQ(m.FileHeader().e_entry, 0u);
    EXPECT_NE(m.ModuleBase(), 0u);
    EXPECT_EQ(m.EntryPoint(), m.ModuleBase());
    m.Unload();
}

TEST(MemoryModule, UnloadOfNothingOrTwiceDoesNothingAndAllowsANewLoad) {
    MemoryModule m;
    m.Unload();
    EXPECT_FALSE(m.IsLoaded());
    ASSERT_TRUE(m.Load(LibraryBytes()));
    m.Unload();
    m.Unload();
    EXPECT_FALSE(m.IsLoaded());
    EXPECT_EQ(m.ModuleBase(), 0u);
    EXPECT_EQ(m.EntryPoint(), 0u);
    EXPECT_EQ(m.FindExport("SkinH_AttachRes"), nullptr);
    // The header records stay after Unload.
    EXPECT_EQ(m.FileHeader().e_type, ET_DYN);
    ASSERT_TRUE(m.Load(LibraryBytes()));
    EXPECT_NE(m.FindExport("SkinH_AttachRes"), nullptr);
    m.Unload();
}

TEST(MemoryModule, ACopySharesTheImageUntilEitherUnloadsIt) {
    MemoryModule m;
    ASSERT_TRUE(m.Load(LibraryBytes()));
    MemoryModule copy = m.Copy();
    EXPECT_TRUE(copy.IsLoaded());
    EXPECT_EQ(copy.ModuleBase(), m.ModuleBase());
    EXPECT_EQ(copy.FindExport("SkinH_AttachRes"), m.FindExport("SkinH_AttachRes"));
    EXPECT_EQ(copy.ProgramHeaders().size(), m.ProgramHeaders().size());
    EXPECT_FALSE(copy.Load(LibraryBytes()));  // it holds an image already

    m.Unload();
    EXPECT_FALSE(copy.IsLoaded());
    EXPECT_EQ(copy.ModuleBase(), 0u);
    EXPECT_EQ(copy.EntryPoint(), 0u);
    EXPECT_EQ(copy.FindExport("SkinH_AttachRes"), nullptr);
    copy.Unload();  // nothing left to unload
    EXPECT_EQ(copy.FileHeader().e_type, ET_DYN);
}

TEST(MemoryModule, DestroyReleasesTheHeaderRecordsOnly) {
    MemoryModule m;
    ASSERT_TRUE(m.Load(LibraryBytes()));
    m.Destroy();
    EXPECT_TRUE(m.ProgramHeaders().empty());
    EXPECT_EQ(m.FileHeader().e_type, 0);
    EXPECT_TRUE(m.IsLoaded());
    EXPECT_NE(m.FindExport("SkinH_AttachRes"), nullptr);
    m.Unload();
}

#if defined(__x86_64__)
constexpr Elf64_Half kOtherMachine = EM_AARCH64;
#else
constexpr Elf64_Half kOtherMachine = EM_X86_64;
#endif

struct BadImage {
    const char* what;
    Bytes (*make)(Bytes lib);
};

const BadImage kBadImages[] = {
    {"empty", [](Bytes) { return Bytes(); }},
    {"not ELF", [](Bytes) { return Bytes("This is no library at all, only some text that is long enough to be "
                                         "mistaken for one by a careless loader."); }},
    {"63 bytes", [](Bytes lib) { return lib.substr(0, 63); }},
    {"magic broken", [](Bytes lib) { lib[1] = 'X'; return lib; }},
    {"32-bit class", [](Bytes lib) { lib[EI_CLASS] = ELFCLASS32; return lib; }},
    {"big-endian", [](Bytes lib) { lib[EI_DATA] = ELFDATA2MSB; return lib; }},
    {"wrong machine", [](Bytes lib) {
         Elf64_Ehdr h = HeaderOf(lib);
         h.e_machine = kOtherMachine;
         PutHeader(lib, h);
         return lib;
     }},
    {"executable, not a shared object", [](Bytes lib) {
         Elf64_Ehdr h = HeaderOf(lib);
         h.e_type = ET_EXEC;
         PutHeader(lib, h);
         return lib;
     }},
    {"relocatable object", [](Bytes lib) {
         Elf64_Ehdr h = HeaderOf(lib);
         h.e_type = ET_REL;
         PutHeader(lib, h);
         return lib;
     }},
    {"odd program header size", [](Bytes lib) {
         Elf64_Ehdr h = HeaderOf(lib);
         h.e_phentsize = 40;
         PutHeader(lib, h);
         return lib;
     }},
    {"odd header size", [](Bytes lib) {
         Elf64_Ehdr h = HeaderOf(lib);
         h.e_ehsize = 52;
         PutHeader(lib, h);
         return lib;
     }},
    {"program headers beyond the end", [](Bytes lib) {
         Elf64_Ehdr h = HeaderOf(lib);
         h.e_phoff = lib.size() - 8;
         PutHeader(lib, h);
         return lib;
     }},
    {"no program headers", [](Bytes lib) {
         Elf64_Ehdr h = HeaderOf(lib);
         h.e_phnum = 0;
         PutHeader(lib, h);
         return lib;
     }},
    {"truncated to half", [](Bytes lib) { return lib.substr(0, lib.size() / 2); }},
    {"truncated by one byte", [](Bytes lib) { return lib.substr(0, lib.size() - 1); }},
};

class BadImageTest : public ::testing::TestWithParam<BadImage> {};

TEST_P(BadImageTest, IsRefusedAndLeavesTheModuleNotLoaded) {
    MemoryModule m;
    const Bytes bytes = GetParam().make(LibraryBytes());
    EXPECT_FALSE(m.Load(bytes));
    EXPECT_FALSE(m.IsLoaded());
    EXPECT_EQ(m.ModuleBase(), 0u);
    EXPECT_EQ(m.FindExport("SkinH_AttachRes"), nullptr);
    // The object stays usable: the sound library loads afterwards.
    EXPECT_TRUE(m.Load(LibraryBytes()));
    m.Unload();
}

INSTANTIATE_TEST_SUITE_P(Images, BadImageTest, ::testing::ValuesIn(kBadImages),
                         [](const ::testing::TestParamInfo<BadImage>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// A hand-made ELF header with the given program headers, followed by `tail` bytes.
Bytes MakeElf(const std::vector<Elf64_Phdr>& segments, std::size_t tail) {
    Elf64_Ehdr h{};
    std::memcpy(h.e_ident, ELFMAG, SELFMAG);
    h.e_ident[EI_CLASS] = ELFCLASS64;
    h.e_ident[EI_DATA] = ELFDATA2LSB;
    h.e_ident[EI_VERSION] = EV_CURRENT;
    h.e_type = ET_DYN;
#if defined(__x86_64__)
    h.e_machine = EM_X86_64;
#else
    h.e_machine = EM_AARCH64;
#endif
    h.e_version = EV_CURRENT;
    h.e_phoff = sizeof h;
    h.e_ehsize = sizeof h;
    h.e_phentsize = sizeof(Elf64_Phdr);
    h.e_phnum = static_cast<Elf64_Half>(segments.size());
    Bytes b(sizeof h + segments.size() * sizeof(Elf64_Phdr) + tail, '\0');
    std::memcpy(b.data(), &h, sizeof h);
    if (!segments.empty()) std::memcpy(b.data() + sizeof h, segments.data(), segments.size() * sizeof(Elf64_Phdr));
    return b;
}

Elf64_Phdr Segment(Elf64_Word type, Elf64_Off offset, Elf64_Xword fileSize, Elf64_Addr vaddr, Elf64_Xword memSize) {
    Elf64_Phdr p{};
    p.p_type = type;
    p.p_offset = offset;
    p.p_filesz = fileSize;
    p.p_vaddr = vaddr;
    p.p_memsz = memSize;
    p.p_align = 0x1000;
    p.p_flags = PF_R;
    return p;
}

TEST(MemoryModuleHeaders, ImageSizeCoversTheLargestVirtualSizeAlignedToPages) {
    if (::sysconf(_SC_PAGESIZE) != 4096) GTEST_SKIP() << "the expected sizes assume 4 KiB pages";
    MemoryModule m;
    // Headers of 0x400 bytes, one segment of raw data 0x200 and a virtual size of 0x12345
    // at 0x3000, and the dynamic segment.
    const Bytes elf = MakeElf({Segment(PT_LOAD, 0, 0x400, 0, 0x400), Segment(PT_LOAD, 0x400, 0x200, 0x3000, 0x12345),
                               Segment(PT_DYNAMIC, 0x400, 0x10, 0x3000, 0x10)},
                              0x600);
    ASSERT_TRUE(m.ParseHeaders(elf.data(), elf.size()));
    EXPECT_EQ(m.ImageSize(), 0x16000u);  // 0x3000 + 0x12345 = 0x15345, up to 0x16000
    // A segment without file bytes but several pages of memory still counts.
    const Bytes bss = MakeElf({Segment(PT_LOAD, 0, 0x200, 0, 0x200), Segment(PT_LOAD, 0, 0, 0x1000, 0x3000),
                               Segment(PT_DYNAMIC, 0x100, 0x10, 0x100, 0x10)},
                              0x200);
    ASSERT_TRUE(m.ParseHeaders(bss.data(), bss.size()));
    EXPECT_EQ(m.ImageSize(), 0x4000u);
}

TEST(MemoryModuleHeaders, SegmentsMustLieInsideTheBytes) {
    MemoryModule m;
    const std::size_t tail = 0x200;
    const std::size_t total = sizeof(Elf64_Ehdr) + 2 * sizeof(Elf64_Phdr) + tail;
    const Elf64_Phdr dynamic = Segment(PT_DYNAMIC, 0x80, 0x10, 0x80, 0x10);
    Bytes fits = MakeElf({Segment(PT_LOAD, 0, total, 0, total), dynamic}, tail);
    EXPECT_TRUE(m.ParseHeaders(fits.data(), fits.size()));
    Bytes past = MakeElf({Segment(PT_LOAD, 0, total + 1, 0, total + 1), dynamic}, tail);
    EXPECT_FALSE(m.ParseHeaders(past.data(), past.size()));
    Bytes overflow = MakeElf({Segment(PT_LOAD, std::numeric_limits<Elf64_Off>::max() - 4, 0x10, 0, 0x10), dynamic}, tail);
    EXPECT_FALSE(m.ParseHeaders(overflow.data(), overflow.size()));
    Bytes moreFileThanMemory = MakeElf({Segment(PT_LOAD, 0, 0x100, 0, 0x80), dynamic}, tail);
    EXPECT_FALSE(m.ParseHeaders(moreFileThanMemory.data(), moreFileThanMemory.size()));
    Bytes noDynamic = MakeElf({Segment(PT_LOAD, 0, 0x100, 0, 0x100), Segment(PT_NOTE, 0, 0x10, 0, 0x10)}, tail);
    EXPECT_FALSE(m.ParseHeaders(noDynamic.data(), noDynamic.size()));
    Bytes noLoad = MakeElf({Segment(PT_NOTE, 0, 0x10, 0, 0x10), dynamic}, tail);
    EXPECT_FALSE(m.ParseHeaders(noLoad.data(), noLoad.size()));
}

TEST(MemoryModuleHeaders, APositionIndependentExecutablePassesTheChecksButDoesNotLoad) {
    // The test program itself: a shared-object-shaped executable, which the loader refuses.
    FILE* f = std::fopen("/proc/self/exe", "rb");
    ASSERT_NE(f, nullptr);
    Bytes exe;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) exe.append(buf, n);
    std::fclose(f);
    MemoryModule m;
    if (!m.ParseHeaders(exe.data(), exe.size())) GTEST_SKIP() << "the test program is not position-independent";
    EXPECT_FALSE(m.Load(exe));
    EXPECT_FALSE(m.IsLoaded());
    EXPECT_EQ(m.FindExport("main"), nullptr);
}

TEST(MemoryModuleHeaders, TheDynamicSegmentMustBeMappedReadable) {
    MemoryModule m;
    Elf64_Phdr load = Segment(PT_LOAD, 0, 0x200, 0, 0x200);
    const Elf64_Phdr dynamic = Segment(PT_DYNAMIC, 0x100, 0x10, 0x100, 0x10);
    const Bytes ok = MakeElf({load, dynamic}, 0x200);
    EXPECT_TRUE(m.ParseHeaders(ok.data(), ok.size()));
    load.p_flags = PF_X;
    const Bytes unreadable = MakeElf({load, dynamic}, 0x200);
    EXPECT_FALSE(m.ParseHeaders(unreadable.data(), unreadable.size()));
    const Bytes outside = MakeElf({Segment(PT_LOAD, 0, 0x80, 0, 0x80), dynamic}, 0x200);
    EXPECT_FALSE(m.ParseHeaders(outside.data(), outside.size()));
}

struct AlignCase {
    std::uint64_t value, alignment, expected;
};

TEST(MemoryModuleHeaders, AlignUp) {
    const AlignCase cases[] = {
        {0x400, 0x1000, 0x1000}, {0x1000, 0x1000, 0x1000}, {0x1001, 0x1000, 0x2000}, {0, 0x1000, 0},
        {7, 0, 7},               {10, 3, 12},              {0x15345, 0x1000, 0x16000},
        {std::numeric_limits<std::uint64_t>::max(), 0x1000, 0},
    };
    for (const AlignCase& c : cases) {
        EXPECT_EQ(MemoryModule::AlignUp(c.value, c.alignment), c.expected) << c.value << " " << c.alignment;
    }
}

}  // namespace
}  // namespace vornel::skin
