/*
 * Builds the gallery from the two ending tables and the device-wide lists of unlocked and claimed
 * ids. InitUIMessage clones one card per row and lets TuJianItem fill it. A tapped card sends
 * EventTuJianSel over the bus, and the handler here moves the selection mark and swaps the intro
 * text. The bus registration lasts from OnInit to OnClose.
 */
#include "turnloop/ending/PanelTuJian.h"

#include <algorithm>

#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

}  // namespace

float PanelTuJian::FillOf(int unlocked, int total) {
  if (total <= 0) return 0.0f;
  // The cast keeps the fraction: 3 of 12 gives 0.25, where integer division would give 0.
  return std::clamp(static_cast<float>(unlocked) / static_cast<float>(total), 0.0f, 1.0f);
}

std::string PanelTuJian::IntroText(const std::string& intro) { return engine::text::ReplaceAll(intro, "\\n", "\n"); }

void PanelTuJian::OnInit() {
  Bind<engine::Button>("BtnClose")->onClick.AddListener([this] { OnClickClose(); });
  TxtEndDetail = Bind<engine::Text>("TxtEndDetail");
  // Registered after TxtEndDetail is bound, because the handler writes to it.
  engine::App::Current().bus().Register(this, &PanelTuJian::OnEventTuJianSel);
  InitUIMessage();
}

void PanelTuJian::InitUIMessage() {
  engine::GameObject* item = BindObject("Item");
  engine::GameObject* content = BindObject("TransContent");
  // The template stays hidden; each clone is switched on once it is filled.
  item->SetActive(false);
  const auto unlocked = ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keyCommonAllLockEnd, {});
  const auto claimed = ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keyCommonEndAward, {});
  const GameManager& gm = GameManager::Instance();
  std::vector<EventEndAllData> endings = gm.event_End_AData;
  // Career rows come first, so the intro shown on opening is that of the first career ending when
  // there is one. No card is marked as selected yet.
  endings.insert(endings.end(), gm.event_End_PData.begin(), gm.event_End_PData.end());
  const int total = static_cast<int>(endings.size());
  const int count = static_cast<int>(unlocked.size());
  Bind<engine::Text>("TxtUnLock")->SetText(engine::text::Format("{0}/{1}", count, total));
  Bind<engine::Image>("SprFill")->fillAmount = FillOf(count, total);
  for (const EventEndAllData& row : endings) {
    engine::GameObject* card = gameObject()->scene().Instantiate(*item, content);
    card->SetName("Item" + std::to_string(row.eventID));  // one path per card
    auto* cardItem = card->GetComponent<TuJianItem>();
    if (!cardItem) cardItem = card->AddComponent<TuJianItem>();
    cardItem->Init(row, unlocked, claimed);
    card->SetActive(true);
    tuJianItemList.push_back(cardItem);
  }
  if (!endings.empty()) TxtEndDetail->SetText(IntroText(endings.front().intro));
}

void PanelTuJian::OnEventTuJianSel(const EventTuJianSel& e) {
  if (!e.item) return;
  TxtEndDetail->SetText("");
  // Clearing every card first leaves just the tapped one marked, whichever was selected before.
  for (TuJianItem* card : tuJianItemList) card->UpdateSelStatue(false);
  e.item->UpdateSelStatue(true);
  currentSel = e.item;
  TxtEndDetail->SetText(IntroText(e.item->intro));
}

void PanelTuJian::OnClickClose() {
  // A second tap after closing must not send the red-dot message again.
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UIEventID::UpdateTJRedPoint);
  Close();
}

void PanelTuJian::OnClose() { engine::App::Current().bus().Unregister(this, &PanelTuJian::OnEventTuJianSel); }

}  // namespace Veltric
