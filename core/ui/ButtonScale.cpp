/*
 * Turns pointer and selection events into scale tweens, all started by ScaleTo. Awake notes the
 * rest scale that the exit, release, deselect and disable handlers return to, so it has to run
 * before them. The pointer flags decide where a release or a selection leads.
 */
#include "core/ui/ButtonScale.h"

#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace Veltric {

std::unique_ptr<engine::Component> ButtonScale::Clone() const {
  auto copy = std::make_unique<ButtonScale>();
  // Only the settings are copied; the copy's own Awake reads its rest scale.
  copy->scaleTarget = scaleTarget;
  copy->hightlight = hightlight;
  copy->pressed = pressed;
  copy->duration = duration;
  return copy;
}

void ButtonScale::RemapReferences(const engine::CloneMap& map) {
  // A target that is not in the map is kept as it is.
  if (auto it = map.find(scaleTarget.get()); it != map.end()) scaleTarget = static_cast<engine::GameObject*>(it->second);
}

void ButtonScale::Awake() {
  if (m_Started) return;
  m_Started = true;
  if (!scaleTarget) scaleTarget = gameObject();
  CurrentBtn = scaleTarget->GetComponent<engine::Selectable>();
  m_Scale = scaleTarget->transform().localScale;
}

void ButtonScale::ScaleTo(engine::Vec3 scale) {
  // The old tween ends first, or two would drive the scale at once.
  if (tween_) tween_->Kill();
  // Unscaled time: buttons of a paused screen (time scale 0) still answer.
  tween_ = engine::TweenManager::Get().Scale(gameObject(), scale, duration);
  tween_->SetUpdate(true);
}

void ButtonScale::OnPointerEnter(engine::PointerEventData&) {
  isPointerInside = true;
  ScaleTo(hightlight);
}

void ButtonScale::OnPointerExit(engine::PointerEventData&) {
  isPointerInside = false;
  ScaleTo(m_Scale);
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
  if (isPointerDown) return;
  isPointerDown = true;
  ScaleTo(pressed);
}

void ButtonScale::OnPointerUp(engine::PointerEventData&) {
  isPointerDown = false;
  // A release outside the button goes straight to the rest scale.
  ScaleTo(isPointerInside ? hightlight : m_Scale);
}

void ButtonScale::OnSelect() {
  hasSelection = true;
  // Selection during a press must not undo the pressed scale.
  if (!isPointerDown) ScaleTo(hightlight);
}

void ButtonScale::OnDeselect() {
  hasSelection = false;
  ScaleTo(m_Scale);
}

void ButtonScale::OnDisable() {
  hasSelection = false;
  if (scaleTarget && !(scaleTarget->transform().localScale == m_Scale)) ScaleTo(m_Scale);
  if (!engine::App::HasCurrent()) return;
  auto& events = engine::App::Current().Service<engine::EventSystem>();
  if (events.currentSelected() == gameObject()) events.SetSelected(nullptr);
}

}  // namespace Veltric
