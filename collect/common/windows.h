// The small window services of the collectors: finding a window of the program's own
// process and asking a window for its process, title and class.
//
// The program's windows are the runtime's windows; their class name is the window's
// identifier ("TmallItemCollector"), a control's the name of its kind ("HtmlViewer").
// Handles are those of GetWindowHandle. Windows of other programs are never looked at.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/text/text.h"

namespace vornel::collect {

// The id of the program's own process.
std::int64_t OwnProcessId();
// The process that owns the window: the program's own for its windows and controls, 0 for
// a handle that names none of them.
std::int64_t GetWindowProcessId(std::int64_t handle);
// A window's title (a control's caption or text); empty for an unknown handle.
Text GetWindowTitle(std::int64_t handle);
// The class name, at most 49 bytes; empty for an unknown handle.
Text GetWindowClassName(std::int64_t handle);

// The first visible window of the process, topmost first, whose title contains the title
// part or whose class name contains the class part (an omitted part takes every window,
// an empty one every non-empty text). The program's windows are looked at once: a
// process other than the program's own has none, and the result is 0 when nothing fits;
// the time limit (omitted or -1: a year) ends the search earlier. Events are processed
// between windows.
std::int64_t FindProcessWindow(std::int64_t processId, const std::optional<Text>& titlePart = std::nullopt,
                               const std::optional<Text>& classPart = std::nullopt, int timeLimitMs = -1);

}  // namespace vornel::collect
