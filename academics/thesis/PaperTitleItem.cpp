/*
 * Shows one title as a coloured card and reports its selection. Awake, Init and SetSel all go
 * through Wire, so a card works whichever runs first. Init supplies the title, and a tap then
 * passes through OnClickSel to SetSel, which sends the title and index on the bus.
 */
#include "academics/thesis/PaperTitleItem.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsAcademics.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

void PaperTitleItem::Wire() {
  // A second pass would add another click listener, and one tap would then select twice.
  if (wired_) return;
  wired_ = true;
  engine::GameObject& o = *gameObject();
  if (auto* t = o.Find("TxtTitle")) TxtTitle = t->GetComponent<engine::Text>();
  GoSel = o.Find("GoSel");
  SprImage = o.GetComponent<engine::Image>();
  if (auto* button = o.GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClickSel(); });
}

void PaperTitleItem::Init(const PaperTitle& title) {
  Wire();
  // Only the address is kept, so the title must outlive its use by this card.
  paperData = &title;
  if (TxtTitle) TxtTitle->SetText(title.title);
  static const engine::Color kColours[] = {
      {81 / 255.0f, 159 / 255.0f, 75 / 255.0f, 1}, {206 / 255.0f, 82 / 255.0f, 61 / 255.0f, 1}, {169 / 255.0f, 143 / 255.0f, 22 / 255.0f, 1}};
  if (SprImage && title.type >= 0 && title.type <= 2) SprImage->color = kColours[title.type];
}

void PaperTitleItem::SetSel(bool sel) {
  Wire();
  isSel = sel;
  if (GoSel) GoSel->SetActive(sel);
  if (sel && paperData) engine::App::Current().bus().Send(EventPaperTitleSeld{paperData, index});
}

void PaperTitleItem::OnClickSel() {
  if (!paperData) return;
  ToolsUtil::PlayClickSound();
  // The message goes out before SetSel(true), so a handler that unmarks cards during the send
  // leaves this one marked.
  engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UIEventID::PaperTitleSel);
  SetSel(true);
}

}  // namespace Veltric
