#include "engine/random/Random.h"

#include <algorithm>
#include <random>
#include <utility>

namespace engine {

namespace {

std::mt19937_64 SystemSeeded() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  return std::mt19937_64(seed);
}

class SeededSource final : public RandomSource {
 public:
  int Range(int min, int max) override {
    if (max <= min) return min;
    // 64-bit bounds: max - 1 and the span never overflow, whatever ints the caller passes.
    std::uniform_int_distribution<int64_t> pick(min, int64_t{max} - 1);
    return static_cast<int>(pick(engine_));
  }

  float Range(float min, float max) override {
    const double t = Value();
    const double value = double{min} + (double{max} - double{min}) * t;
    // Rounding to float may step just past a bound; keep the promise of [min, max].
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
  }

  float Value() override {
    // 2^24 + 1 equally likely steps from 0 to 1: exact in a float, with 1 reachable.
    constexpr uint64_t kSteps = uint64_t{1} << 24;
    std::uniform_int_distribution<uint64_t> pick(0, kSteps);
    return static_cast<float>(pick(engine_)) / static_cast<float>(kSteps);
  }

  void Seed(uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_ = SystemSeeded();
};

SeededSource& Seeded() {
  static SeededSource source;
  return source;
}

RandomSource*& Replacement() {
  static RandomSource* source = nullptr;
  return source;
}

RandomSource& Current() {
  RandomSource* replacement = Replacement();
  return replacement ? *replacement : Seeded();
}

std::mt19937_64& IdSource() {
  static std::mt19937_64 engine = SystemSeeded();
  return engine;
}

}  // namespace

int Random::Range(int min, int max) { return Current().Range(min, max); }

float Random::Range(float min, float max) { return Current().Range(min, max); }

float Random::Value() { return Current().Value(); }

void Random::Seed(uint64_t seed) { Seeded().Seed(seed); }

void Random::SeedIds(uint64_t seed) { IdSource().seed(seed); }

RandomSource* Random::Use(RandomSource* source) { return std::exchange(Replacement(), source); }

Uuid Random::NewId() {
  Uuid id{IdSource()(), IdSource()()};
  id.high = (id.high & ~uint64_t{0xF000}) | 0x4000;                               // version 4
  id.low = (id.low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // RFC 4122 variant
  return id;
}

}  // namespace engine
