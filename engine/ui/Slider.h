#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

// A value between min and max, set by pressing or dragging along it (left to right).
// The fill object's right anchor follows the value.
class Slider : public Selectable, public IDragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Ref<GameObject> fillRect;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);  // notifies on a real change
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  std::unique_ptr<Component> Clone() const override;
  void RemapReferences(const CloneMap& map) override;

 private:
  float value_ = 0;
  float Clamp(float v) const;
  void SetFromPointer(Vec2 screen);
  void UpdateFill();
};

}  // namespace engine
