// The update package's signature: a detached Ed25519 signature of the package's bytes,
// checked against the maker's public key (the setting "UpdatePublicKey").
#pragma once

#include <cstddef>
#include <optional>

#include "platform/text/text.h"

namespace vornel::update {

inline constexpr std::size_t kPublicKeyBytes = 32;
inline constexpr std::size_t kSignatureBytes = 64;

// Binary data of exactly `size` bytes given as the raw bytes, or as hex or base64 text
// (spaces and line breaks around it ignored); nothing for anything else.
std::optional<Bytes> DecodeBinaryText(const Bytes& text, std::size_t size);

// True only when `signature` (raw, hex or base64) is a valid Ed25519 signature of
// `package` under `publicKey` (32 raw bytes as hex or base64). An empty or malformed key or
// signature is never valid.
bool VerifyPackageSignature(const Bytes& package, const Bytes& signature, const Text& publicKey);

}  // namespace vornel::update
