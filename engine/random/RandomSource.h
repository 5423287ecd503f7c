#pragma once

namespace engine {

// Where the game's draws come from (see Random). The game runs on one seeded source; a test
// may put another in its place, such as ScriptedRandom, to pin the exact draws a rule makes.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer in [min, max); min when max <= min.
  virtual int Range(int min, int max) = 0;
  // A float in [min, max], both ends included (either order of the bounds).
  virtual float Range(float min, float max) = 0;
  // A float in [0, 1], both ends included.
  virtual float Value() = 0;
};

}  // namespace engine
