#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// One quest row of the daily-quest screen and the widgets found under it.
struct DayTaskItem {
  engine::GameObject* go = nullptr;
  engine::GameObject* TxtTitle = nullptr;
  engine::GameObject* TxtDesc = nullptr;
  engine::GameObject* TaskFill = nullptr;
  engine::GameObject* TaskDone = nullptr;
  engine::GameObject* TxtProgress = nullptr;
  engine::GameObject* GoDone = nullptr;
  engine::GameObject* BtnGoTo = nullptr;
  engine::GameObject* BtnAward = nullptr;
  engine::GameObject* SprAward = nullptr;
  engine::GameObject* TxtAwardName = nullptr;
};

// Today's four daily quests and the rewarded-video track: claims put their item into the bag,
// a go-to jumps to the quest, and a video draws today's quests anew.
class PanelDayTask : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelDayTask;
  static constexpr const char* kFreshReason = "每日任务刷新";

  // The track's fill and the arrow's x for a count of videos.
  struct TrackPoint {
    float fill;
    float arrowX;
  };
  static TrackPoint TrackAt(int count);
  static constexpr float kArrowY = -311;

  void InItTask();
  void ShowTopVideoTask();
  void OnClcikAward(int taskId);
  void OnClickGoTo(int taskId);
  void OnClickVideoAward(int taskId, int itemID);
  void OnClickFresh();
  void PlayVideoCallBack();

 protected:
  void OnInit() override;

 private:
  std::vector<DayTaskItem> taskItem;
  std::vector<engine::GameObject*> goTopList;
};

}  // namespace Veltric
