// The checks of the skin library's ELF image before it is mapped. Input: the image. Only
// the headers are parsed: nothing is ever loaded.
#include "fuzz/fuzz_support.h"

#include "platform/skin/memory_module.h"

using namespace vornel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    skin::MemoryModule module;
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (module.ParseHeaders(bytes.data(), bytes.size())) {
        const std::uint64_t span = module.ImageSize();
        fuzz::Expect(span % 4096 == 0);
        fuzz::Expect(!module.ProgramHeaders().empty());
    }
    (void)skin::MemoryModule::AlignUp(size, data && size ? data[0] : 0);
    module.Destroy();
    fuzz::Expect(!module.IsLoaded());
    return 0;
}
