/*
 * Steps one attribute row up or down and reports each step to the panel as a UI message. The row
 * changes only its own value; the panel counts the pool and writes the new canUsePoint back into
 * the row. Clicks and holds both go through OnClickAdd and OnClickReduce, so the same limits bind
 * them.
 */
#include "startup/rolecreate/CreateAttrItem.h"

#include <algorithm>

#include "core/rules/ToolsUtil.h"
#include "core/state/UIEventID.h"
#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PanelManager.h"
#include "startup/rolecreate/ElementWidgets.h"

namespace Veltric {

namespace {

void Send(int id) { engine::App::Current().Service<engine::PanelManager>().SendUIMessage(id); }

}  // namespace

void CreateAttrItem::Setup() {
  SprFill = ElementWidget<engine::Image>(gameObject(), "Bar/SprFill");
  TxtValue = ElementWidget<engine::Text>(gameObject(), "TxtValue");
  BtnAdd = ElementWidget<engine::Button>(gameObject(), "BtnAdd");
  BtnReduce = ElementWidget<engine::Button>(gameObject(), "BtnReduce");
  ShowValue();
  using Type = engine::EventTrigger::Type;
  BtnAdd->onClick.AddListener([this] { OnClickAdd(); });
  BtnReduce->onClick.AddListener([this] { OnClickReduce(); });
  ToolsUtil::AddEventTrigger(BtnAdd->gameObject(), Type::PointerDown, [this](engine::PointerEventData&) {
    IsDown = true;
    LastDownTime = engine::Time::time();
  });
  ToolsUtil::AddEventTrigger(BtnAdd->gameObject(), Type::PointerUp, [this](engine::PointerEventData&) { IsDown = false; });
  ToolsUtil::AddEventTrigger(BtnReduce->gameObject(), Type::PointerDown, [this](engine::PointerEventData&) {
    reduceIsDown = true;
    reduceLastDownTime = engine::Time::time();
  });
  ToolsUtil::AddEventTrigger(BtnReduce->gameObject(), Type::PointerUp,
                             [this](engine::PointerEventData&) { reduceIsDown = false; });
}

void CreateAttrItem::SetRolled(int value) {
  attrValues = value;
  initValue = value;
  ShowValue();
}

void CreateAttrItem::ShowValue() {
  // Before Setup the widgets are null, so a value set that early is stored but not drawn.
  if (!TxtValue) return;
  TxtValue->SetText(std::to_string(attrValues));
  // Value 20 of 80 fills a quarter of the bar; a cap of 0 gives an empty bar instead of a division
  // by zero.
  SprFill->fillAmount = MaxValue > 0 ? std::clamp(static_cast<float>(attrValues) / static_cast<float>(MaxValue), 0.0f, 1.0f) : 0;
}

void CreateAttrItem::OnClickAdd() {
  ToolsUtil::PlayClickSound();
  if (canUsePoint <= 0 || attrValues >= MaxValue) return;
  attrValues = std::min(attrValues + 1, MaxValue);
  ShowValue();
  // The message is named from the pool's side: a point added here is one taken from the pool.
  Send(UIEventID::PanelEvents::CreateRoleReduceAttr);
}

void CreateAttrItem::OnClickReduce() {
  ToolsUtil::PlayClickSound();
  // Only points added since the roll can be given back, because initValue is the rolled value.
  if (attrValues <= initValue) return;
  attrValues = std::max(attrValues - 1, 0);
  ShowValue();
  Send(UIEventID::PanelEvents::CreateRoleAddAttr);
}

void CreateAttrItem::Update() {
  const double now = engine::Time::time();
  // Pressed at 10.0 with a Delay of 1.0, the first repeated step comes in the first frame at or
  // after 11.0.
  if (IsDown && now - LastDownTime >= Delay) OnClickAdd();
  if (reduceIsDown && now - reduceLastDownTime >= Delay) OnClickReduce();
}

}  // namespace Veltric
