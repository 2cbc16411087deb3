// Problems with the program's own data, found while windows are registered or made: a form
// that loads with faults (an unknown property, a missing picture), a handler bound to a
// control its form does not have, a generator profile naming a control of the wrong kind.
// None of them stops the program; each is written once to standard error and kept, so a test
// that registers and opens every window can fail on any of them, naming window and control.
#pragma once

#include <string>
#include <vector>

namespace vornel::ui {

void ReportProblem(const std::string& text);
// Every distinct problem reported since the start (or the last clear), in order.
std::vector<std::string> ReportedProblems();
void ClearReportedProblems();

}  // namespace vornel::ui
