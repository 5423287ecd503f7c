#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

// A small RGBA picture whose every pixel differs, so a swapped row or channel shows.
std::vector<std::uint8_t> GradientRgba(int width, int height);
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
std::string EncodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine::testing
