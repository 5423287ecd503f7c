/*
 * Shows two menus in one panel and turns a chosen dish into an order. Restaurant rows are built on
 * opening, and dish rows are rebuilt whenever a restaurant is picked; isTwoMenu records which menu
 * is up. Picking a dish leads through two confirmations to either PayAndOrder or a rewarded video,
 * and both end in BuyFood. FoodOrder does the recording and starts the story event, while a bus
 * message keeps the coin label current.
 */
#include "campus/food/PanelFood.h"

#include "campus/daily/DayTaskManager.h"
#include "campus/food/FoodOrder.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/rules/VariableElement.h"
#include "core/state/ConstValue.h"
#include "core/state/DayTaskType.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/ads/VideoManager.h"

namespace Veltric {

namespace {

struct RewardLabel {
  int id;
  const char* pattern;
};

// Every pattern must contain {0}: GetStrByReward replaces it without checking that it was found,
// and std::string::replace throws when given npos.
constexpr RewardLabel kRewardLabels[] = {
    {13, "<color=#9864f1>情感+{0}</color>  "}, {14, "<color=#f2b166>表达+{0}</color>  "},
    {15, "<color=#5bd4e6>知识+{0}</color>  "}, {16, "<color=#f56565>逻辑+{0}</color>  "},
    {17, "<color=#78ee75>记忆+{0}</color>  "}, {10, "<color=#545599>形象+{0}</color>  "},
    {11, "<color=#ad3c6c>情商+{0}</color>  "}, {12, "<color=#ca8e0d>名望+{0}</color>  "},
};

// A missing child is skipped, but one that exists must carry a Text component.
void SetLabel(engine::GameObject* row, const char* path, const std::string& text) {
  if (auto* o = row->Find(path)) o->GetComponent<engine::Text>()->SetText(text);
}

void SetIcon(engine::GameObject* row, const std::string& atlas, const std::string& sprite) {
  if (auto* o = row->Find("iconBg")) ToolsUtil::SetSprite(o->GetComponent<engine::Image>(), atlas, sprite, false);
}

}  // namespace

// Entries are matched to labels by id, so an entry with id 13 yields the 情感 label with its amount
// in place of {0}. Ids without a label add nothing, and a cell that can't be parsed gives an empty
// string.
std::string PanelFood::GetStrByReward(const std::vector<std::string>& reward) {
  const auto entries = VariableElement::ParseEffectCell(reward);
  if (!entries) return "";
  std::string text;
  for (const VariableElement& entry : *entries)
    for (const RewardLabel& label : kRewardLabels)
      if (label.id == entry.id) {
        const std::string value = engine::text::FormatFloat(entry.amount);
        std::string piece = label.pattern;
        piece.replace(piece.find("{0}"), 3, value);
        text += piece;
      }
  return text;
}

void PanelFood::OnInit() {
  GoOneMenu = BindObject("GoOneMenu");
  GoTwoMenu = BindObject("GoTwoMenu");
  BtnOneMenu = BindObject("BtnOneMenu");
  BtnTwoMenu = BindObject("BtnTwoMenu");
  TxtTitle = Bind<engine::Text>("TxtTitle");
  TxtCoin = Bind<engine::Text>("TxtCoin");
  // BtnOneMenu and BtnTwoMenu are templates that are copied for each row. They stay hidden, which
  // is why every copy is switched on after it is filled.
  for (engine::GameObject* o : {BtnOneMenu, BtnTwoMenu, GoOneMenu, GoTwoMenu}) o->SetActive(false);
  ToolsUtil::SetScaleByScreen(BindObject("bgSpine"));
  TxtTitle->SetText("外卖");
  Bind<engine::Button>("BtnClose")->onClick.AddListener([this] { OnClikClose(); });
  InitUIMessage();
  engine::App::Current().bus().Register(this, &PanelFood::OnRefrshRoleInfo);
  // The bus reports only later changes, so the label is filled once by hand.
  OnRefrshRoleInfo({});
}

// Pairs with the Register in OnInit; without it the bus would keep calling a closed panel.
void PanelFood::OnClose() { engine::App::Current().bus().Unregister(this, &PanelFood::OnRefrshRoleInfo); }

void PanelFood::OnRefrshRoleInfo(const EventRoleInfoChange&) {
  TxtCoin->SetText(engine::text::FormatInt(ToolsUtil::LoadRole().Coins));
}

void PanelFood::InitUIMessage() {
  GoOneMenu->SetActive(true);
  GoTwoMenu->SetActive(false);
  ClearFoodList();
  engine::GameObject* parent = BindObject("MenuParent1");
  for (const FoodListData* store : FoodOrder::OpenRestaurants()) {
    engine::GameObject* row = gameObject()->scene().Instantiate(*BtnOneMenu, parent);
    row->SetName("Store" + std::to_string(store->ID));
    SetLabel(row, "FoodName", store->name);
    SetLabel(row, "TxtDistance", engine::text::FormatFloat(store->rate) + "分");
    SetLabel(row, "TxtRenJun", engine::text::FormatInt(store->perppl));
    // Ratings run up to 5 and the fill from 0 to 1, so a rate of 4.5 fills 0.9 of the stars.
    if (auto* stars = row->Find("GoStart/StartFill")) stars->GetComponent<engine::Image>()->fillAmount = store->rate / 5.0f;
    SetIcon(row, ConstValue::StoreIconAtlas, store->imageID);
    // The handler keeps a pointer to the table row, so the restaurant table must not be rebuilt
    // while these rows exist.
    row->GetComponent<engine::Button>()->onClick.AddListener([this, store] { OnClickOneLevelButton(*store); });
    row->SetActive(true);
    foodItemList.push_back(row);
  }
}

// The restaurant rows are only hidden, so going back needs no rebuild. The dish rows of an earlier
// restaurant are cleared before the new ones are added.
void PanelFood::OnClickOneLevelButton(const FoodListData& store) {
  GameManager::Instance().CurrentFoodStoreName = store.name;
  ToolsUtil::PlayClickSound();
  GoOneMenu->SetActive(false);
  GoTwoMenu->SetActive(true);
  TxtTitle->SetText(store.name);
  isTwoMenu = true;
  ClearTwoMenuList();
  engine::GameObject* parent = BindObject("MenuParent2");
  for (int dishId : store.foodList) {
    const FoodDetailData* dish = FoodOrder::getDetailById(dishId);
    if (!dish) continue;  // a listed dish without a row is not offered
    engine::GameObject* row = gameObject()->scene().Instantiate(*BtnTwoMenu, parent);
    row->SetName("Dish" + std::to_string(dish->ID));
    SetLabel(row, "FoodName", dish->name);
    SetLabel(row, "TxtDesc", GetStrByReward(dish->reward));
    SetLabel(row, "TxtPrice", engine::text::FormatInt(dish->price));
    SetIcon(row, ConstValue::FoodIconAtlas, dish->imageID);
    // Only the id is captured; the click looks the dish up again.
    row->GetComponent<engine::Button>()->onClick.AddListener([this, id = dish->ID] { OnClickTwoButtonEvent(id); });
    row->SetActive(true);
    twoMenuList.push_back(row);
  }
}

// The first dialog confirms the purchase, the second chooses how to pay. Both dialogs and the
// video answer later, when the panel may be closed or gone, so every step checks that it still
// exists and is open before going on.
void PanelFood::OnClickTwoButtonEvent(int dishId) {
  ToolsUtil::PlayClickSound();
  const FoodDetailData* dish = FoodOrder::getDetailById(dishId);
  if (!dish) return;
  engine::Ref<PanelFood> self(this);
  // Wraps a member step and its dish id into a callback that does nothing once the panel is
  // closed. A video finished after closing therefore orders nothing.
  auto ifOpen = [self](void (PanelFood::*step)(int), int id) {
    return [self, step, id] {
      if (self && self->isOpen()) ((*self).*step)(id);
    };
  };
  ToolsUtil::ShowConfirm("真的要购买" + dish->name + "吗?", true, [self, dishId, ifOpen] {
    if (!self || !self->isOpen()) return;
    ToolsUtil::ShowConfirm("是否要<color=#333333>观看视频</color>抵消这次花费", true,
                           [ifOpen, dishId] { VideoManager::Instance().ShowRewardVideo(ifOpen(&PanelFood::BuyFood, dishId), kVideoReason); },
                           ifOpen(&PanelFood::PayAndOrder, dishId));
  });
}

// CanOrder comes before any charge, and it also guarantees that the dish lookup below isn't null.
// The order goes ahead only once the reduced coins are saved, so a failed save buys nothing and
// counts no spending for the daily task.
void PanelFood::PayAndOrder(int dishId) {
  if (!FoodOrder::CanOrder(dishId)) return;
  const FoodDetailData& dish = *FoodOrder::getDetailById(dishId);
  RoleInfo role = ToolsUtil::LoadRole();
  if (role.Coins < dish.price) return ToolsUtil::ShowLowTip("金钱不足", 2);
  // The price is widened before the minus sign, so the negation happens in 64 bits. With 50 coins
  // and a price of 18, 32 remain.
  role.Coins = SaturatingAdd(role.Coins, -std::int64_t{dish.price});
  if (!ToolsUtil::SaveRole(role)) return;
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::CostCoins, dish.price);
  BuyFood(dishId);
}

void PanelFood::BuyFood(int dishId) {
  // A video's reward may come after the turn's meal was ordered: then it orders nothing.
  if (!FoodOrder::CanOrder(dishId)) return;
  // Record runs before Close so that the turn is marked as used first. Play is static and needs
  // only the event id, so it can follow once this panel has closed.
  const int eventId = FoodOrder::Record(*FoodOrder::getDetailById(dishId));
  Close();
  FoodOrder::Play(eventId);
}

// The same button serves both menus: from the dishes it returns to the restaurants, and from the
// restaurants it closes the panel.
void PanelFood::OnClikClose() {
  ToolsUtil::PlayClickSound();
  if (!isTwoMenu) return Close();
  TxtTitle->SetText("外卖");
  GoOneMenu->SetActive(true);
  GoTwoMenu->SetActive(false);
  isTwoMenu = false;
}

// Clearing the list along with the objects leaves no pointer to a destroyed row behind.
void PanelFood::ClearFoodList() {
  for (engine::GameObject* row : foodItemList) {
    row->SetActive(false);
    gameObject()->scene().Destroy(row);
  }
  foodItemList.clear();
}

void PanelFood::ClearTwoMenuList() {
  for (engine::GameObject* row : twoMenuList) {
    row->SetActive(false);
    gameObject()->scene().Destroy(row);
  }
  twoMenuList.clear();
}

}  // namespace Veltric
