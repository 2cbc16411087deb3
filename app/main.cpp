// Vornel's program entry.
#include <cstdio>

#include "platform/sys/sys.h"

int main() {
    std::printf("Vornel %s\n", vornel::GetProgramDirectory().ToUtf8().c_str());
    return 0;
}
