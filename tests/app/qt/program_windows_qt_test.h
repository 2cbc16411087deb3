// A fixture for the program's windows on the desktop backend: every window registered, no
// maker's server, and a data folder of the test's own.
#pragma once

#include "app/program.h"
#include "platform/qt/qt_test_support.h"
#include "platform/sys/sys.h"
#include "support/temp_dir.h"

namespace vornel::test {

class ProgramWindowsQtTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        SetSettingForTests("MakerServerAddress", std::nullopt);
        app::RegisterProgramWindows();
    }
    TempDataDir dir;
};

}  // namespace vornel::test
