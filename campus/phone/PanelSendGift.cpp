/*
 * Shows the bag as a row of slot buttons and gives the chosen item to the character named in the
 * open data. A click on a slot does not store the choice itself: Select sends EventShowBagTip, and
 * this panel's own handler records slot and item and fills the tooltip. OnClickSend then checks
 * that record against the saved bag, lets Decide pick the answer, and books affection, bag and
 * taker list only for an accepted gift. The answer leaves as an event just before the panel
 * closes.
 */
#include "campus/phone/PanelSendGift.h"

#include <algorithm>
#include <cmath>

#include "campus/bag/BagManager.h"
#include "campus/phone/ChatHistory.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "core/tables/CellNumbers.h"
#include "engine/base/Log.h"
#include "engine/random/Random.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

// An unlisted type falls back to the general word, so the tooltip's type line is never blank.
std::string TypeName(int type) {
  switch (type) {
    case 1: return "消耗品";
    case 2: return "上衣";
    case 3: return "裤子";
    case 4: return "装备";
    case 5: return "帽子";
    default: return "物品";
  }
}

// Whether the character's liked gift kinds include this one; cells that are no number are skipped.
bool Liked(int npcId, int giftType) {
  // A missing row or a bad cell only costs the bonus: the gift is then judged as an ordinary one.
  const HobbyData* hobby = ToolsUtil::GetHobbyDataById(npcId);
  if (!hobby) {
    engine::Log::Error("phone: character ", npcId, " has no hobby row; no gift is a favourite");
    return false;
  }
  for (const std::string& cell : hobby->hobbyId) {
    const std::optional<int> kind = ParseCellInt(cell);
    if (!kind) {
      engine::Log::Error("phone: hobby row ", npcId, ": liked gift kind \"", cell, "\" is not a whole number; skipped");
      continue;
    }
    if (*kind == giftType) return true;
  }
  return false;
}

}  // namespace

// Without open data the id becomes 0, and OnClickSend looks up its gift row under that id.
void PanelSendGift::OnInit() {
  const auto* given = std::any_cast<PanelSendGiftData>(&openData());
  sendId_ = given ? given->sendId : 0;
  BagView = BindObject("BagView");
  BagSlot = BindObject("BagSlot");
  GoTip = BindObject("GoTip");
  SprItemTip = Bind<engine::Image>("SprItemTip");
  TxtItemTipName = Bind<engine::Text>("TxtItemTipName");
  TxtItemTipDesc = Bind<engine::Text>("TxtItemTipDesc");
  TxtItemTipValues = Bind<engine::Text>("TxtItemTipValues");
  TxtItemTipType = Bind<engine::Text>("TxtItemTipType");
  TxtItemTipAddAttr = Bind<engine::Text>("TxtItemTipAddAttr");
  BtnSend = Bind<engine::Button>("BtnSend");
  BtnClose = Bind<engine::Button>("BtnClose");
  // Must come before RefreshBag, which selects the first slot through this very event; registered
  // later, the panel would open with a highlighted slot but no recorded choice.
  engine::App::Current().bus().Register(this, &PanelSendGift::OnEventShowBagTip);
  BtnClose->onClick.AddListener([this] {
    if (!isOpen()) return;
    ToolsUtil::PlayClickSound();
    Close();
  });
  BtnSend->onClick.AddListener([this] { OnClickSend(); });
  GoTip->SetActive(false);
  BagSlot->SetActive(false);
  RefreshBag();
}

void PanelSendGift::OnClose() { engine::App::Current().bus().Unregister(this, &PanelSendGift::OnEventShowBagTip); }

// One slot button per filled bag slot, in bag order; the first is selected.
void PanelSendGift::RefreshBag() {
  // The old buttons go first, so a refresh after a bag change does not leave them beside the new
  // ones.
  for (engine::GameObject* slot : slots_) gameObject()->scene().Destroy(slot);
  slots_.clear();
  const RoleInfo role = ToolsUtil::LoadRole();
  int first = -1;
  for (size_t i = 0; i < role.BagDataList.size(); ++i) {
    const ItemData_SO& item = role.BagDataList[i];
    if (BagManager::IsEmpty(item)) continue;
    // The index is the place in the bag, not in slots_. With bag places 0 and 2 filled, the
    // buttons are BagSlot0 and BagSlot2, and Select finds them by that name.
    const int index = static_cast<int>(i), itemId = item.itemId;
    engine::GameObject* slot = gameObject()->scene().Instantiate(*BagSlot, BagView);
    slot->SetName("BagSlot" + std::to_string(index));
    slot->SetActive(true);
    const BagConfigData* row = BagManager::Instance().GetItemConfigById(itemId);
    ToolsUtil::SetSprite(slot->Find("SprItem")->GetComponent<engine::Image>(), ConstValue::ItemIconAtlas,
                         row ? row->image : item.itemIcon);
    slot->Find("SprSel")->SetActive(false);
    // Index and item id are captured by value as they were when the list was built; OnClickSend
    // compares them with the bag again.
    slot->GetComponent<engine::Button>()->onClick.AddListener([this, index, itemId] {
      ToolsUtil::PlayClickSound();
      Select(index, itemId);
    });
    slots_.push_back(slot);
    if (first < 0) first = index;
  }
  // When the panel opens on an empty bag nothing is selected and the tooltip stays hidden.
  if (first >= 0) Select(first, role.BagDataList[static_cast<size_t>(first)].itemId);
}

void PanelSendGift::Select(int index, int itemId) {
  for (engine::GameObject* slot : slots_)
    slot->Find("SprSel")->SetActive(slot->name() == "BagSlot" + std::to_string(index));
  engine::App::Current().bus().Send(EventShowBagTip{true, index, itemId, nullptr});
}

// Hiding the tooltip keeps the last choice. Showing it records the choice before the row lookup,
// so an item without a row is still remembered, and OnClickSend then answers with the hint to
// choose a gift.
void PanelSendGift::OnEventShowBagTip(const EventShowBagTip& e) {
  if (!e.isShow) {
    GoTip->SetActive(false);
    return;
  }
  dataSel = e;
  currentSendItemId = e.itemId;
  const BagConfigData* r = BagManager::Instance().GetItemConfigById(e.itemId);
  if (!r) {
    engine::Log::Error("phone: bag item ", e.itemId, " has no row; no tooltip");
    GoTip->SetActive(false);
    return;
  }
  ToolsUtil::SetSprite(SprItemTip, ConstValue::ItemIconAtlas, r->image, true);
  TxtItemTipName->SetText(r->name);
  TxtItemTipDesc->SetText(r->intro);
  // Shows a fifth of the table value in whole numbers: 99 gives Y19 and 3 gives Y0, while zero or
  // less shows nothing.
  TxtItemTipValues->SetText(r->values <= 0 ? "" : "Y" + std::to_string(r->values / 5));
  TxtItemTipType->SetText(TypeName(r->type));
  TxtItemTipAddAttr->SetText(BagManager::Instance().GetPorp(*r, true));
  GoTip->SetActive(true);
}

// Only works out the result; the caller applies it. A liked kind skips the draw and doubles the
// gain, so a gain of 5 gives 10. Otherwise a rate of 30 accepts about three gifts in ten, and a
// refusal carries its own answer with no affection.
PanelSendGift::Outcome PanelSendGift::Decide(const GiftData& gift, const BagConfigData& item) const {
  if (Liked(sendId_, item.giftType)) return {gift.takeGiftHappy, 2 * item.friendshipGain, true};
  const float x = engine::Random::Range(0.0f, 100.0f);
  if (x <= static_cast<float>(gift.rate)) return {gift.takeGiftNormal, item.friendshipGain, true};
  return {gift.rejectGift, 0, false};
}

void PanelSendGift::OnClickSend() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  const GiftData* gift = ToolsUtil::GetGiftDataById(sendId_);
  if (!gift) {
    engine::Log::Error("phone: character ", sendId_, " has no gift-and-date row; no gift can be given");
    return;
  }
  // Characters that have already accepted a gift; no saved list counts as nobody.
  auto takers = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keySendGiftNpcId, {});
  std::string answer;
  // This test comes before the item lookup, so a character on the list replies even when nothing
  // is chosen, and the bag stays untouched.
  if (std::ranges::find(takers, sendId_) != takers.end()) {
    answer = gift->alreadySend;
  } else {
    const BagConfigData* item = BagManager::Instance().GetItemConfigById(currentSendItemId);
    if (!item) {
      ToolsUtil::ShowLowTip("请先选择礼物", 2);
      return;
    }
    // The slot chosen may have changed since (the bag is shared): only the item shown is given.
    const RoleInfo role = ToolsUtil::LoadRole();
    // A negative index turns into a huge number here, which is why the signed value is tested
    // before slot is used to index the list.
    const auto slot = static_cast<size_t>(dataSel.Index);
    if (dataSel.Index < 0 || slot >= role.BagDataList.size() || role.BagDataList[slot].itemId != currentSendItemId) {
      engine::Log::Error("phone: bag slot ", dataSel.Index, " no longer holds item ", currentSendItemId, "; nothing given");
      RefreshBag();
      return;
    }
    const Outcome outcome = Decide(*gift, *item);
    answer = outcome.answer;
    // A refusal changes nothing: the item stays and the character is not listed, so another try is
    // possible.
    if (outcome.taken) {
      ToolsUtil::CheckHaoGanDu(sendId_ + 1000, outcome.affection);
      BagManager::Instance().RemoveBagItemById(currentSendItemId, dataSel.Index);
      takers.push_back(sendId_);
      ToolsUtil::SaveData(K::save_keySendGiftNpcId, takers);
    }
  }
  ChatDetailItem line;
  line.npcId = sendId_;
  line.words = answer;
  line.time = ChatHistory::Now();
  // The event carries a pointer to the local line, so a listener that needs it later has to copy
  // it.
  engine::App::Current().bus().Send(EventSenfGiftWord{&line});
  Close();
}

}  // namespace Veltric
