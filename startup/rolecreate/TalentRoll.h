#pragma once

#include <vector>

#include "core/tables/TraitRecords.h"

namespace Veltric {

// The ten talents offered at role creation: one of group 1, one of group 2, one of each other
// group with a chance of its share of the talents outside groups 1 and 2, then distinct talents
// of group 0 up to ten. Draws come from the engine's random source.
class TalentRoll {
 public:
  static constexpr int kCards = 10;
  static constexpr int kGroupA = 1;
  static constexpr int kGroupB = 2;
  static constexpr int kGroupFill = 0;

  // Talents whose id is in `excluded` (those locked cards hold) take no part, so a roll never
  // repeats a kept talent. Fewer than ten when group 0 runs short.
  static std::vector<const TalentData*> RandomTen(const std::vector<TalentData>& talents,
                                                  const std::vector<int>& excluded = {});
};

}  // namespace Veltric
