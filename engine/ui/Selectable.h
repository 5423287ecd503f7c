#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Signal.h"

namespace engine {

// Base of controls: interactable flag, hover/press/select state and a colour tint of the target
// graphic (the graphic on the same object unless set).
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable and not inside a non-interactable canvas group.
  bool IsInteractable() const;

  void OnPointerEnter(PointerEventData&) override;
  void OnPointerExit(PointerEventData&) override;
  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  void OnSelect() override;
  void OnDeselect() override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void UpdateTint();

 private:
  bool interactable_ = true;
  bool hovered_ = false, pressed_ = false;
};

// Runs its onClick listeners on a tap.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<> onClick;
  void OnPointerClick(PointerEventData&) override;
  std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
