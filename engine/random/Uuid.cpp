/*
 * Formats the two halves as 8-4-4-4-12 hex text by shifting and masking; the buffer holds 36
 * characters and the closing zero.
 */
#include "engine/random/Uuid.h"

#include <cstdio>

namespace engine {

std::string Uuid::ToString() const {
  char buffer[37];
  std::snprintf(buffer, sizeof buffer, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
  return buffer;
}

}  // namespace engine
