// Failure messages show program text as readable UTF-8 (GoogleTest finds PrintTo by the
// argument's namespace).
#pragma once

#include <ostream>

#include "platform/text/text.h"

namespace vornel {
inline void PrintTo(const Text& t, std::ostream* os) { *os << '"' << t.ToUtf8() << '"'; }
}  // namespace vornel
