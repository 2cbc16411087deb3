// The update's batch interpreter. Input: the batch file. It deletes only plain files of its
// own folder and ends no other process.
#include "fuzz/fuzz_support.h"

#include <fstream>

#include "app/update/batch.h"

using namespace vornel;

namespace {
void Put(const std::filesystem::path& p, std::string_view bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the interpreter opens the file. Binary mode keeps line ends as the input has them.
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = fuzz::DataRoot();
    const std::filesystem::path folder = root / "batch" / "install";
    std::error_code ec;
    std::filesystem::create_directories(folder / "sub", ec);
    // One file above the batch's folder and one in a subfolder: both must outlive whatever the
    // batch deletes.
    Put(root / "batch" / "outside.txt", "keep");
    Put(folder / "sub" / "inner.txt", "keep");
    Put(folder / "update.zip", "zip");
    Put(folder / "update.bat", fuzz::Whole(data, size));
    update::BatchContext context;
    context.programFileName = Text("vornel");
    int ended = 0;
    // Only counts the call, so that a batch asking to end its own program leaves the fuzzing
    // process running.
    context.endOwnProcess = [&ended] { ++ended; };
    std::vector<std::string> trace;
    (void)update::RunBatchFile(folder / "update.bat", context, &trace);
    fuzz::Expect(std::filesystem::exists(root / "batch" / "outside.txt"));
    fuzz::Expect(std::filesystem::exists(folder / "sub" / "inner.txt"));
    // Each input starts from a fresh tree, whatever the last one deleted.
    std::filesystem::remove_all(root / "batch", ec);
    return 0;
}
