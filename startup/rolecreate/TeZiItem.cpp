/*
 * Shows one talent and plays its reveal. Setup must run before the other methods, since they use
 * the widgets it finds; InitInfo can then be called for every new roll. The card keeps no count of
 * locks and does not select itself: it sends an event, and the page calls back to set the marks.
 */
#include "startup/rolecreate/TeZiItem.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStartup.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Selectable.h"
#include "startup/rolecreate/ElementWidgets.h"

namespace Veltric {

void TeZiItem::Setup(int index) {
  mIndex = index;
  engine::GameObject* card = gameObject();
  TxtValue = ElementWidget<engine::Text>(card, "TxtValue");
  GoColorZs = ElementObject(card, "GoColorZs");
  GoColorYellow = ElementObject(card, "GoColorYellow");
  GoColorBlack = ElementObject(card, "GoColorBlack");
  GoSelect = ElementObject(card, "GoSelect");
  GoSpine = ElementObject(card, "GoSpine");
  if (!GoSpine->GetComponent<engine::SkeletonGraphic>()) GoSpine->AddComponent<engine::SkeletonGraphic>();
  GoSelect->SetActive(false);
  GoColorBlack->SetActive(false);
  GoSpine->SetActive(false);
  if (auto* button = card->GetComponent<engine::Button>()) {
    button->onClick.AddListener([this] {
      ToolsUtil::PlayClickSound();
      // Reads mIndex at the moment of the tap, so an index changed by InitInfo is the one sent.
      engine::App::Current().bus().Send(EventTeZiItemSelect{mIndex});
    });
  }
}

void TeZiItem::InitInfo(int index, const TalentData& talent) {
  mIndex = index;
  name = talent.name;
  info = talent.info;
  teZiId = talent.ID;
  TxtValue->SetText(name);
  // Any rarity other than 1 or 2 shows neither frame.
  GoColorZs->SetActive(talent.rarity == 1);
  GoColorYellow->SetActive(talent.rarity == 2);
  gameObject()->SetActive(true);
  GoSpine->SetActive(true);
  TxtValue->gameObject()->SetActive(false);
  ToolsUtil::PlaySpineAnim(GoSpine, kRevealSpine, "animation", false);
  auto& scheduler = engine::App::Current().coroutines();
  // Without the stop, a re-roll 0.3 seconds into a reveal would let the old one show the new name
  // after 0.2 seconds instead of 0.5.
  scheduler.Stop(corShow);
  corShow = scheduler.Start(Reveal(), this);
}

engine::Coroutine TeZiItem::Reveal() {
  co_await engine::WaitForSeconds(kRevealSeconds);
  TxtValue->gameObject()->SetActive(true);
  GoSpine->SetActive(false);
}

// Sets just the flag and the overlay; the page skips flagged cards when it deals.
void TeZiItem::SetLock(bool locked) {
  isLock = locked;
  GoColorBlack->SetActive(locked);
}

void TeZiItem::SetSelected(bool selected) { GoSelect->SetActive(selected); }

}  // namespace Veltric
