/*
 * Runs one row of the online shop's cart: the buttons change the count, UpdateCount derives the
 * line price from it, and Changed tells the panel to add up again.
 */
#include "campus/shops/OnLineItem.h"

#include <cstdint>

#include "campus/bag/BagManager.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/EventsCampus.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

namespace {

// Gives null for a missing child, which Show ignores, so a row layout may leave out a label.
engine::Text* Label(engine::GameObject* row, const char* path) {
  engine::GameObject* found = row->Find(path);
  return found ? found->GetComponent<engine::Text>() : nullptr;
}

void Show(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

OnLineItem::OnLineItem(engine::GameObject* row) : row_(row), TxtCount_(Label(row, "TxtCount")) {
  // The listeners keep this pointer, so the object must not move once built.
  if (auto* add = row->Find("BtnAdd")) add->GetComponent<engine::Button>()->onClick.AddListener([this] { OnClickAdd(); });
  if (auto* reduce = row->Find("BtnReduce"))
    reduce->GetComponent<engine::Button>()->onClick.AddListener([this] { OnClickReduce(); });
}

void OnLineItem::Init(const BagConfigData& good) {
  itemId_ = good.ID;
  // Set before UpdateCount, which multiplies by it.
  val_ = good.values;
  UpdateCount(0);
  if (auto* icon = row_->Find("SprIcon"))
    ToolsUtil::SetSprite(icon->GetComponent<engine::Image>(), ConstValue::ItemIconAtlas, good.image, true);
  Show(Label(row_, "TxtItemName"), good.name);
  Show(Label(row_, "TxtDesc"), good.intro);
  Show(Label(row_, "TxtPrice"), engine::text::FormatInt(good.values));
  Show(Label(row_, "TxtAtrr"), BagManager::Instance().GetPorp(good, true));
}

void OnLineItem::OnClickAdd() {
  ToolsUtil::PlayClickSound();
  UpdateCount(SaturatingAdd(Count_, 1));
  Changed();
}

void OnLineItem::OnClickReduce() {
  ToolsUtil::PlayClickSound();
  UpdateCount(Count_ > 0 ? Count_ - 1 : 0);
  Changed();
}

// Sends no event, so the panel can reset many rows without a new total for each one.
void OnLineItem::UpdateCount(int n) {
  Count_ = n;
  // Multiplied in 64 bits and then clamped: 50000 × 50000 would not fit an int and becomes
  // 2147483647.
  prices_ = ClampToInt(std::int64_t{val_} * Count_);
  Show(TxtCount_, engine::text::FormatInt(Count_));
}

void OnLineItem::Changed() { engine::App::Current().bus().Send(EventCacalTotalPrice{}); }

}  // namespace Veltric
