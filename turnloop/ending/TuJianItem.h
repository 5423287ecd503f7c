#pragma once

#include <string>
#include <vector>

#include "core/tables/EventRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Veltric {

// One ending's card in the gallery: its name, career or life mark, lock, selection and the red
// dot of an unclaimed reward. A tap selects it and claims the reward once per device.
class TuJianItem : public engine::Component {
 public:
  static constexpr int kReward = 100;     // shared bookworm points per ending
  static constexpr int kRewardItem = 94;  // the award pop-up's row for the points

  int eventId = 0;
  std::string intro;
  bool isUnLock = false;
  bool isHaveAward = false;

  void Init(const EventEndAllData& row, const std::vector<int>& unlocked, const std::vector<int>& claimed);
  void OnClickSel();
  void UpdateSelStatue(bool selected);

 private:
  engine::GameObject* Child(const char* name) const;
  void ClaimReward();
};

}  // namespace Veltric
