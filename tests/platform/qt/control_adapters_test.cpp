// Every control kind the runtime knows has its adapter on the desktop backend: a kind left
// out would get no widget and take no input.
#include <gtest/gtest.h>

#include "platform/qt/qt_control_adapters.h"

namespace vornel::test {
namespace {

TEST(QtControlAdaptersTest, EveryKindHasAnAdapter) {
    int kinds = 0;
    for (; !ui::KindName(static_cast<ui::Kind>(kinds)).empty(); ++kinds) {
        const auto kind = static_cast<ui::Kind>(kinds);
        EXPECT_NE(qt::AdapterOf(kind), nullptr) << ui::KindName(kind);
    }
    // The walk went through every kind, up to the last one.
    EXPECT_GT(kinds, static_cast<int>(ui::Kind::MenuItem));
}

}  // namespace
}  // namespace vornel::test
