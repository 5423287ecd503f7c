#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "academics/lessons/PanelClassEndData.h"
#include "core/tables/GameConfigLists.h"
#include "core/state/RoleInfo.h"
#include "engine/base/Service.h"

namespace Veltric {

// The running game's state, a service of the App: the configuration record lists (inherited),
// the slot in play and what screens hand to each other. Never saved.
class GameManager : public GameConfigLists, public engine::AppService {
 public:
  static GameManager& Instance();

  int CurrentRoleId = 0;  // slot 1 to 3; 0 = none
  int tempRoleId = 0;     // slot in which a new role is created
  RoleInfo CreateRoleTemp;
  int tempShuChong = 0;
  bool isAutoPlay = false;
  std::string RandomNpcName;
  int RandomNpcID = -1;
  int RandomNumEvent = 0;
  std::string CurrentFoodStoreName;
  bool IsProdect = true;  // false = development mode
  std::optional<PanelClassEndData> classEndData;
  int CurrentClassId = -1;  // course of the lesson in progress
  bool bPlayABGni = false;

  std::vector<EventCommonData> CurrentPlayEventList;
  std::vector<EventCommonData> CurrentEventData;
  std::vector<EventConfigData> CurrentConfigData;
  std::vector<EventEndAllData> CurrentEndPlayEventList;
  std::vector<EventEndAllData> CurrentEndEventData;
  int CurrentPlayIndex = 0;
  int CurrentPlayDiago = 0;
  int GameStatues = 0;
  int CurrentEventPointId = 0;
  int CurrentFoodId = 0;
  std::int64_t serverTime = 0;
  bool isRealName = false;
  bool isCreateSend = false;
};

}  // namespace Veltric
