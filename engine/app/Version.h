#pragma once

namespace engine {

// The game's version as set by the build ("0.1.0").
const char* VersionText();

}  // namespace engine
