/*
 * Grades the bank internship from its saved record, the two event logs and the sum of the meeting
 * scores, then lets the story continue with EventCheck.
 */
#include "campus/summer/PanelShiXiCal.h"

#include <map>
#include <vector>

#include "campus/summer/LiHuiMeeting.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/app/App.h"

namespace Veltric {

SettlementPlan PanelShiXiCal::Evaluate() {
  using K = FileSaveConstKey;
  const auto job = ToolsUtil::LoadDataOr<ShiXiData>(K::save_keySumerrShiXi, {});
  // The scores are those PanelLiHui saves as each meeting opens; with no saved map the total is 0.
  const int total = LiHuiMeeting::Total(ToolsUtil::LoadDataOr<std::map<int, int>>(K::save_keySummerTotalYeJI, {}));
  return SettlementPlans::Internship(job, ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {}),
                                     ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventOperator, {}), total);
}

void PanelShiXiCal::HandBack() { engine::App::Current().bus().Send(EventCheck{}); }

}  // namespace Veltric
