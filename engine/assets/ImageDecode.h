#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ImageData.h"

namespace engine {

// Decodes PNG or JPEG bytes to RGBA. Empty when the bytes are not a readable image;
// `error`, when given, then receives the reason.
std::optional<ImageData> DecodeImage(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
std::optional<ImageData> DecodeImage(const std::string& bytes, std::string* error = nullptr);

}  // namespace engine
