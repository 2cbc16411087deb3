// The program `unvornel`: the removal program on the desktop backend.
#include "platform/qt/qt_main.h"
#include "removal/removal.h"

int main(int argc, char** argv) {
    return vornel::qt::RunWithQtBackend(argc, argv, [] { vornel::removal::StartRemovalProgram(); });
}
