/*
 * Runs a summer settlement from evaluation to payout. OnInit asks the derived class for its plan,
 * keeps the bookworm points and the scaled attribute amount in fields of their own, and shows
 * them. Both buttons lead to Grant, the video one through a callback that may arrive later, and
 * granted_ lets only the first through. Grant saves the role before it runs the derived hooks, so
 * those hooks find the rewards already stored.
 */
#include "campus/summer/SummerSettlement.h"

#include <algorithm>
#include <string>

#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsStory.h"
#include "engine/app/App.h"
#include "engine/scene/Object.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/ads/VideoManager.h"

namespace Veltric {

namespace {

constexpr int kAttributeCap = 1000;

// The five study attributes in the order the screen lists them.
std::array<int*, 5> Attributes(RoleInfo& role) {
  // The pointers lead into the caller's role, so they are valid only while that object lives;
  // writing through them changes it.
  return {&role.Emotion, &role.Expression, &role.KnowLedge, &role.Logic, &role.Memorization};
}

// The sum is capped for display and grant alike: 990 raised by 25 shows and stores 1000.
int Raised(int value, int amount) { return std::min(SaturatingAdd(value, amount), kAttributeCap); }

}  // namespace

void SummerSettlement::OnInit() {
  Bind<engine::Button>("BtnSure")->onClick.AddListener([this] { OnClickSure(); });
  Bind<engine::Button>("BtnVideo")->onClick.AddListener([this] { OnClickVideo(); });
  plan_ = Evaluate();
  shuchong_ = plan_.shuchong;
  // Scaled once and kept, so the amounts Show previews are the amounts Grant adds.
  attribute_ = ToolsUtil::IllnessScaled(plan_.attribute);
  Show();
}

void SummerSettlement::Show() {
  using engine::text::FormatInt;
  // Widget names count from 1 while the goals count from 0, so goals[0] fills "Gosel1" and
  // "TxtPingFen1".
  for (size_t i = 0; i < plan_.goals.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    BindObject("Gosel" + n)->SetActive(plan_.goals[i].reached);
    Bind<engine::Text>("TxtPingFen" + n)->SetText(plan_.goals[i].text);
  }
  Bind<engine::Text>("TxtAllEnd")->SetText(plan_.grade);
  Bind<engine::Text>("TxtCoin")->SetText(FormatInt(plan_.coins));
  Bind<engine::Text>("TxtShuChong")->SetText(FormatInt(plan_.shuchong));
  ShowItem();
  Bind<engine::Text>("TxtTitle")->SetText(plan_.title);
  // This copy serves the preview only and is never saved; Grant loads the role again and so adds
  // to its current values.
  RoleInfo role = ToolsUtil::LoadRole();
  const std::array<int*, 5> attributes = Attributes(role);
  for (size_t k = 0; k < attributes.size(); ++k) {
    const std::string n = std::to_string(k + 1);
    Bind<engine::Text>("TxtBegin" + n)->SetText(FormatInt(*attributes[k]));
    Bind<engine::Text>("TxtEnd" + n)->SetText(FormatInt(Raised(*attributes[k], attribute_)));
  }
}

void SummerSettlement::ShowItem() {
  if (plan_.itemId <= 0) {
    BindObject("daoju")->SetActive(false);
    return;
  }
  const BagConfigData* item = BagManager::Instance().GetItemConfigById(plan_.itemId);
  ToolsUtil::SetSprite(Bind<engine::Image>("SprItem"), ConstValue::ItemIconAtlas, item ? item->image : std::string());
  Bind<engine::Text>("TxtItemName")->SetText(item ? item->name : std::string());
}

void SummerSettlement::OnClickSure() {
  if (granted_ || !isOpen()) return;
  ToolsUtil::PlayClickSound();
  Grant();
}

void SummerSettlement::OnClickVideo() {
  if (granted_ || !isOpen()) return;
  ToolsUtil::PlayClickSound();
  // The reward may come long after the press, or after the screen closed: it doubles and grants
  // only while this screen is still open and has granted nothing.
  engine::Ref<SummerSettlement> self(this);
  VideoManager::Instance().ShowRewardVideo(
      [self] {
        if (!self || self->granted_ || !self->isOpen()) return;
        // Only the bookworm points double: 80 become 160, while coins, attributes and the item
        // stay as planned.
        self->shuchong_ = SaturatingAdd(self->shuchong_, self->shuchong_);
        self->Grant();
      },
      VideoReason());
}

void SummerSettlement::Grant() {
  if (granted_) return;
  // Set before any service is called, so a press or video reward that arrives during the grant
  // finds it already taken.
  granted_ = true;
  if (plan_.itemId > 0) BagManager::Instance().AddItemByID(plan_.itemId, 1, -1);
  RoleInfo role = ToolsUtil::LoadRole();
  role.ShuChong = SaturatingAdd(role.ShuChong, shuchong_);
  role.Coins = SaturatingAdd(role.Coins, plan_.coins);
  for (int* attribute : Attributes(role)) *attribute = Raised(*attribute, attribute_);
  ToolsUtil::SaveRole(role);
  // The task is told the coins of this settlement, not the role's new balance.
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::GetCoins, plan_.coins);
  engine::App::Current().bus().Send(EventRoleInfoChange{});
  ToolsUtil::SaveEventId(DoneEventId());
  OnGranted();
  Close();
  HandBack();
}

}  // namespace Veltric
