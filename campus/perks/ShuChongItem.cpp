/*
 * Draws one perk row and turns its two buttons into buy and refund requests. A click changes no
 * level here: it sends the price and the row itself over the bus, and the receiver adjusts level
 * and calls Init again.
 */
#include "campus/perks/ShuChongItem.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsCampus.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Veltric {

namespace {

// A child or text component that is absent is skipped.
void SetText(engine::GameObject* row, const char* child, const std::string& text) {
  if (engine::GameObject* o = row->Find(child))
    if (auto* t = o->GetComponent<engine::Text>()) t->SetText(text);
}

}  // namespace

void ShuChongItem::Bind() {
  engine::Ref<ShuChongItem> self(this);
  if (engine::GameObject* add = gameObject()->Find("BtnAdd"))
    add->GetComponent<engine::Button>()->onClick.AddListener([self] { if (self) self->OnClickAdd(); });
  if (engine::GameObject* reduce = gameObject()->Find("BtnReduce"))
    reduce->GetComponent<engine::Button>()->onClick.AddListener([self] { if (self) self->OnClickReduce(); });
}

void ShuChongItem::Init(const ShuChongData& row, bool isInit) {
  type = row.type;
  id = row.ID;
  shuChongData = row;
  effct = row.values;
  // On later calls the caller has already moved level, so it is taken from the row just the first
  // time.
  if (isInit) level = row.currentLevel;
  SetText(gameObject(), "TxtTitle", row.name);
  SetText(gameObject(), "TxtDesc", row.info);
  SetText(gameObject(), "TxtLevel", engine::text::FormatInt(level));
  // Level 0 shows a plain 0 whatever the row says; above it, values 5 with dateType 1 reads 5%.
  SetText(gameObject(), "TxtLevelUp", level <= 0 ? "0" : engine::text::FormatInt(row.values) + (row.dateType == 1 ? "%" : ""));
  const ShuChongData* next = ToolsUtil::GetShuChongData(type, level + 1);
  // Shows the price of the next level, or at the top level the price of the current one.
  SetText(gameObject(), "TxtVal", engine::text::FormatInt(next ? next->cost : row.cost));
}

void ShuChongItem::OnClickAdd() {
  ToolsUtil::PlayClickSound();
  if (level + 1 > shuChongData.maxLevel) return;
  const ShuChongData* next = ToolsUtil::GetShuChongData(type, level + 1);
  if (!next) return;
  engine::App::Current().bus().Send(EventShuChongChange{.isAdd = true, .vals = next->cost, .item = this});
}

void ShuChongItem::OnClickReduce() {
  if (level <= 0) return;
  ToolsUtil::PlayClickSound();
  engine::App::Current().bus().Send(EventShuChongChange{.isAdd = false, .vals = shuChongData.cost, .item = this});
}

}  // namespace Veltric
