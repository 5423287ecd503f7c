/*
 * Computes what the ten writing slots are worth. Totals walks the slots by number, takes each
 * filled one through Slot, values it with ValueOf and adds it to the total named in the Slots
 * table. ValueOf depends on the role's attributes, so the same materials can give other totals
 * once the role changes. Fill and SaveTotals then prepare the results for the bars and the save.
 */
#include "academics/thesis/ThesisWriting.h"

#include <algorithm>
#include <cmath>

#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

bool In(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

// The study attribute a material of effect type 0 draws on; none for the universal and
// classic materials and for an id in no group.
std::optional<int> AttributeOf(int id, const RoleInfo& role) {
  // The lists are tested in this order, so an id found in two of them takes the attribute of the
  // first.
  if (In(ConstValue::qingGan, id)) return role.Emotion;
  if (In(ConstValue::biaoDa, id)) return role.Expression;
  if (In(ConstValue::luoJi, id)) return role.Logic;
  if (In(ConstValue::jiYi, id)) return role.Memorization;
  if (In(ConstValue::zhishi, id)) return role.KnowLedge;
  return std::nullopt;
}

}  // namespace

const std::array<WritingSlot, ThesisWriting::kSlots>& ThesisWriting::Slots() {
  // The order must match the field list in Slot, since both are indexed with s - 1. The LJ slots
  // take type 0 and feed points, the LD slots type 1 and evidence, the LZ slots type 2 and
  // argument.
  static const std::array<WritingSlot, kSlots> slots = {{{"LJ1", 0, "论点", 0},
                                                         {"LJ2", 0, "论点", 0},
                                                         {"LJ3", 0, "论点", 0},
                                                         {"LD1", 1, "论据", 1},
                                                         {"LD2", 1, "论据", 1},
                                                         {"LD3", 1, "论据", 1},
                                                         {"LD4", 1, "论据", 1},
                                                         {"LZ1", 2, "论证", 2},
                                                         {"LZ2", 2, "论证", 2},
                                                         {"LZ3", 2, "论证", 2}}};
  return slots;
}

std::optional<MatChaLunData>& ThesisWriting::Slot(MatChaLunDataAllAdd& a, int s) {
  std::optional<MatChaLunData>* fields[kSlots] = {&a.matchLJData1, &a.matchLJData2, &a.matchLJData3, &a.matchLDData1,
                                                  &a.matchLDData2, &a.matchLDData3, &a.matchLDData4, &a.matchLZData1,
                                                  &a.matchLZData2, &a.matchLZData3};
  // A number outside 1 to 10 is clamped to the nearest slot, so 0 reaches the first field and 11
  // the last, and the index stays inside the array.
  return *fields[std::clamp(s, 1, kSlots) - 1];
}

const std::optional<MatChaLunData>& ThesisWriting::Slot(const MatChaLunDataAllAdd& a, int s) {
  // The cast only reuses the lookup above; nothing is written, and the result is const again for
  // the caller.
  return Slot(const_cast<MatChaLunDataAllAdd&>(a), s);
}

// Effect type 0 multiplies the effect by one attribute, type 1 by the sum of all five, and type 2
// takes it as it is. An effect of 1.5 with an attribute of 80 gives 120 under type 0.
float ThesisWriting::ValueOf(const MatChaLunData& material, const RoleInfo& role) {
  const PaperData* row = ToolsUtil::GetPaperDataById(material.id);
  if (!row) return 0;
  switch (row->effectType) {
    case 0: {
      const std::optional<int> attribute = AttributeOf(row->id, role);
      return attribute ? row->effect * static_cast<float>(*attribute) : 0.0f;
    }
    case 1:
      return row->effect * static_cast<float>(role.Emotion + role.Expression + role.Logic + role.Memorization +
                                              role.KnowLedge);
    case 2: return row->effect;
    default: return 0;
  }
}

ThesisTotals ThesisWriting::Totals(const MatChaLunDataAllAdd& slots, const RoleInfo& role) {
  ThesisTotals t;
  float* totals[3] = {&t.points, &t.evidence, &t.argument};
  for (int s = 1; s <= kSlots; ++s) {
    const std::optional<MatChaLunData>& material = Slot(slots, s);
    if (!material) continue;
    ++t.count;
    t.plagiarism += static_cast<float>(material->rate);
    *totals[Slots()[s - 1].total] += ValueOf(*material, role);
  }
  // Rounding up comes after the summing: two values of 10.2 make 20.4 and become 21, where
  // rounding each first would give 22.
  for (float* total : {&t.points, &t.evidence, &t.argument, &t.plagiarism}) *total = std::ceil(*total);
  return t;
}

void ThesisWriting::SaveTotals(const ThesisTotals& t) {
  // Converting a float outside the int range is undefined, so the value is clamped to a range that
  // fits before the cast.
  auto whole = [](float v) { return static_cast<int>(std::clamp(v, -2.0e9f, 2.0e9f)); };
  ToolsUtil::SaveData(K::save_keyLunTotalPro, t.count);
  ToolsUtil::SaveData(K::save_keyLunChongYingPro, whole(t.points));
  ToolsUtil::SaveData(K::save_keyLunWanShanPro, whole(t.evidence));
  ToolsUtil::SaveData(K::save_keyLunXinFuPro, whole(t.argument));
  ToolsUtil::SaveData(K::save_keyLunChaChongPro, t.plagiarism);
}

float ThesisWriting::Fill(float value, float target) {
  // Written as a negation so that a NaN target also gives an empty bar.
  if (!(target > 0)) return 0;
  return std::clamp(value / target, 0.0f, 1.0f);
}

}  // namespace Veltric
