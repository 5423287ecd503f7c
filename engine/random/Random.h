#pragma once

#include <cstdint>

#include "engine/random/RandomSource.h"
#include "engine/random/Uuid.h"

namespace engine {

// The game's one shared random source, seeded from the system at start; Seed makes a run
// reproducible (tests, replays). Every draw of the game goes through here, so a test can
// replace the source with Use. Main thread only, like the rest of the game loop.
class Random {
 public:
  Random() = delete;

  // An integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  // A float in [min, max], both ends included (either order of the bounds).
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float Value();

  // Seeds the shared seeded source (also while another source is in use).
  static void Seed(uint64_t seed);
  // Tests only: makes the ids repeat too (a shuffle by id, as the course draw does, then
  // repeats). The game never calls it, so a fixed game seed still gives fresh ids.
  static void SeedIds(uint64_t seed);
  // Draws come from source from now on, or from the shared seeded source again when it is
  // null. Returns the source that was in use (null for the seeded one).
  static RandomSource* Use(RandomSource* source);

  // A fresh version-4 id. Drawn from a separate system-seeded source, so ids stay unique
  // across installs even when the shared source has been seeded or replaced.
  static Uuid NewId();
};

}  // namespace engine
