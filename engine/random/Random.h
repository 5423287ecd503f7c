#pragma once

#include <cstdint>

#include "engine/random/Uuid.h"

namespace engine {

// The game's one shared random source, seeded from the system at start; Seed makes a run
// reproducible (tests, replays). Main thread only, like the rest of the game loop.
class Random {
 public:
  Random() = delete;

  // An integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  // A float in [min, max], both ends included (either order of the bounds).
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float Value();

  static void Seed(uint64_t seed);

  // A fresh version-4 id. Drawn from a separate system-seeded source, so ids stay unique
  // across installs even when the shared source has been seeded to a fixed value.
  static Uuid NewId();
};

}  // namespace engine
