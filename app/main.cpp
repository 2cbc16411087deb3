// The program `vornel`: the shell started on the desktop backend.
#include "app/program.h"
#include "platform/qt/qt_main.h"

int main(int argc, char** argv) {
    return vornel::qt::RunWithQtBackend(argc, argv, [] { vornel::app::StartProgram(); });
}
