// The update batch interpreter.
#include "app/update/batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/sys/native_files.h"

namespace vornel::update {

namespace {

constexpr std::size_t kMaxBatchBytes = 64 * 1024;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool ReadBatch(const std::filesystem::path& file, std::string& out) {
    std::optional<std::string> bytes = ReadFileNoFollow(AT_FDCWD, file, kMaxBatchBytes);
    if (!bytes) return false;
    out += *bytes;
    return true;
}

// Splits a command line into words; double quotes group (and are removed).
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

std::string Expand(std::string_view line, const std::string& self) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '%' && i + 1 < line.size()) {
            if (line[i + 1] == '0') {
                out += self;
                ++i;
                continue;
            }
            if (line[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += line[i];
    }
    return out;
}

struct Interpreter {
    const std::filesystem::path& folder;
    const BatchContext& context;
    std::vector<std::string>* trace;
    bool echo = true;

    void Note(std::string s) {
        if (trace) trace->push_back(std::move(s));
    }

    void TaskKill(const std::vector<std::string>& w) {
        std::string image, pid;
        for (std::size_t i = 1; i < w.size(); ++i) {
            const std::string sw = Lower(w[i]);
            if ((sw == "/im" || sw == "/pid") && i + 1 < w.size()) {
                (sw == "/im" ? image : pid) = w[++i];
            } else if (sw == "/f" || sw == "/t") {
                continue;
            } else {
                return Note("taskkill: invalid argument " + w[i]);
            }
        }
        if (image.empty() && pid.empty()) return Note("taskkill: nothing named");
        const bool own = (!image.empty() && Lower(image) == Lower(context.programFileName.bytes())) ||
                         (!pid.empty() && pid == std::to_string(::getpid()));
        if (!own) return Note("taskkill: not this program, left alone");
        Note("taskkill: ending this program");
        if (context.endOwnProcess) context.endOwnProcess();
    }

    void Delete(const std::vector<std::string>& w) {
        std::vector<std::string> names;
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (!w[i].empty() && w[i][0] == '/') {
                const std::string sw = Lower(w[i]);
                if (sw != "/f" && sw != "/q") return Note("del: invalid switch " + w[i]);
            } else {
                names.push_back(w[i]);
            }
        }
        if (names.empty()) return Note("del: nothing named");
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) return Note("del: no folder");
        for (const std::string& name : names) {
            if (name == "." || name == ".." || name.find_first_of("/\\:*?") != std::string::npos) {
                Note("del: refused " + name);
                continue;
            }
            const std::string native = Text(name).ToUtf8();
            struct stat st {};
            if (::fstatat(dir, native.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                Note("del: no file " + name);
            } else if (S_ISDIR(st.st_mode)) {
                Note("del: a folder, left " + name);
            } else if (::unlinkat(dir, native.c_str(), 0) == 0) {
                Note("deleted " + name);
            } else {
                Note("del: could not delete " + name);
            }
        }
        ::close(dir);
    }

    void Run(std::string_view raw, const std::string& self) {
        std::string_view line = raw;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (!line.empty() && line.front() == '@') line.remove_prefix(1);
        const std::string expanded = Expand(line, self);
        const std::vector<std::string> w = Words(expanded);
        if (w.empty()) return;
        const std::string command = Lower(w[0]);
        if (command == "rem" || command.rfind("::", 0) == 0) return;
        if (command == "echo") {
            if (w.size() == 2 && Lower(w[1]) == "off") echo = false;
            else if (w.size() == 2 && Lower(w[1]) == "on") echo = true;
            return;
        }
        if (command == "taskkill") return TaskKill(w);
        if (command == "del" || command == "erase") return Delete(w);
        Note("unknown command " + w[0]);
    }
};

}  // namespace

bool RunBatchFile(const std::filesystem::path& file, const BatchContext& context, std::vector<std::string>* trace) {
    try {
        std::string text;
        if (!ReadBatch(file, text)) return false;
        const std::string self = Text::FromUtf8(file.filename().string()).bytes();
        const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
        Interpreter interpreter{folder, context, trace};
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string::npos) end = text.size();
            std::string_view line(text.data() + pos, end - pos);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            interpreter.Run(line, self);
            pos = end + 1;
        }
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace vornel::update
