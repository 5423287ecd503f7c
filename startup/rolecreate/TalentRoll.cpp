/*
 * Sorts the talents that are not excluded into groups in one pass, then draws from the groups in a
 * fixed order and fills up from group 0. The result holds pointers into the caller's list, so that
 * list must outlive it and stay unchanged.
 */
#include "startup/rolecreate/TalentRoll.h"

#include <algorithm>

#include "core/rules/ToolsUtil.h"
#include "engine/random/Random.h"

namespace Veltric {

namespace {

using Group = std::vector<const TalentData*>;

// An empty group gives null. The index is valid because Range leaves out its upper bound.
const TalentData* Pick(const Group& group) {
  return group.empty() ? nullptr : group[engine::Random::Range(0, static_cast<int>(group.size()))];
}

}  // namespace

std::vector<const TalentData*> TalentRoll::RandomTen(const std::vector<TalentData>& talents,
                                                     const std::vector<int>& excluded) {
  Group a, b, fill;
  std::vector<std::pair<int, Group>> others;  // in order of first appearance
  int n = 0;
  for (const TalentData& t : talents) {
    if (std::find(excluded.begin(), excluded.end(), t.ID) != excluded.end()) continue;
    ++n;
    if (t.group == kGroupA) a.push_back(&t);
    else if (t.group == kGroupB) b.push_back(&t);
    else if (t.group == kGroupFill) fill.push_back(&t);
    else {
      auto it = std::find_if(others.begin(), others.end(), [&](const auto& g) { return g.first == t.group; });
      if (it == others.end()) it = others.insert(others.end(), {t.group, {}});
      it->second.push_back(&t);
    }
  }

  std::vector<const TalentData*> result;
  for (const Group* g : {&a, &b})
    if (const TalentData* t = Pick(*g)) result.push_back(t);
  // Group 0 counts in this total: with 40 talents, 3 in group 1 and 5 in group 2, rest is 32, and
  // a group of 8 has a chance of 0.25. It cannot be 0 inside the loop, as a listed group has at
  // least one member.
  const int rest = n - static_cast<int>(a.size()) - static_cast<int>(b.size());
  for (const auto& [id, group] : others) {
    const float r = engine::Random::Value();
    const float share = static_cast<float>(group.size()) / static_cast<float>(rest);
    if (r < share && result.size() < static_cast<std::size_t>(kCards)) result.push_back(Pick(group));
  }
  const int missing = kCards - static_cast<int>(result.size());
  // The sequence holds distinct positions, so no fill talent is dealt twice.
  for (int position : ToolsUtil::GetRandomSequence(static_cast<int>(fill.size()), missing))
    result.push_back(fill[position]);
  return result;
}

}  // namespace Veltric
