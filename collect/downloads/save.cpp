// The downloaders' save routines (see save.h).
#include "collect/downloads/save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/net/net.h"
#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "platform/sys/unique_fd.h"

namespace vornel::collect {
namespace {

constexpr std::size_t kMaxNameBytes = 255;

// Removes C0 controls, DEL and the C1 controls (U+0080..U+009F, "\xC2\x80".."\xC2\x9F").
std::string WithoutControls(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (IsControlCharacter(c)) continue;
        if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            ++i;
            continue;
        }
        out += utf8[i];
    }
    return out;
}

// At most `max` bytes, never cutting a UTF-8 character.
std::string CutUtf8(std::string s, std::size_t max) {
    if (s.size() <= max) return s;
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    s.resize(n);
    return s;
}

// The folder `name` inside `parent`, made when missing (`made` says whether this call made
// it), opened without following a link.
UniqueFd OpenFolder(int parent, const std::string& name, bool& made) {
    made = ::mkdirat(parent, name.c_str(), 0755) == 0;
    if (!made && errno != EEXIST) return UniqueFd();
    return OpenFolderAt(parent, name.c_str());
}

// The folder a save writes into, desktop/<folder>/<word>, with the folders on the way and
// which of them this save made.
struct Target {
    struct Step {
        UniqueFd parent;
        std::string name;
        bool made = false;
    };
    std::vector<Step> steps;
    UniqueFd dir;

    // Removes the folders this save made, innermost first, while they are empty (rmdir only:
    // a folder that holds anything stays, and so does every folder above it).
    void RemoveMadeFoldersLeftEmpty() {
        dir = UniqueFd();
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (!step->made || ::unlinkat(step->parent.get(), step->name.c_str(), AT_REMOVEDIR) != 0) return;
        }
    }
};

// desktop/<folder>/<word>, each made when missing; folder may be empty (no item folder).
Target OpenTarget(const std::string& folder, const std::string& word) {
    Target target;
    UniqueFd desktop(::open(DesktopPath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!desktop.ok()) {
        std::error_code ec;
        std::filesystem::create_directories(DesktopPath(), ec);
        desktop = UniqueFd(::open(DesktopPath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!desktop.ok()) return target;
    UniqueFd at = std::move(desktop);
    for (const std::string& name : {folder, word}) {
        if (name.empty()) continue;
        bool made = false;
        UniqueFd next = OpenFolder(at.get(), name, made);
        target.steps.push_back({std::move(at), name, made});
        if (!next.ok()) return target;
        at = std::move(next);
    }
    target.dir = std::move(at);
    return target;
}

HttpTimeouts DownloadTimeouts() {
    HttpTimeouts t;
    const std::int64_t seconds = TextToInt(GetSetting("DownloadTotalTimeoutSeconds"));
    t.totalMs = static_cast<int>(seconds > 0 && seconds < 86400 ? seconds * 1000 : 1800 * 1000);
    return t;
}

// Fetches `address` into `dir`/`name` (ReplaceFileAt): the file is replaced once the whole
// 2xx body arrived and is not empty, with mode 0644 less the umask, as a new file gets it; an
// existing link, folder or device at the name is left alone and the save fails.
bool FetchInto(int dir, const std::string& name, const Text& address, const SaveProgress& progress) {
    if (!IsWebAddress(address)) return false;
    return ReplaceFileAt(dir, name, FileMode::LessUmask(0644), [&](int file) {
        std::int64_t written = 0;
        bool writeFailed = false;
        HttpStreamSink sink;
        sink.write = [&](std::string_view chunk) {
            if (!WriteAll(file, chunk)) {
                writeFailed = true;
                return false;
            }
            written += static_cast<std::int64_t>(chunk.size());
            return true;
        };
        if (progress.bytes) sink.progress = progress.bytes;
        return HttpGetStream(address, sink, DownloadTimeouts()) && !writeFailed && written > 0;
    });
}

}  // namespace

std::string SafeFolderName(const Text& title) {
    Text t = title;
    for (const char* c : {"*", "/", "\\"}) t = ReplaceText(std::move(t), Text(c), Text());
    std::string name = CutUtf8(WithoutControls(t.ToUtf8()), kMaxNameBytes);
    if (name.find_first_not_of('.') == std::string::npos) return std::string();
    return name;
}

std::string SafeExtension(const Text& address) {
    const std::string tail = RightText(address, 4).bytes();
    for (char c : tail) {
        if (c == '/' || c == '\\' || IsControlCharacter(static_cast<unsigned char>(c))) return std::string();
    }
    return Text(tail).ToUtf8();
}

bool IsWebAddress(const Text& address) {
    const Text lower = ToLowerAscii(LeftText(address, 8));
    return LeftText(lower, 7) == Text("http://") || lower == Text("https://");
}

std::filesystem::path DesktopPath() { return SpecialFolderPath(kDesktopFolder); }

SaveReport SavePictureList(const Text& title, const Text& word, const std::vector<Text>& addresses,
                           const SaveProgress& progress) {
    SaveReport report;
    const std::string wordName = word.ToUtf8();
    Target target = OpenTarget(SafeFolderName(title), wordName);
    const UniqueFd& dir = target.dir;
    const int total = static_cast<int>(addresses.size());
    for (int k = 1; k <= total; ++k) {
        if (progress.files && !progress.files(k - 1, total)) {
            report.cancelled = true;
            break;
        }
        const Text& address = addresses[static_cast<std::size_t>(k - 1)];
        const std::string name = wordName + std::to_string(k) + SafeExtension(address);
        if (dir.ok() && FetchInto(dir.get(), name, address, progress)) {
            ++report.saved;
        } else {
            report.failed.push_back(address);
        }
    }
    // What a cancel left out counts as not saved.
    for (int k = report.saved + static_cast<int>(report.failed.size()) + 1; k <= total; ++k)
        report.failed.push_back(addresses[static_cast<std::size_t>(k - 1)]);
    if (!report.cancelled && progress.files) progress.files(total, total);
    // Pictures were looked for and none came: no empty folders of this save stay behind.
    if (total > 0 && report.saved == 0) target.RemoveMadeFoldersLeftEmpty();
    return report;
}

SaveReport SaveVideo(const Text& address, const Text& fileName, const SaveProgress& progress) {
    SaveReport report;
    const Target target = OpenTarget(std::string(), std::string());
    const UniqueFd& dir = target.dir;
    if (dir.ok() && FetchInto(dir.get(), fileName.ToUtf8(), address, progress)) {
        report.saved = 1;
    } else {
        report.failed.push_back(address);
    }
    return report;
}

}  // namespace vornel::collect
