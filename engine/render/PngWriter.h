#pragma once

#include <string>

#include "engine/assets/ImageData.h"

namespace engine {

// Writes RGBA pixels (top row first) as a PNG file. False with a reason when it cannot.
bool WritePng(const std::string& path, const ImageData& image, std::string& error);

}  // namespace engine
