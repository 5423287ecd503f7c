#pragma once

#include <functional>

#include "engine/app/App.h"

namespace Veltric {

// Where a finished lesson hands over to the story service, which plays the turn's class-stage
// events before the lesson result. The story service sets `checkEventData` to its
// OnCheckEventData; until it does, the lesson result opens at once, as the story service does
// when no class event is picked.
class ClassStageEvents : public engine::AppService {
 public:
  explicit ClassStageEvents(engine::App&) {}
  static ClassStageEvents& Get() { return engine::App::Current().Service<ClassStageEvents>(); }

  std::function<void(int phase, int turn, int point, bool classEvent)> checkEventData;

  void OnCheckEventData(int phase, int turn, int point, bool classEvent);
  // Opens the lesson result with a copy of GameManager.classEndData; nothing when none is parked.
  static void OpenParkedResult();
};

}  // namespace Veltric
