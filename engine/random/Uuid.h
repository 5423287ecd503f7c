#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A 128-bit id. Random::NewId fills it as an RFC 4122 version-4 id.
struct Uuid {
  uint64_t high = 0;  // first 8 bytes as written: "xxxxxxxx-xxxx-4xxx"
  uint64_t low = 0;   // last 8 bytes: "yxxx-xxxxxxxxxxxx"

  // "1b4e28ba-2fa1-41d2-883f-0016d3cca427": 8-4-4-4-12 lowercase hex digits.
  std::string ToString() const;

  friend bool operator==(const Uuid&, const Uuid&) = default;
};

}  // namespace engine
