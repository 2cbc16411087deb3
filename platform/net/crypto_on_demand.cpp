// libcrypto (OpenSSL), opened when the program first needs it: the functions of libcrypto
// that the program calls itself, each passing the call on to the library's own
// (platform/sys/on_demand_library.h). A start that makes no request and checks no update
// never loads it (libcurl, once opened, brings it along). Without the library every call
// fails: no encoding, no key, and a signature that never verifies.
#include <openssl/evp.h>

#include "platform/sys/on_demand_library.h"

namespace {

vornel::OnDemandLibrary& Crypto() {
    static vornel::OnDemandLibrary library(VORNEL_CRYPTO_LIBRARY);
    return library;
}

}  // namespace

// The library's own function of the same name, looked up once.
#define CRYPTO_OWN(name) static auto* const own = Crypto().Find<decltype(::name)>(#name)

extern "C" {

int EVP_EncodeBlock(unsigned char* to, const unsigned char* from, int length) {
    CRYPTO_OWN(EVP_EncodeBlock);
    return own ? own(to, from, length) : 0;
}

EVP_PKEY* EVP_PKEY_new_raw_public_key(int type, ENGINE* engine, const unsigned char* key, size_t length) {
    CRYPTO_OWN(EVP_PKEY_new_raw_public_key);
    return own ? own(type, engine, key, length) : nullptr;
}

void EVP_PKEY_free(EVP_PKEY* key) {
    CRYPTO_OWN(EVP_PKEY_free);
    if (own) own(key);
}

EVP_MD_CTX* EVP_MD_CTX_new(void) {
    CRYPTO_OWN(EVP_MD_CTX_new);
    return own ? own() : nullptr;
}

void EVP_MD_CTX_free(EVP_MD_CTX* context) {
    CRYPTO_OWN(EVP_MD_CTX_free);
    if (own) own(context);
}

int EVP_DigestVerifyInit(EVP_MD_CTX* context, EVP_PKEY_CTX** keyContext, const EVP_MD* type, ENGINE* engine,
                         EVP_PKEY* key) {
    CRYPTO_OWN(EVP_DigestVerifyInit);
    return own ? own(context, keyContext, type, engine, key) : 0;
}

int EVP_DigestVerify(EVP_MD_CTX* context, const unsigned char* signature, size_t signatureLength,
                     const unsigned char* data, size_t dataLength) {
    CRYPTO_OWN(EVP_DigestVerify);
    return own ? own(context, signature, signatureLength, data, dataLength) : 0;
}

}  // extern "C"
