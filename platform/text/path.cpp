// Taking a Windows-style path apart.
#include "platform/text/gbk_scan.h"
#include "platform/text/text.h"

namespace vornel {

namespace {

// Index where the file name of `path` begins: just after its last "\" or "/". A trail
// byte 0x5C is part of a double-byte character, not a separator.
std::size_t FileNameStart(std::string_view path) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t len = gbk::CharLength(path, i);
        if (len == 1 && (path[i] == '\\' || path[i] == '/')) {
            start = i + 1;
        }
        i += len;
    }
    return start;
}

// Index of the last "." of a file name, or npos.
std::size_t LastDot(std::string_view name) {
    std::size_t dot = std::string_view::npos;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t len = gbk::CharLength(name, i);
        if (len == 1 && name[i] == '.') {
            dot = i;
        }
        i += len;
    }
    return dot;
}

}  // namespace

Text FileNameOfPath(const Text& path, bool withExtension) {
    const std::string_view all = path.bytes();
    const std::string_view name = all.substr(FileNameStart(all));
    if (withExtension) {
        return Text(std::string(name));
    }
    const std::size_t dot = LastDot(name);
    return Text(std::string(dot == std::string_view::npos ? name : name.substr(0, dot)));
}

Text ExtensionOfPath(const Text& path) {
    const std::string_view all = path.bytes();
    const std::string_view name = all.substr(FileNameStart(all));
    const std::size_t dot = LastDot(name);
    return dot == std::string_view::npos ? Text() : Text(std::string(name.substr(dot)));
}

}  // namespace vornel
