/*
 * Fills the award popup from its open data by cloning one hidden template row per item id. Show
 * closes an open popup and opens a new one, whose OnInit reads the list, looks up each id's config
 * and builds the rows under AwardTrans. A click on mask closes the panel, and ClearUIComponents
 * drops the bound pointers.
 */
#include "core/ui/PanelGetAward.h"

#include "campus/bag/BagManager.h"
#include "core/state/ConstValue.h"
#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"

namespace Veltric {

void PanelGetAward::OnInit() {
  const auto* given = std::any_cast<PanelGetAwardData>(&openData());
  // The pointer form of any_cast gives null for another type, so wrong or absent open data ends as
  // an empty list.
  data_ = given ? *given : PanelGetAwardData{};
  mask = Bind<engine::Button>("mask");
  AwardTrans = BindObject("AwardTrans");
  Items = BindObject("Items");

  mask->onClick.AddListener([this] {
    ToolsUtil::PlayClickSound();
    Close();
  });
  // Items is only the pattern for the rows, so it stays hidden while its clones are filled and
  // then switched on.
  Items->SetActive(false);
  for (int id : data_.itemList) {
    const BagConfigData* item = BagManager::Instance().GetItemConfigById(id);
    if (!item) {
      // The list trusts its callers; an unknown id gets no row rather than an empty one.
      engine::Log::Error("award list: no item ", id);
      continue;
    }
    engine::GameObject* row = gameObject()->scene().Instantiate(*Items, AwardTrans);
    ToolsUtil::SetSprite(row->GetComponent<engine::Image>(), ConstValue::ItemIconAtlas, item->image, true);
    if (engine::GameObject* label = row->Find("Text"))
      if (auto* text = label->GetComponent<engine::Text>()) text->SetText(item->name);
    row->SetActive(true);
  }
}

void PanelGetAward::Show(std::vector<int> itemList) {
  auto& panels = engine::App::Current().Service<engine::PanelManager>();
  panels.Close<PanelGetAward>();
  if (auto opened = panels.Open<PanelGetAward>(PanelGetAwardData{std::move(itemList)}, engine::PanelManager::kCommon); !opened)
    engine::Log::Error("award list: ", opened.status().message());
}

void PanelGetAward::ClearUIComponents() {
  mask = nullptr;
  AwardTrans = Items = nullptr;
  data_ = {};
}

}  // namespace Veltric
