// The descriptors a child process held, read from its `ls -l /proc/self/fd` output.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace vornel::test {

// The descriptors listed, in order, without the one ls reads that folder with.
inline std::vector<int> ListedDescriptors(const std::string& listing) {
    std::vector<int> fds;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t arrow = line.find(" -> ");
        if (arrow == std::string::npos) continue;
        const std::string target = line.substr(arrow + 4);
        if (target.rfind("/proc/", 0) == 0 && target.size() > 3 && target.substr(target.size() - 3) == "/fd") continue;
        const std::size_t space = line.rfind(' ', arrow - 1);
        fds.push_back(std::stoi(line.substr(space + 1, arrow - space - 1)));
    }
    std::sort(fds.begin(), fds.end());
    return fds;
}

}  // namespace vornel::test
