/*
 * Sorts turns by looking them up in two ConstValue lists, and reads summer activity from saved
 * flags, not from the turn number.
 */
#include "turnloop/story/TurnKind.h"

#include <algorithm>

#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"

namespace Veltric {

bool TurnKind::IsSummerTurn(int turn) { return std::ranges::find(ConstValue::SummerTurn, turn) != ConstValue::SummerTurn.end(); }

bool TurnKind::IsWinterTurn(int turn) { return std::ranges::find(ConstValue::WinterTurn, turn) != ConstValue::WinterTurn.end(); }

bool TurnKind::SummerActivityRuns() {
  using K = FileSaveConstKey;
  // The first set flag ends the search, so later ones are not loaded.
  for (const char* flag : {K::save_keySumerrDaGongStatue, K::save_keySumerrDuJiaStatue, K::save_keySumerrShiXiStatue})
    if (ToolsUtil::LoadDataOr<bool>(flag, false)) return true;
  return false;
}

}  // namespace Veltric
