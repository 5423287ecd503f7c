#pragma once

#include <array>

namespace Veltric {

// The five study attributes of a new role: the points to split (totalAttr) cut into five parts,
// none above kMaxPart, each part plus kBase. The values sum to totalAttr + 100 and lie in
// [kBase, kBase + kMaxPart]. Draws come from the engine's random source.
class AttributeRoll {
 public:
  static constexpr int kCount = 5;
  static constexpr int kBase = 20;
  static constexpr int kMaxPart = 80;
  // Setting 0 (the total of the five values) must lie in (kMinTotal, kMaxTotal].
  static constexpr int kMinTotal = kCount * kBase;
  static constexpr int kMaxTotal = kCount * (kBase + kMaxPart);
  // Rejection draws tried before the capped draw below takes over.
  static constexpr int kMaxAttempts = 1000;

  // totalAttr in (0, kCount * kMaxPart]; anything else is clamped into that range.
  static std::array<int, kCount> Roll(int totalAttr);
};

}  // namespace Veltric
