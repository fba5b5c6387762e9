/*
 * Hashes bytes through OpenSSL's one-shot digest call and spells the result in hex, throwing if
 * the call fails.
 */
#include "platform/services/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace plat {

std::string sha256Hex(std::string_view bytes) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("sha256: the digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        // High half first: byte 0xA7 gives "a7", so 32 bytes become 64 digits.
        out += kHex[md[i] >> 4];
        out += kHex[md[i] & 0xF];
    }
    return out;
}

}  // namespace plat
