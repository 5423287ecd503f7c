/*
 * Fills one gallery card and pays its reward. Init sets the marks from lists the gallery loaded
 * once, while ClaimReward reads the stored list again before paying. A tap first announces the
 * selection on the bus, and the gallery answers by calling UpdateSelStatue on the cards.
 */
#include "turnloop/ending/TuJianItem.h"

#include <algorithm>

#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/ui/PanelGetAward.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

engine::GameObject* TuJianItem::Child(const char* name) const { return gameObject()->Find(name); }

void TuJianItem::Init(const EventEndAllData& row, const std::vector<int>& unlocked, const std::vector<int>& claimed) {
  UpdateSelStatue(false);
  eventId = row.eventID;
  intro = row.intro;
  Child("TxtName")->GetComponent<engine::Text>()->SetText(row.eventName);
  // The id range decides the mark: 80500 shows SprItemShiYe, 81001 shows SprItemRenSheng, and an
  // id of 80000 or less shows neither.
  Child("SprItemRenSheng")->SetActive(eventId > 81000);
  Child("SprItemShiYe")->SetActive(eventId >= 80001 && eventId <= 81000);
  isHaveAward = Holds(claimed, eventId);
  isUnLock = Holds(unlocked, eventId);
  // The dot needs an unlocked ending whose reward is still open.
  Child("GoRedPoint")->SetActive(isUnLock && !isHaveAward);
  Child("GoLock")->SetActive(!isUnLock);
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.AddListener([this] { OnClickSel(); });
}

void TuJianItem::UpdateSelStatue(bool selected) { Child("GoSel")->SetActive(selected); }

void TuJianItem::OnClickSel() {
  ToolsUtil::PlayClickSound();
  // Sent before the claim, so a locked or already claimed card still shows its intro.
  engine::App::Current().bus().Send(EventTuJianSel{this});
  if (isUnLock && !isHaveAward) ClaimReward();
}

void TuJianItem::ClaimReward() {
  // Another card or slot may have claimed it since the gallery opened: the stored list decides.
  auto claimed = ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keyCommonEndAward, {});
  // Set before the stored list is checked: whichever way that goes, the dot disappears and later
  // taps on this card skip the claim.
  isHaveAward = true;
  Child("GoRedPoint")->SetActive(false);
  if (Holds(claimed, eventId)) return;
  const int shared = ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0);
  // Saturates at the integer limit instead of overflowing.
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, SaturatingAdd(shared, kReward));
  claimed.push_back(eventId);
  ToolsUtil::SaveCommon(K::save_keyCommonEndAward, claimed);
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelGetAward>(
      PanelGetAwardData{{kRewardItem}}, engine::PanelManager::kCommon);
  // The reward is already saved here, so a pop-up that fails to open costs only the display.
  if (!opened) engine::Log::Error("gallery: the award pop-up cannot open: ", opened.status().message());
}

}  // namespace Veltric
