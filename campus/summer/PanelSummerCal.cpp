/*
 * Grades the survival trip from its saved record, the done log and the list of open switches, and
 * reports to the hub when the panel closes.
 */
#include "campus/summer/PanelSummerCal.h"

#include <vector>

#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/ui/PanelManager.h"

namespace Veltric {

SettlementPlan PanelSummerCal::Evaluate() {
  using K = FileSaveConstKey;
  // Before the trip starts there is no record: it reads as all zeros.
  const auto trip = ToolsUtil::LoadDataOr<SummerLVData>(K::save_keySumerrLvYou, {});
  return SettlementPlans::Trip(trip, ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {}),
                               ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keySwitchOpen, {}));
}

// The message belongs to closing itself, so a button handler that closes the panel must not send
// it again.
void PanelSummerCal::OnClose() {
  engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UIEventID::Summer2EndCal);
}

}  // namespace Veltric
