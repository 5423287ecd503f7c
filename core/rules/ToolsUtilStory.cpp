/*
 * Starts one story event by id: it picks the tables that fit the role's current turn, looks the
 * event up and hands everything to the story service.
 */
#include <algorithm>

#include "core/rules/ToolsUtil.h"
#include "engine/base/Log.h"
#include "turnloop/story/MonoGloalEventHandle.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric {

void ToolsUtil::LeadToEventById(int eventId) {
  const RoleInfo role = LoadRole();
  GameManager& gm = GameManager::Instance();
  const bool summer = TurnKind::IsSummerTurn(role.CurrentTurn);
  // Both tables are copied, so moving them into the service call below leaves GameManager's own
  // data intact.
  std::vector<EventCommonData> events = summer ? gm.event_MSummerDG_Data : gm.event_D_Data;
  std::vector<EventConfigData> lines = summer ? gm.event_MSummerDG_Config : gm.event_D_Config;
  std::vector<EventCommonData> queue;
  auto row = std::ranges::find_if(events, [eventId](const EventCommonData& e) { return e.eventID == eventId; });
  // An id missing from the chosen table leaves the queue empty, and the service is still called
  // with it.
  if (row != events.end()) queue.push_back(*row);
  MonoGloalEventHandle* service = MonoGloalEventHandle::Instance();
  if (!service) {
    engine::Log::Error("story event ", eventId, " asked for before the story service exists");
    return;
  }
  service->OnCheckEventTalk(std::move(queue), std::move(lines), std::move(events), role.GameTypeStaues, 0);
}

}  // namespace Veltric
