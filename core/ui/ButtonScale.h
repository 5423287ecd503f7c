#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

// Press and hover feedback for a button: grows to `hightlight` under the pointer, shrinks to
// `pressed` while held, and returns to its rest scale otherwise.
class ButtonScale : public engine::Component,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::ISelectHandler,
                    public engine::IDeselectHandler {
 public:
  engine::Ref<engine::GameObject> scaleTarget;  // whose rest scale is read; default: own object
  engine::Vec3 hightlight{1, 1, 1};
  engine::Vec3 pressed{0.9f, 0.9f, 0.9f};
  float duration = 0.1f;

  engine::Vec3 restScale() const { return m_Scale; }
  bool pointerInside() const { return isPointerInside; }
  bool pointerDown() const { return isPointerDown; }

  void OnPointerEnter(engine::PointerEventData&) override;
  void OnPointerExit(engine::PointerEventData&) override;
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  void OnSelect() override;
  void OnDeselect() override;

  std::unique_ptr<engine::Component> Clone() const override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Vec3 m_Scale{1, 1, 1};
  bool m_Started = false;
  bool isPointerInside = false;
  bool isPointerDown = false;
  bool hasSelection = false;
  engine::Ref<engine::Selectable> CurrentBtn;
  engine::TweenHandle tween_;

  void ScaleTo(engine::Vec3 scale);
};

}  // namespace Veltric
