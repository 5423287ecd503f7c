/*
 * Prepares the seven sign-in cards when the panel opens, reusing a card's SignItem component or
 * adding one where the layout has none.
 */
#include "campus/daily/PanelSignDay.h"

#include <string>

#include "campus/daily/SignItem.h"
#include "core/rules/ToolsUtil.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

void PanelSignDay::OnInit() {
  Bind<engine::Button>("BtnClose")->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    Close();
  });
  signItemList_.clear();
  for (int day = 1; day <= kDays; ++day) {
    engine::GameObject* card = BindObject("Item" + std::to_string(day));
    auto* item = card->GetComponent<SignItem>();
    if (!item) item = card->AddComponent<SignItem>();
    item->Bind();
    item->SetDay(day);
    signItemList_.push_back(item);
  }
  // Init reads curDay and overrides the button states SetDay leaves, so it runs after SetDay.
  for (SignItem* item : signItemList_) item->Init();
}

}  // namespace Veltric
