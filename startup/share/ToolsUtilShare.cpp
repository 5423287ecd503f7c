// ToolsUtil::ShareTaptap: the share action of the hub's share entry and the daily quests.
#include "campus/daily/DayTaskManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/DayTaskType.h"
#include "sdk/share/ShareProvider.h"
#include "startup/settings/GameSettings.h"
#include "startup/share/TapShareSDK.h"

namespace Veltric {

namespace {

// One result handler for every share.
void OnShareResult(int code) {
  if (code == sdk::ShareProvider::kVersionTooOld) ToolsUtil::ShowLowTip("TapTap版本不支持", 1);
  if (code == sdk::ShareProvider::kNotInstalled) ToolsUtil::ShowLowTip("未安装TapTap", 1);
}

}  // namespace

void ToolsUtil::ShareTaptap(Action funcBack) {
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::ShareAward, 1);
  // The caller's reward comes before the share and whatever its outcome.
  if (funcBack) funcBack();
  TapShareSDK::GetInstance().Share(TapShareSDK::kTitle, TapShareSDK::kContent, GameSettings::Get().storeAppId(),
                                   &OnShareResult);
}

}  // namespace Veltric
