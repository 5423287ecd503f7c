#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Veltric {

// Supplies the text of an asset addressed by its path without extension ("Config/talent");
// no value when the asset does not exist. The engine's asset store provides it in the game.
using TextSource = std::function<std::optional<std::string>(const std::string& pathWithoutExtension)>;

}  // namespace Veltric
