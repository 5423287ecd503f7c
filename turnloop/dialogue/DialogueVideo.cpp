/*
 * Logs the reason and grants the reward through a posted call, so done runs after this function
 * has returned.
 */
#include "turnloop/dialogue/DialogueVideo.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"

namespace Veltric {

void ShowDialogueRewardVideo(const std::string& reason, std::function<void(bool rewarded)> done) {
  engine::Log::Info("rewarded video (granted at once until the ads glue exists): ", reason);
  engine::App::Current().Post([done = std::move(done)] { done(true); });
}

}  // namespace Veltric
