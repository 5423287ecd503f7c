#pragma once

#include <any>

namespace Veltric {

// Kinds of plot-task game events; none is defined while the framework is idle.
enum class EGameEventType {};

// The message plot tasks and their steps listen for; nothing sends it yet.
struct GameEvent {
  EGameEventType EventType{};
  int Number = 0;
  std::any ObjArg;

  explicit GameEvent(EGameEventType type) : EventType(type) {}
};

}  // namespace Veltric
