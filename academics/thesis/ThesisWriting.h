#pragma once

#include <array>
#include <optional>

#include "academics/thesis/LunWenData.h"
#include "academics/thesis/ThesisMaterialRecords.h"
#include "core/state/RoleInfo.h"

namespace Veltric {

// One of the ten writing slots: its widget tag, the material type it takes, the word of its
// question and the total it feeds (0 points, 1 evidence, 2 argumentation).
struct WritingSlot {
  const char* tag;
  int type;
  const char* word;
  int total;
};

// The five totals the rules engine, the character sheet and the graduation report read.
struct ThesisTotals {
  int count = 0;
  float points = 0;       // save_keyLunChongYingPro
  float evidence = 0;     // save_keyLunWanShanPro
  float argument = 0;     // save_keyLunXinFuPro
  float plagiarism = 0;   // save_keyLunChaChongPro
  friend bool operator==(const ThesisTotals&, const ThesisTotals&) = default;
};

// The study room's writing: the slots, a material's value and the totals with their saving.
class ThesisWriting {
 public:
  static constexpr int kSlots = 10;
  static const std::array<WritingSlot, kSlots>& Slots();
  // Slot s (1 to 10) of the saved record.
  static std::optional<MatChaLunData>& Slot(MatChaLunDataAllAdd& slots, int s);
  static const std::optional<MatChaLunData>& Slot(const MatChaLunDataAllAdd& slots, int s);

  // The material's value from its table row and the role's study attributes (0 without a row).
  static float ValueOf(const MatChaLunData& material, const RoleInfo& role);
  // Summed in slot order, then each total raised to a whole number.
  static ThesisTotals Totals(const MatChaLunDataAllAdd& slots, const RoleInfo& role);
  // The five keys; the point, evidence and argumentation totals as integers.
  static void SaveTotals(const ThesisTotals& totals);
  // A bar's fill: value / target, and an empty bar for a target of 0 or less.
  static float Fill(float value, float target);
};

}  // namespace Veltric
