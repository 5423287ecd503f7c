#pragma once

#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Toggle;

// At most one toggle of the group is on; with allowSwitchOff false, tapping the one that is on keeps it on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  std::vector<Toggle*> ActiveToggles() const;
  // Starts empty: the copied toggles join the copy as their references are remapped.
  std::unique_ptr<Component> Clone() const override;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

// A switch. onValueChanged runs only when the value really changes.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;  // shown while on (the check mark)
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData&) override;
  std::unique_ptr<Component> Clone() const override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool isOn_ = false;
  bool switchingOff_ = false;  // turned off by the group for another toggle
  Ref<ToggleGroup> group_;
  Ref<ToggleGroup> pendingGroup_;  // group of the original, joined after a copy
  void Set(bool value, bool notify);
  void ShowGraphic();
};

}  // namespace engine
