// HTTP servers on 127.0.0.1 for network tests; nothing here talks to another machine.
//
//   LoopbackServer  cpp-httplib server (plain, or TLS with MakeTestCertificate): handlers,
//                   canned replies, redirects, slow replies, and every request recorded
//                   (method, target, headers, body).
//   RawHttpServer   a small TCP server that records each request exactly as it arrived
//                   (request line and header block byte for byte, then the body) and
//                   answers with fixed bytes.
//   GatedBody       a body a LoopbackServer sends only up to a gate the test moves.
//   UnusedPort()    a port on 127.0.0.1 that nothing listens on (a refused connection).
//
// A server's handlers run on its own threads until Stop() (or its destructor) has returned.
// A handler that reads more than its own copies (a fixture's members, a test's locals) must
// not outlive them: stop the server before they go, in the fixture's TearDown or destructor
// (members are destroyed in reverse order, so a server declared before the data its
// handlers read would outlive it), after letting every held handler end. GatedBody does so
// itself.
//
// A test program using this header links cpp-httplib (Debian's libcpp-httplib-dev, which
// is built with OpenSSL, zlib and Brotli support; the macros below match that build), and
// also ssl and crypto when it calls MakeTestCertificate.
#pragma once

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vornel::test {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::string path;    // without the query
    HeaderList headers;  // sorted by name (the server does not keep their order)
    std::string body;

    // The first value of a header (name matched ignoring case); empty when absent.
    std::string header(const std::string& name) const {
        for (const auto& [k, v] : headers) {
            if (k.size() == name.size() &&
                std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                })) {
                return v;
            }
        }
        return {};
    }
    bool has(const std::string& name) const {
        for (const auto& kv : headers) {
            if (kv.first.size() == name.size() && strcasecmp(kv.first.c_str(), name.c_str()) == 0) return true;
        }
        return false;
    }
};

class LoopbackServer {
public:
    // A plain HTTP server.
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) { Init(); }
    // An HTTPS server with a certificate and key in PEM files (see MakeTestCertificate).
    LoopbackServer(const std::string& certFile, const std::string& keyFile)
        : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())),
          secure_(true) {
        Init();
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The underlying server, for handlers of any kind (register before Start).
    httplib::Server& server() { return *server_; }

    // Answers GET, HEAD and POST of `path` (exact, without query) with fixed content.
    void Reply(const std::string& path, int status, std::string body,
               std::string contentType = "text/plain", HeaderList headers = {}) {
        auto handler = [=](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            for (const auto& [k, v] : headers) res.set_header(k, v);
            res.set_content(body, contentType);
        };
        server_->Get(Escape(path), handler);
        server_->Post(Escape(path), handler);
    }

    // Redirects GET, HEAD and POST of `path` to `location` (absolute or relative).
    void Redirect(const std::string& path, const std::string& location, int status = 302) {
        Reply(path, status, "moved", "text/plain", {{"Location", location}});
    }

    // Answers `path` after `delay`, or at once when the server stops.
    void Slow(const std::string& path, std::chrono::milliseconds delay, std::string body) {
        server_->Get(Escape(path), [=, this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            cv_.wait_for(lock, delay, [this] { return stopping_; });
            res.set_content(body, "text/plain");
        });
    }

    bool Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_->is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server_->is_running();
    }

    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https) followed by `path`.
    std::string Url(const std::string& path = "/") const {
        return std::string(secure_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    std::vector<RecordedRequest> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    void Init() {
        server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            RecordedRequest r;
            r.method = req.method;
            r.target = req.target;
            r.path = req.path;
            for (const auto& kv : req.headers) r.headers.push_back(kv);
            r.body = req.body;
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(std::move(r));
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }

    static std::string Escape(const std::string& path) {
        std::string out;
        for (char c : path) {
            if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
            out += c;
        }
        return out;
    }

    std::unique_ptr<httplib::Server> server_;
    bool secure_ = false;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool stopping_ = false;
    std::vector<RecordedRequest> requests_;
};

// A body of `size` bytes served at `path` (exact) of `server`, sent only up to a gate the test
// moves: a transfer held part-way. Going, it lets the held reply end and stops the server
// before the body and the gate go.
class GatedBody {
public:
    GatedBody(LoopbackServer& server, const std::string& path, std::size_t size, char fill = 'g')
        : server_(server), body_(size, fill) {
        server.server().Get(path, [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(body_.size(), "application/octet-stream",
                                     [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         std::unique_lock lock(m_);
                                         cv_.wait(lock, [&] { return gate_ > offset || open_; });
                                         if (gate_ <= offset) return false;
                                         const std::size_t n = std::min(length, gate_ - offset);
                                         lock.unlock();
                                         return sink.write(body_.data() + offset, n);
                                     });
        });
    }
    ~GatedBody() {
        Release();
        server_.Stop();
    }
    GatedBody(const GatedBody&) = delete;
    GatedBody& operator=(const GatedBody&) = delete;

    // Sends the body up to byte `upTo`.
    void Open(std::size_t upTo) {
        std::lock_guard lock(m_);
        gate_ = upTo;
        cv_.notify_all();
    }
    // Lets the reply end where the gate stands (also when the client has gone).
    void Release() {
        std::lock_guard lock(m_);
        open_ = true;
        cv_.notify_all();
    }

private:
    LoopbackServer& server_;
    std::string body_;
    std::mutex m_;
    std::condition_variable cv_;
    std::size_t gate_ = 0;
    bool open_ = false;
};

struct RawRequest {
    std::string head;  // request line and header lines through the empty line, as received
    std::string body;  // the Content-Length bytes after it
};

class RawHttpServer {
public:
    explicit RawHttpServer(std::string response =
                               "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                               "Content-Length: 2\r\nConnection: close\r\n\r\nok")
        : response_(std::move(response)) {}
    ~RawHttpServer() { Stop(); }
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    bool Start() {
        if (::pipe(wake_) != 0) return false;
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listen_ < 0) return false;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 16) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            return false;
        }
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Loop(); });
        return true;
    }

    void Stop() {
        if (thread_.joinable()) {
            const char x = 'x';
            [[maybe_unused]] const ssize_t n = ::write(wake_[1], &x, 1);
            thread_.join();
        }
        for (int* fd : {&listen_, &wake_[0], &wake_[1]}) {
            if (*fd >= 0) ::close(*fd);
            *fd = -1;
        }
    }

    int port() const { return port_; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    std::vector<RawRequest> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    void Loop() {
        for (;;) {
            pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (fds[1].revents) return;
            if (!(fds[0].revents & POLLIN)) continue;
            const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            Serve(fd);
            ::close(fd);
        }
    }

    // Reads one request (giving up after 5 s of silence) and answers it.
    void Serve(int fd) {
        timeval tv{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        std::string data;
        char buf[4096];
        std::size_t end = std::string::npos;
        while ((end = data.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            data.append(buf, static_cast<std::size_t>(n));
        }
        RawRequest r;
        r.head = data.substr(0, end + 4);
        std::size_t length = 0;
        std::string lower = r.head;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::size_t cl = lower.find("\r\ncontent-length:");
        if (cl != std::string::npos) length = std::strtoul(lower.c_str() + cl + 17, nullptr, 10);
        r.body = data.substr(end + 4);
        while (r.body.size() < length) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            r.body.append(buf, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(std::move(r));
        }
        std::size_t sent = 0;
        while (sent < response_.size()) {
            const ssize_t n = ::send(fd, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::shutdown(fd, SHUT_WR);
    }

    std::string response_;
    int listen_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<RawRequest> requests_;
};

// A port on 127.0.0.1 where nothing listens (bound for a moment, then freed).
inline int UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        port = ntohs(addr.sin_port);
    }
    ::close(fd);
    return port;
}

// Writes a self-signed certificate for 127.0.0.1 (also its own authority) and its key as
// PEM files "cert.pem" and "key.pem" in `dir`. False on failure.
inline bool MakeTestCertificate(const std::filesystem::path& dir) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            ok = ok && ext && X509_add_ext(cert, ext, -1) == 1;
            X509_EXTENSION_free(ext);
        }
        ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* c = std::fopen((dir / "cert.pem").c_str(), "w");
        FILE* k = std::fopen((dir / "key.pem").c_str(), "w");
        ok = c && k && PEM_write_X509(c, cert) == 1 &&
             PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        if (c) std::fclose(c);
        if (k) std::fclose(k);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

}  // namespace vornel::test
