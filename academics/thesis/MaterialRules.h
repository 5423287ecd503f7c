#pragma once

#include <optional>
#include <string>
#include <vector>

#include "academics/thesis/ThesisMaterialRecords.h"
#include "core/tables/StudyRecords.h"
#include "engine/base/Status.h"

namespace Veltric {

// The thesis materials' rules shared by the library and the study room: groups, the store's cap,
// the library's draw and the study room's merge of three.
class MaterialRules {
 public:
  static constexpr int kGroups = 7;     // 0 to 6
  static constexpr int kTopLevel = 5;   // grades E to S

  // The material group of an id (0 for an id in no list).
  static int GroupOf(int id);
  static bool IsUniversal(int id);
  // Memorization / 50 + 10.
  static int StoreCap(int memorization);
  static const char* TypeName(int type);  // 论点, 论据, 论证; null for another value

  // A fresh material from a table row: its rate drawn from [rateLow, rateHigh), its type from 0 to 2.
  static MatChaLunData Card(const PaperData& row);
  // Three cards (fewer when the weights leave the pool smaller) drawn by weight, or by weightAD
  // for a precise search.
  static std::vector<MatChaLunData> Draw(const std::vector<PaperData>& table, bool precise);

  // The merge of three materials; none when the table has no row for the result's group and
  // level (the load refuses such a table, see CheckTable).
  static std::optional<MatChaLunData> Merge(const MatChaLunData& m1, const MatChaLunData& m2, const MatChaLunData& m3);
  static int MergedLevel(int l1, int l2, int l3);

  // The load's check of the material table: every group has a row at every grade, so that any
  // merge finds its result (an empty table passes: nothing is drawn or merged); and every
  // proposal title's requirement reads as "k_v".
  static engine::Status CheckTables(const std::vector<PaperData>& materials, const std::vector<PaperTitle>& titles);
};

}  // namespace Veltric
