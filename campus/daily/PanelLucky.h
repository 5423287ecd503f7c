#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace Veltric {

// The lucky wheel of twelve item slots: a free spin a day, then one for a rewarded video.
// A spin speeds up for three seconds, then eases onto the slot drawn at its start; that slot's
// item goes into the bag. A spin is spent only when the wheel stops with the prize given.
class PanelLucky : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelLucky;
  static constexpr const char* kVideoReason = "幸运转盘";

  enum class RollState : int { None = 0, SpeedUp = 1, SpeedDown = 2, End = 3 };

  static constexpr std::array<int, 12> itemList = {2, 6, 85, 3, 58, 86, 4, 40, 87, 5, 44, 85};
  // The slot under the pointer when the wheel stops at -30 × rollID degrees.
  static int PrizeSlot(int rollID) { return rollID == 0 ? 0 : 12 - rollID; }

  float MaxSpeed = 500;
  float accelerateTime = 1;
  float speedUpTime = 3;
  float k = 2;
  float allTime = 0;
  float factor = 0;
  float tempAngle = 0;
  float endAngle = 0;
  int rollID = 0;
  bool isPlayVideo = false;
  RollState curState = RollState::None;

  void OnClickGet();
  void OnClickVideo();
  void VideoPlayCallBack();
  void OnClickClose();
  // One frame of a spin (the Update hook, with the frame time).
  void Step(float dt);
  float WheelAngle() const;

 protected:
  void OnInit() override;
  void Update() override;

 private:
  std::vector<engine::GameObject*> lunPanList;
  engine::GameObject* lunPan = nullptr;

  void ShowButtons();
  void ResetWheel();
  void StartRoll();
  void EndRoll();
};

}  // namespace Veltric
