#pragma once

#include <string>
#include <vector>

#include "core/state/EventsStartup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "startup/rolecreate/TeZiItem.h"

namespace Veltric {

// Page 2 of role creation: ten talent cards rolled on every showing, re-rolled for free, up to
// five locked (free locks from the bookworm perk, else a video), and the slide that registers
// the name with the game server and, once it accepts, commits the role and opens the hub.
// One registration is in flight at a time, and only the answer to it is taken, once.
class RoleCreateTwo : public engine::Component {
 public:
  static constexpr int kMaxLocks = 5;
  static constexpr float kSlideDone = 0.98f;

  std::vector<TeZiItem*> teziItemList;
  int currentSelctIndex = -1;
  std::string showStr;
  int lockCount = 0;

  void InitTenRandom();
  void OnEventTeZiItemSelect(const EventTeZiItemSelect& e);
  void OnEventCreateRole(const EventCreateRole& e);
  void OnClickLock();
  void OnClickUnLock();
  // The cards' talent ids in card order, as the commit stores them.
  std::vector<int> TeZiIds() const;
  int lockedCount() const;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RoleCreateTwo>(*this); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Button* BtnLast = nullptr;
  engine::Text* TxtDesc = nullptr;
  engine::GameObject* GoUnLock = nullptr;
  engine::GameObject* GoLock = nullptr;
  engine::Button* BtnTen = nullptr;
  engine::Slider* SliderGame = nullptr;
  bool registered_ = false;
  int latestRequest_ = 0;
  bool committed_ = false;
  std::vector<bool> freeLock_;  // per card: locked with a free lock, which unlocking returns

  void LockSelected(bool usedFreeLock);
  void OnSlider(float value);
  void OnClickBack();
  void CreateSucess();
  void ShowLockButtons(bool locked);
};

}  // namespace Veltric
