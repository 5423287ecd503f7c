/*
 * Passes a finished lesson to the story callback if one is set, and otherwise opens the parked
 * result directly. The callback takes over completely: nothing is opened here after it.
 */
#include "academics/lessons/ClassStageEvents.h"

#include "academics/lessons/PanelClassEnd.h"
#include "core/state/GameManager.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"

namespace Veltric {

void ClassStageEvents::OnCheckEventData(int phase, int turn, int point, bool classEvent) {
  if (checkEventData) {
    checkEventData(phase, turn, point, classEvent);
    return;
  }
  OpenParkedResult();
}

void ClassStageEvents::OpenParkedResult() {
  const std::optional<PanelClassEndData>& parked = GameManager::Instance().classEndData;
  if (!parked) return;
  // The copy keeps the panel's data independent of the parked record, which may change later.
  const PanelClassEndData copy = *parked;
  if (auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelClassEnd>(copy, engine::PanelManager::kCommon);
      !opened)
    engine::Log::Error("lesson result: ", opened.error());
}

}  // namespace Veltric
