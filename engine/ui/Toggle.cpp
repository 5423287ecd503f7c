/*
 * Switches a value on and off, shows or hides its graphic to match, and turns off the other
 * toggles of its group when it goes on. Public setters and clicks all pass through Set, which
 * applies the group's rules. The group's list and each toggle's group_ must agree, so membership
 * changes go through SetGroup.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}

std::unique_ptr<Component> ToggleGroup::Clone() const {
  auto copy = std::make_unique<ToggleGroup>(*this);
  copy->toggles_.clear();
  return copy;
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving first means that setting the same group again adds no duplicate; entries of destroyed
  // toggles are swept out too.
  if (ToggleGroup* old = group_.get())
    std::erase_if(old->toggles_, [this](const Ref<Toggle>& t) { return !t || t.get() == this; });
  group_ = group;
  if (group) group->toggles_.push_back(this);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* g = group_.get();
  // A group that needs one toggle on keeps its toggle on unless another one takes over.
  if (!value && g && !g->allowSwitchOff && !switchingOff_) return;
  isOn_ = value;
  ShowGraphic();
  if (value && g) {
    // Iterates over a copy because listeners run inside the loop and may change the group's list.
    for (auto& t : std::vector<Ref<Toggle>>(g->toggles_)) {
      if (!t || t.get() == this) continue;
      // Lets the nested Set pass the allowSwitchOff check above.
      t->switchingOff_ = true;
      t->Set(false, notify);
      // Tested again because a listener may have destroyed the toggle.
      if (t) t->switchingOff_ = false;
    }
  }
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->gameObject()->SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable() || !isActiveAndEnabled()) return;
  SetIsOn(!isOn_);
}

std::unique_ptr<Component> Toggle::Clone() const {
  auto copy = std::make_unique<Toggle>(*this);
  copy->onValueChanged.RemoveAllListeners();
  // The copy is not in the group's list yet; RemapReferences joins it through SetGroup.
  copy->group_ = nullptr;
  copy->pendingGroup_ = group_;
  return copy;
}

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  if (auto it = map.find(graphic.get()); it != map.end()) graphic = static_cast<Graphic*>(it->second);
  ToggleGroup* g = pendingGroup_.get();
  // Joins the copied group if it was cloned along with the toggle, otherwise the original's group.
  if (auto it = map.find(g); it != map.end()) g = static_cast<ToggleGroup*>(it->second);
  pendingGroup_ = nullptr;
  if (g) SetGroup(g);
}

}  // namespace engine
