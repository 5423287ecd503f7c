#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/EventsStory.h"
#include "core/tables/ItemRecords.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Veltric {

// Take-away food: the restaurants open to the role, then a restaurant's dishes; a dish is paid
// in coins or by a video, once a turn, and comes by its delivery story event.
class PanelFood : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelFood;
  static constexpr const char* kVideoReason = "视频免费外卖";

  // One coloured label per reward cell of the eight attributes, in cell order.
  static std::string GetStrByReward(const std::vector<std::string>& reward);

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  engine::GameObject* GoOneMenu = nullptr;
  engine::GameObject* GoTwoMenu = nullptr;
  engine::GameObject* BtnOneMenu = nullptr;
  engine::GameObject* BtnTwoMenu = nullptr;
  engine::Text* TxtTitle = nullptr;
  engine::Text* TxtCoin = nullptr;
  std::vector<engine::GameObject*> foodItemList;
  std::vector<engine::GameObject*> twoMenuList;
  bool isTwoMenu = false;

  void InitUIMessage();
  void OnClickOneLevelButton(const FoodListData& store);
  void OnClickTwoButtonEvent(int dishId);
  void PayAndOrder(int dishId);
  void BuyFood(int dishId);
  void OnClikClose();
  void ClearFoodList();
  void ClearTwoMenuList();
  void OnRefrshRoleInfo(const EventRoleInfoChange&);
};

}  // namespace Veltric
