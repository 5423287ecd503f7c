/*
 * Shows one material as a list row and reports its selection on the bus, with the row's index and
 * isTop false to tell it from a drawn card.
 */
#include "academics/thesis/LibaryItem.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsAcademics.h"
#include "engine/app/App.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

void LibaryItem::Wire() {
  // Awake and Init both come here, in either order; the flag keeps the click listener from being
  // added twice, which would send each selection twice.
  if (wired_) return;
  wired_ = true;
  engine::GameObject& o = *gameObject();
  auto find = [&o](const char* name) { return o.Find(name); };
  if (auto* g = find("GoDefault")) card_.colour = g->GetComponent<engine::Image>();
  card_.wanNeng = find("GoDefault/GoWanNeng");
  if (auto* t = find("GoDefault/TxtLevel")) card_.level = t->GetComponent<engine::Text>();
  card_.glow = find("GoDefault/GoEffct");
  if (auto* t = find("TxtName")) card_.name = t->GetComponent<engine::Text>();
  GoSel = find("GoSel");
  if (auto* button = o.GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClickSel(); });
}

void LibaryItem::Init(const MatChaLunData& material) {
  Wire();
  if (GoSel) GoSel->SetActive(false);
  curData = material;
  card_.Show(material);
}

void LibaryItem::OnClickSel() {
  ToolsUtil::PlayClickSound();
  SetSel(true, true);
}

void LibaryItem::SetSel(bool show, bool send) {
  if (GoSel) GoSel->SetActive(show);
  // The event points into this row, so a receiver that keeps the material must copy it.
  if (send) engine::App::Current().bus().Send(EventLibaryItemSel{&curData, Index, false});
}

}  // namespace Veltric
