#include "app/program.h"

#include <unistd.h>

#include <atomic>

#include "app/gallery/placeholder.h"
#include "app/globals.h"
#include "app/shell.h"
#include "app/update/update_windows.h"
#include "collect/downloads/downloaders.h"
#include "collect/items/item_collectors.h"
#include "engine/edition.h"
#include "engine/engine.h"
#include "engine/family.h"
#include "generators/generators.h"
#include "platform/image/image.h"
#include "platform/skin/skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel::app {
namespace {

std::atomic<int> g_exitRuns{0};

}  // namespace

void InstallPictureSizeReader() {
    ui::SetPictureSizeReader([](const Bytes& bytes, int& width, int& height) {
        const ImageSize size = MeasureImageSize(bytes);
        width = size.width;
        height = size.height;
        return size.width > 0 && size.height > 0;
    });
}

void RegisterProgramWindows() {
    RegisterShellWindows();
    RegisterEngineWindows();
    {
        // Each family is checked and gets its windows' forms when one of them is first opened.
        const DeferredFamilyRegistration deferred;
        RegisterGeneratorFamilies();
    }
    update::RegisterUpdateWindows();
    // The item collectors, which the item fields' "读取" buttons open, work with the
    // globals reserved to them.
    collect::RegisterItemCollectorWindows([](bool tmall) {
        collect::CollectorObjects objects;
        Globals* g = GlobalObjects();
        if (!g) return objects;
        if (tmall) {
            objects.document = g->tmallItemDocument.get();
            objects.matchers = {g->tmallItemMatcher.get(), g->tmallItemMatchers[0].get(),
                                g->tmallItemMatchers[1].get(), g->tmallItemMatchers[2].get()};
            objects.scroller = g->pageScroller.get();
        } else {
            objects.document = g->taobaoItemDocument.get();
            for (std::size_t i = 0; i < objects.matchers.size(); ++i)
                objects.matchers[i] = g->taobaoItemMatchers[i].get();
        }
        return objects;
    });
    // The downloaders; the detail collectors scroll with the program's one page scroller.
    collect::RegisterDownloaderWindows([] {
        Globals* g = GlobalObjects();
        return g ? g->pageScroller.get() : nullptr;
    });
    // Last: a stand-in only where no window of the program took the identifier.
    gallery::RegisterPlaceholderWindows();
}

bool MakeProgramFolderCurrent() {
    const Text folder = GetProgramDirectory();
    return !folder.empty() && ::chdir(NativePath(folder).c_str()) == 0;
}

bool LaunchProgram() {
    MakeProgramFolderCurrent();
    InstallPictureSizeReader();
    InitGlobals();
    ui::SetExitRoutine(ExitRoutine);
    // Without the skin library the program runs unskinned; the result is not looked at.
    skin::LoadSkinLibrary();
    // An empty reference (no identifier) means the window could not be made; a start window
    // that was closed during its own start sequence was loaded all the same.
    if (!ui::LoadWindow(kMainWindow).id().empty()) return true;
    ui::ShowMessageBox(T("载入启动窗口失败"), ui::kMbOk | ui::kMbIconError, T("Vornel"));
    ui::SetExitRoutine(nullptr);
    ExitRoutine();
    return false;
}

bool StartProgram() {
    RegisterProgramWindows();
    return LaunchProgram();
}

int ProgramEntry() {
    if (!StartProgram()) return 0;
    if (ui::Runtime* rt = ui::Runtime::Current()) rt->RunMainLoop();
    return 0;
}

void ExitRoutine() {
    ++g_exitRuns;
    FreeGlobals();
}

int ExitRoutineRuns() { return g_exitRuns.load(); }

}  // namespace vornel::app
