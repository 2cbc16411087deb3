// Helpers of the updater's tests: ZIP archives made with minizip's zip API, Ed25519 key
// pairs and signatures made with OpenSSL at test time (no key is stored anywhere), and small
// file helpers.
#pragma once

#include <minizip/zip.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/text.h"

namespace vornel::test {

struct ZipEntry {
    std::string name;            // as stored (bytes)
    std::string content;
    bool utf8Flag = true;        // general purpose bit 11
    unsigned unixMode = 0;       // with a Unix "made by": S_IFREG | 0644, S_IFLNK | 0777, ...
    bool stored = false;         // no compression
};

// An archive of the entries, made in `dir` and returned as bytes; empty on failure.
inline Bytes MakeZip(const std::filesystem::path& dir, const std::vector<ZipEntry>& entries) {
    const std::filesystem::path file = dir / "made.zip";
    std::filesystem::remove(file);
    zipFile z = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
    if (!z) return {};
    bool ok = true;
    for (const ZipEntry& e : entries) {
        zip_fileinfo info{};
        info.external_fa = static_cast<uLong>(e.unixMode) << 16;
        const uLong madeBy = e.unixMode ? (3u << 8) | 20u : 20u;
        ok = ok && zipOpenNewFileInZip4_64(z, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                           e.stored ? 0 : Z_DEFLATED, e.stored ? 0 : Z_DEFAULT_COMPRESSION, 0,
                                           -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, madeBy,
                                           e.utf8Flag ? (1u << 11) : 0u, 0) == ZIP_OK;
        ok = ok && (e.content.empty() ||
                    zipWriteInFileInZip(z, e.content.data(), static_cast<unsigned>(e.content.size())) == ZIP_OK);
        ok = ok && zipCloseFileInZip(z) == ZIP_OK;
    }
    ok = zipClose(z, nullptr) == ZIP_OK && ok;
    if (!ok) return {};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An Ed25519 key pair made now.
class TestKey {
public:
    TestKey() {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        if (ctx && EVP_PKEY_keygen_init(ctx) == 1) EVP_PKEY_keygen(ctx, &key_);
        EVP_PKEY_CTX_free(ctx);
    }
    ~TestKey() { EVP_PKEY_free(key_); }
    TestKey(const TestKey&) = delete;
    TestKey& operator=(const TestKey&) = delete;

    bool ok() const { return key_ != nullptr; }

    Bytes PublicRaw() const {
        Bytes raw(32, '\0');
        std::size_t n = raw.size();
        if (!key_ || EVP_PKEY_get_raw_public_key(key_, reinterpret_cast<unsigned char*>(raw.data()), &n) != 1)
            return {};
        raw.resize(n);
        return raw;
    }
    Text PublicBase64() const { return Text(Base64(PublicRaw())); }
    Text PublicHex() const { return Text(Hex(PublicRaw())); }

    // The raw 64-byte signature of `message`.
    Bytes Sign(const Bytes& message) const {
        Bytes sig(64, '\0');
        std::size_t n = sig.size();
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        const bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_) == 1 &&
                        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &n,
                                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
        EVP_MD_CTX_free(ctx);
        if (!ok) return {};
        sig.resize(n);
        return sig;
    }

    static std::string Base64(const Bytes& raw) {
        std::string out(4 * ((raw.size() + 2) / 3) + 1, '\0');
        const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(raw.data()), static_cast<int>(raw.size()));
        out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return out;
    }
    static std::string Hex(const Bytes& raw) {
        static const char digits[] = "0123456789abcdef";
        std::string out;
        for (unsigned char c : raw) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out;
    }

private:
    EVP_PKEY* key_ = nullptr;
};

inline Bytes ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool WriteAll(const std::filesystem::path& p, const Bytes& bytes, unsigned mode = 0600) {
    {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << bytes;
        if (!out) return false;
    }
    return ::chmod(p.c_str(), mode) == 0;
}

// Waits (up to 20 s) for a condition that another thread or process brings about.
inline bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 20000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// A shell script that appends "<tag> <first argument>" to `marker`.
inline Bytes MarkerScript(const std::filesystem::path& marker, const std::string& tag) {
    return "#!/bin/sh\necho \"" + tag + " $1\" >> '" + marker.string() + "'\n";
}

}  // namespace vornel::test
