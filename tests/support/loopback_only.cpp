// Linked into every test program that talks HTTP: no test reaches past this machine, so a
// sample address that slips into a probed field fails at once instead of going out.
#include "platform/net/net.h"

namespace {

const bool kLoopbackOnly = [] {
    vornel::SetLoopbackOnlyForTests(true);
    return true;
}();

}  // namespace
