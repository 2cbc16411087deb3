// Ed25519 signature checks with OpenSSL.
#include "app/update/signature.h"

#include <openssl/evp.h>

#include <memory>
#include <string_view>

#include "platform/text/hex.h"
#include "platform/text/text.h"

namespace vornel::update {

namespace {

std::optional<Bytes> FromHex(std::string_view s, std::size_t size) {
    if (s.size() != 2 * size) return std::nullopt;
    return BytesOfHex(s);
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict base64: exactly the length `size` bytes need, "=" only as the final padding.
std::optional<Bytes> FromBase64(std::string_view s, std::size_t size) {
    if (s.size() != 4 * ((size + 2) / 3)) return std::nullopt;
    const std::size_t padding = (3 - size % 3) % 3;
    Bytes out;
    unsigned acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i >= s.size() - padding) {
            if (s[i] != '=') return std::nullopt;
            continue;
        }
        const int v = Base64Value(s[i]);
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    if (out.size() != size) return std::nullopt;
    return out;
}

struct KeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct ContextDeleter {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

}  // namespace

std::optional<Bytes> DecodeBinaryText(const Bytes& text, std::size_t size) {
    try {
        if (size == 0) return std::nullopt;
        if (text.size() == size) return text;
        const std::string_view s = TrimAsciiBlanks(text);
        if (auto hex = FromHex(s, size)) return hex;
        return FromBase64(s, size);
    } catch (...) {
        return std::nullopt;
    }
}

bool VerifyPackageSignature(const Bytes& package, const Bytes& signature, const Text& publicKey) {
    try {
        const std::optional<Bytes> key = DecodeBinaryText(publicKey.bytes(), kPublicKeyBytes);
        const std::optional<Bytes> sig = DecodeBinaryText(signature, kSignatureBytes);
        if (!key || !sig) return false;
        std::unique_ptr<EVP_PKEY, KeyDeleter> pkey(EVP_PKEY_new_raw_public_key(
            EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key->data()), key->size()));
        if (!pkey) return false;
        std::unique_ptr<EVP_MD_CTX, ContextDeleter> ctx(EVP_MD_CTX_new());
        if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
        return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(sig->data()), sig->size(),
                                reinterpret_cast<const unsigned char*>(package.data()), package.size()) == 1;
    } catch (...) {
        return false;
    }
}

}  // namespace vornel::update
