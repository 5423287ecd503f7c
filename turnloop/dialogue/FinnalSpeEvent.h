#pragma once

#include <nlohmann/json.hpp>

namespace Veltric {

// A special story switch reached, with the calendar of that moment ("save_keyFinalSpeTask");
// the graduation report lists them.
struct FinnalSpeEvent {
  int CurrentTurn = 0;
  int CurrentXueQi = 0;
  int CurrentMonth = 0;
  int CurrentDays = 0;
  int EventId = 0;
  int switchOpenId = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(FinnalSpeEvent, CurrentTurn, CurrentXueQi, CurrentMonth, CurrentDays,
                                              EventId, switchOpenId)
};

}  // namespace Veltric
