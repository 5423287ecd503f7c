#pragma once

#include <string>
#include <string_view>

namespace engine::text {

// RFC 3986 percent-encoding of the bytes of `utf8` for query values: the unreserved
// characters A-Z a-z 0-9 - _ . ~ stay, every other byte becomes %XX in uppercase hex
// (a space is "%20", never '+').
std::string PercentEncode(std::string_view utf8);

}  // namespace engine::text
