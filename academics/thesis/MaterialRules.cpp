/*
 * Holds the rules by which thesis materials are drawn, merged and checked. Draw picks table rows
 * by weight and turns them into cards through Card, while Merge combines three cards into the row
 * that fits the resulting group and level. Both rest on GroupOf, which derives a group from the id
 * lists in ConstValue. CheckTables makes sure beforehand that each group and level Merge can ask
 * for has a row. No state is kept between calls, but the results depend on the shared random
 * source.
 */
#include "academics/thesis/MaterialRules.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "academics/courses/CourseCandidates.h"
#include "academics/thesis/ProposalRules.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "engine/random/Random.h"

namespace Veltric {

namespace {

bool In(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

// The value at least two of the three share, or none.
std::optional<int> Majority(int a, int b, int c) {
  // 1, 1, 2 gives 1; 0, 1, 2 gives none, and Merge then draws a value instead.
  if (a == b || a == c) return a;
  if (b == c) return b;
  return std::nullopt;
}

}  // namespace

int MaterialRules::GroupOf(int id) {
  const std::vector<int>* lists[kGroups] = {&ConstValue::qingGan, &ConstValue::biaoDa, &ConstValue::luoJi,
                                            &ConstValue::jiYi,    &ConstValue::zhishi, &ConstValue::wanNeng,
                                            &ConstValue::jinDian};
  // The position in the array is the group number, so the order of the lists matters; an id found
  // in two lists takes the earlier group.
  for (int g = 0; g < kGroups; ++g)
    if (In(*lists[g], id)) return g;
  return 0;
}

bool MaterialRules::IsUniversal(int id) { return In(ConstValue::wanNeng, id); }

// Whole-number division: 120 gives 2 + 10 = 12.
int MaterialRules::StoreCap(int memorization) { return memorization / 50 + 10; }

const char* MaterialRules::TypeName(int type) {
  static const char* const kNames[] = {"论点", "论据", "论证"};
  return type >= 0 && type <= 2 ? kNames[type] : nullptr;
}

MatChaLunData MaterialRules::Card(const PaperData& row) {
  MatChaLunData m;
  m.id = row.id;
  m.name = row.name;
  m.level = row.level;
  m.rate = engine::Random::Range(row.rateLow, row.rateHigh);
  m.MaxRate = row.rateHigh;
  m.attrType = GroupOf(row.id);
  m.type = engine::Random::Range(0, 3);
  return m;
}

std::vector<MatChaLunData> MaterialRules::Draw(const std::vector<PaperData>& table, bool precise) {
  // A negative weight counts as 0, so it cannot pull the running sum down.
  auto weight = [precise](const PaperData& row) { return std::max(0, precise ? row.weightAD : row.weight); };
  std::int64_t total = 0;
  for (const PaperData& row : table) total += weight(row);
  // Range takes an int, so the 64-bit sum is capped before the cast.
  total = std::min<std::int64_t>(total, INT_MAX);
  std::vector<const PaperData*> pool;
  if (total > 0) {
    // One draw per table row, with the row left in place, so a row can enter the pool several
    // times and two cards can share an id.
    for (size_t n = 0; n < table.size(); ++n) {
      const int a = engine::Random::Range(0, static_cast<int>(total));
      std::int64_t running = 0;
      for (const PaperData& row : table) {
        running += weight(row);
        // Each row owns as many numbers as its weight. With weights 2, 0 and 3 the total is 5: 0
        // and 1 pick the first row, 2 to 4 the third, and the second is never picked.
        if (a < running) {
          pool.push_back(&row);
          break;
        }
      }
    }
  }
  std::vector<MatChaLunData> cards;
  for (int position : CourseCandidates::ShuffledPositions(static_cast<int>(pool.size()))) {
    if (cards.size() == 3) break;
    cards.push_back(Card(*pool[position]));
  }
  return cards;
}

int MaterialRules::MergedLevel(int l1, int l2, int l3) {
  const int top = std::max({l1, l2, l3});
  if (l1 == l2 && l2 == l3) {
    const int r = engine::Random::Range(0, 100);
    // r runs from 0 to 99, so 59 draws in 100 gain two grades and 41 gain one, up to the top
    // grade.
    return std::min(kTopLevel, r > 40 ? l1 + 2 : l1 + 1);
  }
  if (l1 != l2 && l2 != l3 && l1 != l3) return top;
  // Only a pair at the highest level lifts the result: 3, 3, 1 gives 4, but 2, 2, 4 stays at 4.
  const int atTop = (l1 == top) + (l2 == top) + (l3 == top);
  return atTop >= 2 ? std::min(kTopLevel, top + 1) : top;
}

std::optional<MatChaLunData> MaterialRules::Merge(const MatChaLunData& m1, const MatChaLunData& m2,
                                                  const MatChaLunData& m3) {
  const int top = std::max({m1.level, m2.level, m3.level});
  const int level = MergedLevel(m1.level, m2.level, m3.level);
  // Summed in 64 bits, then rounded down: 10, 20 and 31 give 20.
  const int q = static_cast<int>((std::int64_t{m1.rate} + m2.rate + m3.rate) / 3);
  int rate = 0;
  // The same top level keeps the average and one grade more adds 1. A gain of two grades matches
  // neither case and leaves the rate at 0.
  if (level == top) rate = q;
  else if (level == top + 1) rate = q + 1;
  const int type = Majority(m1.type, m2.type, m3.type).value_or(-1);
  MatChaLunData result;
  result.type = type >= 0 ? type : engine::Random::Range(0, 3);
  const std::optional<int> group = Majority(m1.attrType, m2.attrType, m3.attrType);
  // The draw covers groups 0 to 5, so group 6 comes only from two or more materials of that group.
  result.attrType = group ? *group : engine::Random::Range(0, 6);
  const PaperData* row = ToolsUtil::GetPaperDataById(result.attrType, level);
  if (!row) return std::nullopt;
  result.id = row->id;
  result.name = row->name;
  result.level = level;
  result.MaxRate = row->rateHigh;
  result.rate = result.attrType == 6 ? 0 : rate;
  return result;
}

engine::Status MaterialRules::CheckTables(const std::vector<PaperData>& materials, const std::vector<PaperTitle>& titles) {
  // An empty table draws nothing, so nothing is ever merged; a partial one would be found out
  // only in the middle of a game.
  for (int group = 0; group < kGroups && !materials.empty(); ++group)
    for (int level = 0; level <= kTopLevel; ++level) {
      // GroupOf also answers 0 for an unlisted id, so a row counts for group 0 only when its id
      // really is in that group's list.
      const bool found = std::ranges::any_of(
          materials, [&](const PaperData& row) { return row.level == level && row.id > 0 && GroupOf(row.id) == group &&
                                                        (group != 0 || In(ConstValue::qingGan, row.id)); });
      if (!found)
        return engine::Status::Fail(engine::ErrorCode::Format,
                                     "Config/paper/paper_data: no material of group " + std::to_string(group) +
                                         " at level " + std::to_string(level) + "; merging into it would find no row");
    }
  for (const PaperTitle& title : titles)
    for (const std::string& entry : title.requirementHigh) {
      TitleRequirement r;
      // Empty entries are let through; the first one that cannot be read ends the check with its
      // title and text.
      if (!entry.empty() && !ProposalRules::ParseRequirement(entry, r))
        return engine::Status::Fail(engine::ErrorCode::Format,
                                     "Config/paper/paper_title: title " + std::to_string(title.id) + " has the requirement \"" +
                                         entry + "\"; expected k_v with k 0, 1 or 2");
    }
  return engine::Status::Ok();
}

}  // namespace Veltric
