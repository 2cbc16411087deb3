/*
 * Keeps one process-wide log of problem texts behind a mutex: a set decides whether a text is new,
 * and a vector keeps the order of first arrival. Both are cleared together, so a text can be
 * reported and printed again after a clear.
 */
#include "platform/ui/problems.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace vornel::ui {
namespace {

struct ProblemLog {
    std::mutex mutex;
    std::set<std::string> seen;
    std::vector<std::string> inOrder;
};

ProblemLog& Log() {
    static ProblemLog log;
    return log;
}

}  // namespace

void ReportProblem(const std::string& text) {
    ProblemLog& log = Log();
    std::lock_guard lock(log.mutex);
    if (!log.seen.insert(text).second) return;
    log.inOrder.push_back(text);
    std::fprintf(stderr, "vornel: %s\n", text.c_str());
}

std::vector<std::string> ReportedProblems() {
    ProblemLog& log = Log();
    std::lock_guard lock(log.mutex);
    return log.inOrder;
}

void ClearReportedProblems() {
    ProblemLog& log = Log();
    std::lock_guard lock(log.mutex);
    log.seen.clear();
    log.inOrder.clear();
}

}  // namespace vornel::ui
