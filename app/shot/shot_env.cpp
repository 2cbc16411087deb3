#include "app/shot/shot_env.h"

// The macros of Debian's build of the library (libcpp-httplib-dev), which this links.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdlib.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/qt/qt_shot.h"
#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel::shot {

namespace fs = std::filesystem;

DataFolder::DataFolder() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    root_ = MakeFreshFolder(base, "vornel-shot-");
    // With no folder made, the environment stays as it was; callers test root() for empty and give
    // up before starting the program.
    if (root_.empty()) return;
    // Each variable and the folder inside that it names.
    static constexpr std::pair<const char*, const char*> kFolders[] = {
        {"VORNEL_DATA_DIR", "data"},   {"XDG_RUNTIME_DIR", "run"},   {"XDG_DATA_HOME", "share"},
        {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"}, {"XDG_STATE_HOME", "state"}};
    for (const auto& [variable, sub] : kFolders) {
        fs::create_directory(root_ / sub, ec);
        // Owner only (0700), which the XDG rules demand of the runtime folder.
        fs::permissions(root_ / sub, fs::perms::owner_all, ec);
        ::setenv(variable, (root_ / sub).c_str(), 1);
    }
    ::setenv("TMPDIR", root_.c_str(), 1);
    // Comes after the variables are set, so that folders looked up from here on follow them.
    ResetFoldersForTests();
}

// The error_code form keeps a failed removal from throwing out of the destructor.
DataFolder::~DataFolder() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
}

namespace {

struct FreeKey {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct FreeCert {
    void operator()(X509* p) const { X509_free(p); }
};
// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct CloseFile {
    void operator()(FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<FILE, CloseFile>;

// A self-signed certificate for 127.0.0.1, valid for a day, that is its own authority.
bool WriteCertificate(const fs::path& certFile, const fs::path& keyFile) {
    const std::unique_ptr<EVP_PKEY, FreeKey> key(EVP_EC_gen("P-256"));
    const std::unique_ptr<X509, FreeCert> cert(X509_new());
    if (!key || !cert) return false;
    X509* c = cert.get();
    // The field counts from zero: 2 means X.509 version 3, the one that may carry extensions.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
    // Starts ten minutes back, so a clock slightly behind does not find the certificate not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(c), -600);
    X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
    X509_set_pubkey(c, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Copies the name, so the subject must be complete by now; issuer equal to subject makes it
    // self-signed.
    X509_set_issuer_name(c, X509_get_subject_name(c));
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, c, c, nullptr, nullptr, 0);
    // Clients match a numeric host against the IP entry of subjectAltName, not the CN; CA:TRUE
    // lets the same file serve as the trusted authority.
    for (const auto& [name, value] : {std::pair{"subjectAltName", "IP:127.0.0.1"},
                                      std::pair{"basicConstraints", "critical,CA:TRUE"}}) {
        X509_EXTENSION* made = X509V3_EXT_conf(nullptr, &ctx, name, value);
        const bool added = made && X509_add_ext(c, made, -1) == 1;
        // X509_add_ext stores a copy, so ours is freed whether or not it was added; freeing null
        // does nothing.
        X509_EXTENSION_free(made);
        if (!added) return false;
    }
    // Signing comes last because the signature covers all the fields above. It returns the
    // signature's size, 0 on failure.
    if (X509_sign(c, key.get(), EVP_sha256()) <= 0) return false;
    const FileHandle certOut(std::fopen(certFile.c_str(), "w"));
    const FileHandle keyOut(std::fopen(keyFile.c_str(), "w"));
    // Both handles close on return, so the files are fully written before SSLServer opens them by
    // path.
    return certOut && keyOut && PEM_write_X509(certOut.get(), c) == 1 &&
           PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
}

}  // namespace

// Shared by the owner and the server's threads, which hold raw pointers to it: it must stay in
// place until Stop has joined. `mutex` guards `stopping` as well as `requests`. A `port` of -1
// means nothing is bound.
struct LocalServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = -1;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<std::string> requests;  // under `mutex`

    // Keeps every request in the log as it is answered.
    void KeepLog();
};

void LocalServer::State::KeepLog() {
    server->set_logger([this](const httplib::Request& req, const httplib::Response&) {
        std::lock_guard lock(mutex);
        // Runs on a server thread, hence the lock. The target keeps its query: "GET /item?id=5".
        requests.push_back(req.method + " " + req.target);
    });
}

// Binding here rather than in Start makes the port known early, so pages can name the server's own
// address through Url before it runs.
LocalServer::LocalServer() : state_(std::make_unique<State>()) {
    state_->server = std::make_unique<httplib::Server>();
    state_->scheme = "http";
    state_->port = state_->server->bind_to_any_port("127.0.0.1");
    state_->KeepLog();
}

LocalServer::LocalServer(const fs::path& folder) : state_(std::make_unique<State>()) {
    state_->scheme = "https";
    // On failure `server` stays null and `port` -1: Serve then does nothing and Start returns
    // false.
    if (!WriteCertificate(folder / "cert.pem", folder / "key.pem")) return;
    certificate_ = folder / "cert.pem";
    state_->server = std::make_unique<httplib::SSLServer>(certificate_.c_str(), (folder / "key.pem").c_str());
    if (state_->server->is_valid()) state_->port = state_->server->bind_to_any_port("127.0.0.1");
    state_->KeepLog();
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Serve(const std::string& path, std::string body, const std::string& contentType) {
    if (!state_->server) return;
    // The library reads the path as a regular expression matched whole, and the first matching
    // handler wins. Register pages before Start, as its handler list is not locked.
    state_->server->Get(path, [body = std::move(body), contentType](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, contentType);
    });
}

void LocalServer::Serve(const std::string& path, Answer answer, const std::string& contentType,
                        std::vector<std::pair<std::string, std::string>> headers) {
    if (!state_->server) return;
    state_->server->Get(path, [answer = std::move(answer), contentType, headers = std::move(headers)](
                                  const httplib::Request& req, httplib::Response& res) {
        for (const auto& [name, value] : headers) res.set_header(name, value);
        // The answer is worked out anew for each request from its query parameters, on a server
        // thread; anything it shares with the program needs its own lock.
        res.set_content(answer(req.params), contentType);
    });
}

// Announces the full length but stops after `sent` bytes, leaving the client in mid-download. With
// a 4 MiB body and 1 MiB sent, the first call (offset 0, length 4194304) writes 1048576 bytes; the
// next, at offset 1048576, waits for Stop.
void LocalServer::ServeHeldBack(const std::string& path, std::string body, const std::string& contentType,
                                std::size_t sent) {
    if (!state_->server) return;
    State* state = state_.get();
    auto bytes = std::make_shared<const std::string>(std::move(body));
    state_->server->Get(path, [state, bytes, contentType, sent](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(
            bytes->size(), contentType,
            [state, bytes, sent](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                if (offset < sent) return sink.write(bytes->data() + offset, std::min(length, sent - offset));
                std::unique_lock lock(state->mutex);
                state->stopped.wait(lock, [state] { return state->stopping; });
                // False breaks the response off, so the client never takes it for complete.
                return false;
            });
    });
}

bool LocalServer::Start() {
    State& s = *state_;
    // Refuses when no port was bound or the thread already runs.
    if (s.port <= 0 || s.thread.joinable()) return false;
    s.thread = std::thread([&s] { s.server->listen_after_bind(); });
    // listen_after_bind blocks its thread, so wait here, about five seconds at most, until
    // requests are accepted.
    for (int i = 0; i < 5000 && !s.server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return s.server->is_running();
}

void LocalServer::Stop() {
    State& s = *state_;
    {
        // Set under the lock, so a held-back response cannot miss the wake-up between testing the
        // flag and falling asleep. It must precede the join, which would otherwise wait forever
        // for that response. A second Stop finds no thread to join and changes nothing.
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.stopped.notify_all();
    if (s.thread.joinable()) {
        s.server->stop();
        s.thread.join();
    }
}

std::vector<std::string> LocalServer::Requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

std::string LocalServer::Url(const std::string& path) const {
    return state_->scheme + "://127.0.0.1:" + std::to_string(state_->port) + path;
}

namespace {
// Whether a picture was not saved or a walk failed: the exit status is then 1.
bool g_failed = false;
}  // namespace

// A failure sticks: a later Finish(0) does not clear it.
void Finish(int code) {
    if (code != 0) g_failed = true;
    // As work of the program's loop, which then sees what the unloading changed: a window it
    // loads (ExitWatcher, when the main window goes before another) gets its ticks.
    if (ui::Runtime* rt = ui::Runtime::Current()) rt->Post([] {
        // Each window is checked when its turn comes, so one that went with an earlier window is
        // skipped.
        for (const std::string& id : ui::RegisteredWindows())
            if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
    });
}

fs::path OutputFolder(const char* program, const std::string& given) {
    std::error_code ec;
    // Made absolute, so the result holds even if the working directory changes.
    const fs::path folder = fs::absolute(given, ec);
    if (!ec && !folder.empty()) {
        fs::create_directories(folder, ec);
        if (!ec && fs::is_directory(folder, ec)) return folder;
        // The path exists but is no folder, which sets no error by itself; this gives the message
        // below its reason.
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    }
    std::fprintf(stderr, "%s: cannot make the folder %s: %s\n", program, given.c_str(), ec.message().c_str());
    return {};
}

bool SaveWindowPicture(const char* program, const ui::WindowRef& w, const std::string& file) {
    const bool saved = qt::SaveWindowPicture(program, w, file);
    // Remembered here, so callers may ignore the result and still exit with 1.
    if (!saved) g_failed = true;
    return saved;
}

bool SaveScreenPicture(const char* program, const std::string& file) {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 is the whole screen, other programs' windows and decorations included. Having no
    // screen counts as not saved.
    const bool saved = screen && screen->grabWindow(0).save(QString::fromStdString(file), "PNG");
    std::fprintf(stderr, "%s: %s %s\n", program, file.c_str(), saved ? "saved" : "not saved");
    if (!saved) g_failed = true;
    return saved;
}

// Wrapped around the call that runs the loop, it reads the flag only after that call has returned,
// with every failure of the walk recorded.
int ExitStatus(int loopCode) { return loopCode != 0 || g_failed ? 1 : 0; }

}  // namespace vornel::shot
