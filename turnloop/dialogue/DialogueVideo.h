#pragma once

#include <functional>
#include <string>

namespace Veltric {

// The rewarded-video entry point of the dialogue's video gate: asks for one video with a reason
// label; `done(true)` runs once its reward is granted, `done(false)` when no video played.
// Until the ads glue exists it grants on the main loop at once (later this same frame).
void ShowDialogueRewardVideo(const std::string& reason, std::function<void(bool rewarded)> done);

}  // namespace Veltric
