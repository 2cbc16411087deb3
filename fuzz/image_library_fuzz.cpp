// The image picker's library file, opened in the picker on the headless backend. Input:
// the library file's bytes. After a row is deleted, the next opening lists one row less.
#include "fuzz/fuzz_support.h"

#include "engine/engine.h"
#include "engine/exchange.h"
#include "platform/headless/driver.h"
#include "platform/ui/ui.h"

using namespace vornel;

namespace {
headless::Driver& TheDriver() {
    static headless::Driver* driver = [] {
        (void)fuzz::DataRoot();
        auto* d = new headless::Driver();
        RegisterEngineWindows();
        return d;
    }();
    return *driver;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    headless::Driver& d = TheDriver();
    const Text folder = ImageLibraryFolder();
    if (!IsDirectory(folder) && !MakeDirectory(folder)) std::abort();
    if (!WriteFileBytes(ImageLibraryFile(), fuzz::Whole(data, size))) std::abort();
    ui::WindowRef w = d.Load("ImagePicker");
    const int rows = w["超级列表框1"].RowCount();
    if (rows > 0) {
        d.ClickRow(w["超级列表框1"], 0);
        d.Click(w["按钮2"]);
        fuzz::Expect(w["超级列表框1"].RowCount() == rows - 1);
    }
    ui::UnloadWindow(w, true);
    w = d.Load("ImagePicker");
    fuzz::Expect(w["超级列表框1"].RowCount() == (rows > 0 ? rows - 1 : 0));
    ui::UnloadWindow(w, true);
    return 0;
}
