// What the picture programs set up around the window they show: a private data folder, the
// folder they save into, and a web server on 127.0.0.1 for the pages and pictures the window
// fetches; and how they save pictures and end. Nothing here talks to another machine.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui.h"

namespace vornel::shot {

// The end of a picture program's walk: every loaded window is unloaded, as work posted to the
// program's loop (so the program ends); a code other than 0 makes ExitStatus 1.
void Finish(int code);

// The folder a picture program saves into, given by the user: made with its parents when
// missing, and absolute (the program's current folder changes once it starts). Empty, after a
// message on stderr after the name of `program`, when it is no folder and cannot be made.
std::filesystem::path OutputFolder(const char* program, const std::string& given);

// Saves the window `w` as a PNG file and says on stderr, after the name of `program`, whether
// it worked (qt::SaveWindowPicture); a picture not saved makes ExitStatus 1.
bool SaveWindowPicture(const char* program, const ui::WindowRef& w, const std::string& file);
// The same with the whole screen.
bool SaveScreenPicture(const char* program, const std::string& file);

// What a picture program returns once its loop ended with `loopCode`: 1 when the loop failed,
// a picture was not saved or Finish was given a failure, else 0.
int ExitStatus(int loopCode);

// A new folder under the temporary folder, readable by its owner only, with "data", "run",
// "share", "config", "cache" and "state" inside; VORNEL_DATA_DIR, XDG_RUNTIME_DIR,
// XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_STATE_HOME point at these and TMPDIR
// at the folder from now on, so that what the toolkit and the browser engine keep (the
// engine's profile and caches, the toolkit's shader cache) stays out of the user's home too.
// Removed with everything in it when the object goes.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// A web server on 127.0.0.1, on a port taken when it is made (so addresses are known before
// it starts). Replies are added before Start.
class LocalServer {
public:
    // Plain http.
    LocalServer();
    // https, with a certificate for 127.0.0.1 made now: its own authority, written with its key
    // into `folder` ("cert.pem", the file to trust, and "key.pem").
    explicit LocalServer(const std::filesystem::path& folder);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Answers GET of `path` with `body`.
    void Serve(const std::string& path, std::string body, const std::string& contentType);
    // Answers GET of `path` with what `answer` gives for the request's query values, with
    // `headers` added to the reply.
    using Answer = std::function<std::string(const std::multimap<std::string, std::string>& query)>;
    void Serve(const std::string& path, Answer answer, const std::string& contentType,
               std::vector<std::pair<std::string, std::string>> headers = {});
    // Answers GET of `path` with the first `sent` bytes of `body` and holds the rest back until
    // the server stops; the reply then ends unfinished.
    void ServeHeldBack(const std::string& path, std::string body, const std::string& contentType,
                       std::size_t sent);

    // False when the port could not be taken (or, for https, the certificate not made).
    bool Start();
    // Ends the held-back replies and the server. Also done when the object goes.
    void Stop();

    // "http://127.0.0.1:<port>" or "https://..." followed by `path`.
    std::string Url(const std::string& path) const;
    // The certificate to trust ("cert.pem" in the folder given), empty for plain http.
    const std::filesystem::path& CertificateFile() const { return certificate_; }
    // Every request answered so far, in the order of the answers: its method, a space and its
    // path with the query as sent ("GET /shop/search.htm?pageNo=2").
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::filesystem::path certificate_;
    std::unique_ptr<State> state_;
};

}  // namespace vornel::shot
