// The two daily resets of ToolsUtil. Each keeps its own mark under "save_keyLastTime": the
// device-wide one in the shared file, the per-role one in the role file. Nothing else writes
// these marks, so a stamp taken at exit or by the other reset can never swallow a game day.
#include "campus/daily/DayTaskManager.h"
#include "campus/daily/GameDay.h"
#include "core/state/FileSaveConstKey.h"
#include "core/rules/TimeUtilTool.h"
#include "core/rules/ToolsUtil.h"
#include "engine/base/Log.h"
#include "startup/net/HttpManager.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

void ResetCommonDay() {
  const TimeInfo now = TimeUtilTool::Instance().GetSystemTime();
  if (!ToolsUtil::Store().KeyExists(K::save_keyLastTime)) {
    ToolsUtil::SaveCommon(K::save_keyLastTime, now);  // first start: the next game day resets
    return;
  }
  const TimeInfo last = ToolsUtil::LoadCommonOr<TimeInfo>(K::save_keyLastTime, now);
  if (!GameDay::IsNewDay(last, now)) return;
  ToolsUtil::SaveCommon(K::save_keyShuChongVideoCount, 1);
  ToolsUtil::SaveCommon(K::save_keyHaveSignDay, false);
  ToolsUtil::SaveCommon(K::save_keyLastTime, now);
}

}  // namespace

void ToolsUtil::CheckCommonTimer() {
  ResetCommonDay();
  HttpManager::Instance().DoHttpRequestGetServerUrl();
}

void ToolsUtil::CheckTaskTimer() {
  if (CurrentSlot() == 0) {
    engine::Log::Warn("CheckTaskTimer without a slot in play");
    return;
  }
  const TimeInfo now = TimeUtilTool::Instance().GetSystemTime();
  if (!IsExist(K::save_keyLastTime)) {
    SaveData(K::save_keyLastTime, now);  // a new role: the next game day resets
    return;
  }
  const TimeInfo last = LoadData<TimeInfo>(K::save_keyLastTime);
  if (!GameDay::IsNewDay(last, now)) return;
  DayTaskManager::Instance().ResetTimeAllTask();
  SaveData(K::save_keyFreeLuckyCount, 1);
  SaveData(K::save_keyLuckVideoCount, 1);
  SaveData(K::save_keyGetCoinVideoCount, 3);
  SaveData(K::save_keyLastTime, now);
}

}  // namespace Veltric
