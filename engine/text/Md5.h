#pragma once

#include <string>
#include <string_view>

namespace engine::text {

// MD5 of the bytes of `utf8` as 32 lowercase hex digits (request signatures).
// Throws std::runtime_error if the crypto library refuses MD5 (e.g. a FIPS-only setup).
std::string Md5Hex(std::string_view utf8);

}  // namespace engine::text
