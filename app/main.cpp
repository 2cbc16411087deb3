// The program `vornel`: the shell started on the desktop backend.
#include "app/program.h"
#include "platform/qt/qt_main.h"
#include "platform/skin/qt/qt_skin.h"

int main(int argc, char** argv) {
    return vornel::qt::RunWithQtBackend(argc, argv, [] {
        vornel::skin::InstallQtSkinApplier();  // the skin is drawn on the desktop's windows
        vornel::app::StartProgram();
    });
}
