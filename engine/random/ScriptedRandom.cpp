/*
 * Stands in for the game's random source and replays a fixed list of numbers. The constructor
 * installs the object through Random::Use and the destructor puts the earlier source back, so
 * nested instances must end in reverse order. The three draw methods describe their call as a
 * RandomDraw and pass it to Next, which records it, takes the next number and checks it against
 * the range.
 */
#include "engine/random/ScriptedRandom.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/random/Random.h"

namespace engine {

namespace {

const char* KindName(RandomDraw::Kind kind) {
  switch (kind) {
    case RandomDraw::Kind::Int: return "Range(int, int)";
    case RandomDraw::Kind::Float: return "Range(float, float)";
    case RandomDraw::Kind::Value: return "Value()";
  }
  return "?";
}

bool FitsInt(const RandomDraw& d, double v) {
  if (v != std::floor(v)) return false;
  // An empty range allows only min, as Random::Range promises; otherwise max is excluded, so
  // Range(0, 3) accepts 0, 1 and 2.
  return d.max <= d.min ? v == d.min : v >= d.min && v < d.max;
}

// The bounds may come in either order, and both ends are allowed.
bool FitsFloat(const RandomDraw& d, double v) { return v >= std::min(d.min, d.max) && v <= std::max(d.min, d.max); }

}  // namespace

std::ostream& operator<<(std::ostream& out, const RandomDraw& d) {
  return out << KindName(d.kind) << " [" << d.min << ", " << d.max << "]";
}

ScriptedRandom::ScriptedRandom(std::vector<double> values)
    : values_(std::move(values)), previous_(Random::Use(this)) {}

ScriptedRandom::~ScriptedRandom() { Random::Use(previous_); }

int ScriptedRandom::Range(int min, int max) { return static_cast<int>(Next(RandomDraw::Int(min, max), FitsInt)); }

float ScriptedRandom::Range(float min, float max) {
  return static_cast<float>(Next(RandomDraw::Float(min, max), FitsFloat));
}

float ScriptedRandom::Value() { return static_cast<float>(Next(RandomDraw::Value(), FitsFloat)); }

double ScriptedRandom::Next(const RandomDraw& draw, bool (*fits)(const RandomDraw&, double)) {
  const size_t call = draws_.size() + 1;
  // Recorded before the checks, so draws() also shows the call that throws.
  draws_.push_back(draw);
  std::ostringstream problem;
  if (call > values_.size()) {
    problem << "scripted random: draw " << call << ", " << draw << ", is past the " << values_.size()
            << " listed values";
    throw std::logic_error(problem.str());
  }
  const double value = values_[call - 1];
  if (!fits(draw, value)) {
    problem << "scripted random: draw " << call << ", " << draw << ", cannot return the listed " << value;
    throw std::logic_error(problem.str());
  }
  return value;
}

}  // namespace engine
