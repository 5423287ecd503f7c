#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Veltric {

class BagContainer;
class BagItemHolder;
class BagItemUI;

// Drag and drop of an item view between the slots of a bag container and, when the screen has
// one, an equipment container. While dragged the view rides on the drag layer; it never takes
// the pointer, so the slot under the pointer is found at the drop. A screen without an
// equipment container (the gift screen) leaves equipListUI unbound: drops there do nothing.
class DragItem : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  engine::Ref<engine::GameObject> dragCanvas;
  engine::Ref<BagContainer> bagListUI;
  engine::Ref<BagContainer> equipListUI;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DragItem>(*this); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  BagItemUI* currentItemUI() const;
  BagItemHolder* currentHolder() const;
  // The topmost object under the point other than the dragged view, or null.
  engine::GameObject* HitBelow(engine::Vec2 point) const;
  // Carries out the drop on target; true when the tooltip is to be hidden.
  void Drop(BagItemHolder& source, BagItemHolder& target);
  bool Owns(const BagItemHolder& holder) const;
  void ReturnView();
};

}  // namespace Veltric
