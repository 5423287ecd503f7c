/*
 * Turns pointer events into hover and press flags, and those into a tint on the target graphic.
 * Handlers that change a flag finish with UpdateTint, which picks the colour afresh from the
 * current flags. Button adds the click, gated by the same interactable test.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
  UpdateTint();
}

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  UpdateTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableOf(*gameObject()); }

void Selectable::UpdateTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  // Order is priority: disabled beats pressed, and pressed beats hovered.
  if (!IsInteractable()) g->stateTint = disabledColor;
  else if (pressed_) g->stateTint = pressedColor;
  else if (hovered_) g->stateTint = highlightedColor;
  else g->stateTint = normalColor;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  UpdateTint();
}
void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  UpdateTint();
}
void Selectable::OnPointerDown(PointerEventData&) {
  // A press that lands while the control is not interactable is not remembered, so enabling it
  // mid-press does not show pressedColor.
  pressed_ = IsInteractable();
  UpdateTint();
}
void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  UpdateTint();
}
void Selectable::OnSelect() {}
void Selectable::OnDeselect() {}

void Selectable::OnDisable() {
  hovered_ = pressed_ = false;
  UpdateTint();
}

void Selectable::RemapReferences(const CloneMap& map) {
  // A graphic outside the copied objects is not in the map and stays shared with the original.
  if (auto it = map.find(targetGraphic.get()); it != map.end()) targetGraphic = static_cast<Graphic*>(it->second);
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}

std::unique_ptr<Component> Button::Clone() const {
  auto copy = std::make_unique<Button>(*this);
  copy->onClick.RemoveAllListeners();  // listeners added by code belong to the original
  return copy;
}

}  // namespace engine
