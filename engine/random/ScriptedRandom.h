#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

#include "engine/random/RandomSource.h"

namespace engine {

// One draw a rule asked for: which call, and the range it passed (0 and 1 for Value).
struct RandomDraw {
  enum class Kind { Int, Float, Value };
  Kind kind = Kind::Int;
  double min = 0;
  double max = 0;

  static RandomDraw Int(int min, int max) { return {Kind::Int, double(min), double(max)}; }
  static RandomDraw Float(float min, float max) { return {Kind::Float, double{min}, double{max}}; }
  static RandomDraw Value() { return {Kind::Value, 0, 1}; }
  friend bool operator==(const RandomDraw&, const RandomDraw&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RandomDraw& d);
};

// A random source for tests: while it lives, the game's draws (Random) return the listed
// values in call order, and every call is recorded with its kind and range. A draw past the
// end of the list, or a listed value the call could not have returned (outside its range, a
// fraction for an integer draw), throws std::logic_error naming the call, so a test fails at
// the draw that differs from the script.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> values);
  ~ScriptedRandom() override;
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  int Range(int min, int max) override;
  float Range(float min, float max) override;
  float Value() override;

  const std::vector<RandomDraw>& draws() const { return draws_; }
  size_t left() const { return draws_.size() < values_.size() ? values_.size() - draws_.size() : 0; }

 private:
  double Next(const RandomDraw& draw, bool (*fits)(const RandomDraw&, double));

  std::vector<double> values_;
  std::vector<RandomDraw> draws_;
  RandomSource* previous_;
};

}  // namespace engine
