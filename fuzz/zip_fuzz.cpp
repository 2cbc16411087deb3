// ZIP extraction of an update package into a staging folder. Input: the archive. Nothing
// is ever written outside the folder.
#include "fuzz/fuzz_support.h"

#include "app/update/zip_extract.h"

using namespace vornel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = fuzz::DataRoot();
    const std::filesystem::path stage = root / "stage" / "out";
    std::error_code ec;
    std::filesystem::create_directories(stage, ec);
    update::ZipLimits limits;
    limits.maxEntries = 64;
    limits.maxTotalBytes = 16 << 20;
    limits.maxEntryBytes = 8 << 20;
    std::vector<std::string> written;
    const int result = update::ExtractZip(fuzz::Whole(data, size), stage, {}, &written, limits);
    fuzz::Expect(result == 1 || result == -1);
    // Only the staging folder was written to.
    for (const auto& entry : std::filesystem::directory_iterator(root / "stage", ec))
        fuzz::Expect(entry.path().filename() == "out");
    std::filesystem::remove_all(root / "stage", ec);
    return 0;
}
