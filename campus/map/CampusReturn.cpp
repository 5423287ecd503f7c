/*
 * Passes control from the town screens back to the turn flow by bus event, storing any phase
 * change before the event goes out.
 */
#include "campus/map/CampusReturn.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/GameTypeStaue.h"
#include "engine/app/App.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric {

void CampusReturn::ToTurn() {
  RoleInfo role = ToolsUtil::LoadRole();
  // DormIng is left as it is and nothing is saved; the event still goes out.
  if (role.GameTypeStaues != static_cast<int>(GameTypeStaue::DormIng)) {
    role.GameTypeStaues = static_cast<int>(GameTypeStaue::DormBefore);
    ToolsUtil::SaveRole(role);
  }
  engine::App::Current().bus().Send(EventCheck{});
}

void CampusReturn::ToMapOrTurn() {
  if (TurnKind::IsTermTurn(ToolsUtil::LoadRole().CurrentTurn)) {
    engine::App::Current().bus().Send(EventReturnMap{});
    return;
  }
  ToTurn();
}

}  // namespace Veltric
