/*
 * Fetches the shared GameManager from the current App's services on each call.
 */
#include "core/state/GameManager.h"

#include "engine/app/App.h"

namespace Veltric {

GameManager& GameManager::Instance() { return engine::App::Current().Service<GameManager>(); }

}  // namespace Veltric
