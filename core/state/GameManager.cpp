#include "core/state/GameManager.h"

#include <memory>

namespace Veltric {

namespace {

std::unique_ptr<GameManager>& Slot() {
  static std::unique_ptr<GameManager> instance;
  return instance;
}

}  // namespace

GameManager& GameManager::Instance() {
  if (!Slot()) Slot() = std::make_unique<GameManager>();
  return *Slot();
}

void GameManager::ResetInstance() { Slot() = std::make_unique<GameManager>(); }

}  // namespace Veltric
