// Helpers of the fuzz targets: cutting one input into several texts, and a private data
// folder (on tmpfs where there is one, so that synced writes cost nothing).
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace vornel::fuzz {

// The separator between the parts of an input: a line holding only "|".
inline constexpr std::string_view kSeparator = "\n|\n";

// The input cut at the separator into at most `count` parts; the last part takes the rest,
// and parts that are missing are empty.
inline std::vector<std::string> Parts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    while (parts.size() + 1 < count) {
        const std::size_t at = rest.find(kSeparator);
        if (at == std::string_view::npos) break;
        parts.emplace_back(rest.substr(0, at));
        rest.remove_prefix(at + kSeparator.size());
    }
    parts.emplace_back(rest);
    parts.resize(count);
    return parts;
}

inline std::string Whole(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A data folder and exchange folder of this run, removed at exit. The program's folders
// (GetProgramDirectory, ExchangeDirectory) point into it.
inline const std::filesystem::path& DataRoot() {
    static const std::filesystem::path root = [] {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (::access(base.c_str(), W_OK) != 0) base = std::filesystem::temp_directory_path(ec);
        std::string tmpl = (base / "vornel-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        const std::filesystem::path made = tmpl;
        std::filesystem::create_directories(made / "data", ec);
        std::filesystem::create_directories(made / "run", ec);
        ::setenv("VORNEL_DATA_DIR", (made / "data").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (made / "run").c_str(), 1);
        ResetFoldersForTests();
        static const std::string removeAtExit = made.string();
        std::atexit([] {
            std::error_code e;
            std::filesystem::remove_all(removeAtExit, e);
        });
        return made;
    }();
    return root;
}

// Stops the run with a report when an expectation about the parser's output fails.
inline void Expect(bool condition) {
    if (!condition) std::abort();
}

}  // namespace vornel::fuzz
