/*
 * Runs the lucky wheel from the button click to the saved spent spin. A click first needs an idle
 * wheel and room in the bag; the video path then waits for its reward callback, and both paths
 * reset the wheel and enter StartRoll, which draws the result before anything turns. Update feeds
 * frame times to Step, which moves through curState and ends in EndRoll. There the prize is given,
 * and the saved count that ShowButtons reads is set to zero. isPlayVideo carries the kind of spin
 * from the start to that last step.
 */
#include "campus/daily/PanelLucky.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/ui/PanelGetAward.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/ads/VideoManager.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

// std::fmod keeps the sign of its input, so a negative remainder is lifted by one turn: -30
// becomes 330, and 725 becomes 5.
float Normalised(float z) {
  float a = std::fmod(z, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

}  // namespace

// Slot objects are named from item1, while itemList counts from 0, so item1 shows itemList[0]. A
// slot or item that can't be found is skipped, but its place in lunPanList stays, which keeps the
// two lists aligned.
void PanelLucky::OnInit() {
  lunPan = BindObject("lunPan");
  lunPanList.clear();
  for (int i = 1; i <= 12; ++i) lunPanList.push_back(lunPan->Find("item" + std::to_string(i)));
  rollID = 0;
  Bind<engine::Button>("BtnClose")->onClick.AddListener([this] { OnClickClose(); });
  Bind<engine::Button>("BtnGet")->onClick.AddListener([this] { OnClickGet(); });
  Bind<engine::Button>("BtnVideo")->onClick.AddListener([this] { OnClickVideo(); });
  for (size_t i = 0; i < lunPanList.size(); ++i) {
    engine::GameObject* slot = lunPanList[i];
    const BagConfigData* item = BagManager::Instance().GetItemConfigById(itemList[i]);
    if (!slot || !item) continue;
    ToolsUtil::SetSprite(slot->GetComponent<engine::Image>(), ConstValue::ItemIconAtlas, item->image, true);
    if (engine::GameObject* label = slot->Find("Text")) label->GetComponent<engine::Text>()->SetText(item->name);
  }
  ShowButtons();
}

// A missing key reads as 1, so a save without these counts still offers both spins. The video spin
// stays hidden until the free one is used.
void PanelLucky::ShowButtons() {
  const int free = ToolsUtil::LoadDataOr<int>(K::save_keyFreeLuckyCount, 1);
  const int video = ToolsUtil::LoadDataOr<int>(K::save_keyLuckVideoCount, 1);
  BindObject("BtnGet")->SetActive(free > 0);
  BindObject("BtnVideo")->SetActive(free <= 0 && video > 0);
  BindObject("GoDoneVideo")->SetActive(free <= 0 && video <= 0);
  Bind<engine::Button>("BtnGet")->SetInteractable(true);
  Bind<engine::Button>("BtnVideo")->SetInteractable(true);
}

// Must run before StartRoll, which returns at once unless curState is None.
void PanelLucky::ResetWheel() {
  lunPan->transform().localEulerAngles.z = 0;
  curState = RollState::None;
}

void PanelLucky::OnClickGet() {
  ToolsUtil::PlayClickSound();
  if (curState != RollState::None || !BagManager::Instance().HasRoomOrTell()) return;
  isPlayVideo = false;
  ResetWheel();
  Bind<engine::Button>("BtnGet")->SetInteractable(false);
  StartRoll();
}

void PanelLucky::OnClickVideo() {
  ToolsUtil::PlayClickSound();
  if (curState != RollState::None || !BagManager::Instance().HasRoomOrTell()) return;
  // The reward callback can arrive after the panel is gone, so it holds a Ref and tests it instead
  // of using a bare this.
  engine::Ref<PanelLucky> self(this);
  VideoManager::Instance().ShowRewardVideo([self] { if (self) self->VideoPlayCallBack(); }, kVideoReason);
}

void PanelLucky::VideoPlayCallBack() {
  Bind<engine::Button>("BtnVideo")->SetInteractable(false);
  isPlayVideo = true;
  ResetWheel();
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::PlayVideo, 1);
  StartRoll();
}

void PanelLucky::StartRoll() {
  if (curState != RollState::None) return;
  allTime = 0;
  tempAngle = 0;
  rollID = engine::Random::Range(0, 12);
  curState = RollState::SpeedUp;
  // The stop angle follows from the draw: rollID 3 gives -90 degrees, and PrizeSlot turns it into
  // slot 9, which holds item 5.
  endAngle = -30.0f * static_cast<float>(rollID);
}

float PanelLucky::WheelAngle() const { return lunPan->transform().localEulerAngles.z; }

void PanelLucky::Update() { Step(engine::Time::deltaTime()); }

// Speeding up lowers z each frame, with the speed growing in line with allTime until
// accelerateTime and then staying at MaxSpeed. Once speedUpTime is reached the state changes, and
// the easing below already runs in that same frame.
void PanelLucky::Step(float dt) {
  if (curState == RollState::None) return;
  allTime += dt;
  float& z = lunPan->transform().localEulerAngles.z;
  if (curState == RollState::SpeedUp) {
    factor = std::min(allTime / accelerateTime, 1.0f);
    z = Normalised(z - factor * MaxSpeed * dt);
    if (allTime >= speedUpTime) {
      curState = RollState::SpeedDown;
      // Ease on from where the wheel stands, still clockwise: the stop angle moves by whole
      // turns below the current angle, which leaves the prize slot as drawn.
      tempAngle = Normalised(z);
      while (endAngle > tempAngle) endAngle -= 360.0f;
      while (tempAngle - endAngle > 360.0f) endAngle += 360.0f;
    }
  }
  if (curState != RollState::SpeedDown) return;
  // Each frame covers a share of the remaining angle, 4% for a frame of 0.02 s with k at 2.
  // Capping the share at 1 keeps a long frame from overshooting endAngle. Such easing only creeps
  // towards its target, so a gap of one degree counts as arrived.
  tempAngle += (endAngle - tempAngle) * std::min(dt * k, 1.0f);
  z = tempAngle;
  if (std::fabs(tempAngle - endAngle) <= 1.0f) EndRoll();
}

void PanelLucky::EndRoll() {
  curState = RollState::None;
  const int prize = itemList[static_cast<size_t>(PrizeSlot(rollID))];
  // Room is checked again because the click's check was made before the video and the whole spin.
  // The count is saved only below this point.
  if (!BagManager::Instance().HasRoomOrTell()) {
    ShowButtons();  // nothing given, nothing spent: the spin stays available
    return;
  }
  BagManager::Instance().AddItemByID(prize, 1, -1);
  PanelGetAward::Show({prize});
  ToolsUtil::SaveData(isPlayVideo ? K::save_keyLuckVideoCount : K::save_keyFreeLuckyCount, 0);
  // A free spin leaves the video button showing; a video spin leaves the done mark.
  BindObject("BtnVideo")->SetActive(!isPlayVideo);
  BindObject("BtnGet")->SetActive(false);
  BindObject("GoDoneVideo")->SetActive(isPlayVideo);
  Bind<engine::Button>("BtnVideo")->SetInteractable(true);
}

void PanelLucky::OnClickClose() {
  ToolsUtil::PlayClickSound();
  Close();
  engine::App::Current().bus().Send(EventUpdateButtonState{});
}

}  // namespace Veltric
