#include "startup/rolecreate/AttributeRoll.h"

#include <algorithm>

#include "engine/random/Random.h"

namespace Veltric {

namespace {

// Four sorted cuts of [0, total) give five parts; false when one part is too large.
bool TryCuts(int total, std::array<int, AttributeRoll::kCount>& parts) {
  std::array<int, AttributeRoll::kCount - 1> cuts{};
  for (int& c : cuts) c = engine::Random::Range(0, total);
  std::sort(cuts.begin(), cuts.end());
  int previous = 0;
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    parts[i] = cuts[i] - previous;
    previous = cuts[i];
  }
  parts.back() = total - previous;
  return std::all_of(parts.begin(), parts.end(), [](int p) { return p <= AttributeRoll::kMaxPart; });
}

// Near the top of the range the cuts almost never fit; each part is then drawn within what the
// parts after it can still take, which always succeeds.
void CappedParts(int total, std::array<int, AttributeRoll::kCount>& parts) {
  int left = total;
  for (int i = 0; i < AttributeRoll::kCount - 1; ++i) {
    const int after = AttributeRoll::kCount - 1 - i;
    const int low = std::max(0, left - after * AttributeRoll::kMaxPart);
    const int high = std::min(AttributeRoll::kMaxPart, left);
    parts[i] = engine::Random::Range(low, high + 1);
    left -= parts[i];
  }
  parts.back() = left;
}

}  // namespace

std::array<int, AttributeRoll::kCount> AttributeRoll::Roll(int totalAttr) {
  const int total = std::clamp(totalAttr, 1, kCount * kMaxPart);
  std::array<int, kCount> parts{};
  bool fitted = false;
  for (int attempt = 0; attempt < kMaxAttempts && !fitted; ++attempt) fitted = TryCuts(total, parts);
  if (!fitted) CappedParts(total, parts);
  for (int& p : parts) p += kBase;
  return parts;
}

}  // namespace Veltric
