/*
 * Settles the restaurant job: Evaluate runs the last business round and builds the plan from the
 * saved record, and HandBack picks how the story goes on. A saved flag links the steps: it goes up
 * after the round and comes down in OnGranted, so evaluating again before the grant reuses the
 * same result.
 */
#include "campus/summer/PanelDaGongCal.h"

#include <algorithm>
#include <vector>

#include "campus/summer/RestaurantBusiness.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/ui/PanelManager.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

std::vector<int> DoneLog() { return ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {}); }

}  // namespace

SettlementPlan PanelDaGongCal::Evaluate() {
  if (!ToolsUtil::LoadDataOr<bool>(K::save_keyDaGongCalUpdated, false)) {
    RestaurantBusiness::Run();
    ToolsUtil::SaveData(K::save_keyDaGongCalUpdated, true);
  }
  // Loaded after the round, so that the plan rests on the record as the round left it.
  const auto shop = ToolsUtil::LoadDataOr<HuoGuoDianData>(K::save_keySumerrHuoGuoDian, {});
  return SettlementPlans::Restaurant(shop, DoneLog());
}

void PanelDaGongCal::OnGranted() { ToolsUtil::SaveData(K::save_keyDaGongCalUpdated, false); }

void PanelDaGongCal::HandBack() {
  auto& app = engine::App::Current();
  auto& panels = app.Service<engine::PanelManager>();
  const std::vector<int> done = DoneLog();
  // With the secret event in the done log only JuBaoEventC is sent; the early return keeps
  // CloseTalk and EventCheck from ending the dialogue that is to go on.
  if (std::ranges::find(done, kSecretEvent) != done.end()) {
    panels.SendUIMessage(UIEventID::JuBaoEventC);
    return;
  }
  panels.SendUIMessage(UIEventID::CloseTalk);
  app.bus().Send(EventCheck{});
}

}  // namespace Veltric
