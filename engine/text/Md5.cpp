/*
 * Hashes the bytes with OpenSSL's MD5 and spells the digest as lowercase hex, throwing if any step
 * fails.
 */
#include "engine/text/Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine::text {

std::string Md5Hex(std::string_view utf8) {
  // The deleter frees the context on the throwing path too.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), utf8.data(), utf8.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
    throw std::runtime_error("MD5 is not available from OpenSSL");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: byte 0x3A becomes "3a", so 16 digest bytes give 32 characters.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0x0F];
  }
  return hex;
}

}  // namespace engine::text
