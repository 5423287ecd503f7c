/*
 * Moves an item view with the pointer and turns the drop into a change of the saved slot lists.
 * The start of a drag records the home slot in BagManager's shared currentDrag and lifts the view
 * to the drag layer. At the end the view goes back to that slot whatever was hit, and only then is
 * the drop carried out through BagMoves. Views never change places: the affected slots are redrawn
 * from the role.
 */
#include "campus/bag/DragItem.h"

#include "campus/bag/BagContainer.h"
#include "campus/bag/BagItemHolder.h"
#include "campus/bag/BagItemUI.h"
#include "campus/bag/BagManager.h"
#include "campus/bag/BagMoves.h"
#include "core/state/EventsCampus.h"
#include "engine/app/App.h"

namespace Veltric {

namespace {

// A reference to something that was cloned along is turned to its copy; one missing from the map
// keeps its target.
template <class T>
void Remap(engine::Ref<T>& ref, const engine::CloneMap& map) {
  if (!ref) return;
  if (auto it = map.find(ref.get()); it != map.end()) ref = static_cast<T*>(it->second);
}

BagItemHolder* NearestHolder(engine::GameObject* o) {
  for (; o; o = o->parent())
    if (auto* holder = o->GetComponent<BagItemHolder>()) return holder;
  return nullptr;
}

}  // namespace

void DragItem::RemapReferences(const engine::CloneMap& map) {
  Remap(dragCanvas, map);
  Remap(bagListUI, map);
  Remap(equipListUI, map);
}

BagItemUI* DragItem::currentItemUI() const { return gameObject()->GetComponent<BagItemUI>(); }

// In mid-drag the parent is the drag layer, so the holder recorded at the start comes first.
BagItemHolder* DragItem::currentHolder() const {
  BagManager::DragData& drag = BagManager::Instance().currentDrag;
  if (drag.originalHolder) return drag.originalHolder.get();
  return NearestHolder(gameObject()->parent());
}

void DragItem::OnBeginDrag(engine::PointerEventData&) {
  engine::GameObject* parent = gameObject()->parent();
  // Recorded before the view changes parent, as its home slot cannot be found from the drag layer.
  BagManager::Instance().currentDrag = {NearestHolder(parent), parent};
  if (!dragCanvas) return;
  engine::RectTransform& t = transform();
  const engine::Vec2 size = t.size();
  // Moving the anchors of a stretched rectangle changes its size, so the size is read before and
  // set again after.
  t.anchorMin = t.anchorMax = {0.5f, 0.5f};
  t.SetSize(size);
  gameObject()->SetParent(dragCanvas.get(), true);
  gameObject()->SetAsLastSibling();
}

void DragItem::OnDrag(engine::PointerEventData& e) {
  if (!dragCanvas || gameObject()->parent() != dragCanvas.get()) return;
  const engine::Vec2 local = dragCanvas->transform().ScreenToLocal(e.position);
  transform().SetLocalPosition({local.x, local.y, 0});
}

engine::GameObject* DragItem::HitBelow(engine::Vec2 point) const {
  for (engine::GameObject* hit : engine::App::Current().Service<engine::EventSystem>().RaycastAll(point))
    if (hit != gameObject() && !hit->IsChildOf(gameObject())) return hit;
  return nullptr;
}

// Limits drops to slots below this view's own containers, so a slot of some other container is no
// target.
bool DragItem::Owns(const BagItemHolder& holder) const {
  for (const engine::Ref<BagContainer>* c : {&bagListUI, &equipListUI})
    if (*c && holder.gameObject()->IsChildOf((*c)->gameObject())) return true;
  return false;
}

void DragItem::OnEndDrag(engine::PointerEventData& e) {
  BagManager& bag = BagManager::Instance();
  const engine::Vec3 point{e.position.x, e.position.y, 0};
  engine::GameObject* hit = HitBelow(e.position);
  const bool onSlot = bag.CheckInBagUI(point, bagListUI.get()) || bag.CheckInEquipUI(point, equipListUI.get());
  BagItemHolder* source = currentHolder();
  if (hit && onSlot && source) {
    BagItemHolder* target = NearestHolder(hit);
    if (!target || !Owns(*target)) {
      ReturnView();  // inside a slot's rectangle but no slot caught the pointer: the tooltip stays
      return;
    }
    // Has to come before Drop: source.itemUI() searches below the holder and would miss a view
    // still on the drag layer.
    ReturnView();
    Drop(*source, *target);
  } else {
    ReturnView();
  }
  engine::App::Current().bus().Send(EventShowBagTip{.isShow = false});
}

void DragItem::Drop(BagItemHolder& source, BagItemHolder& target) {
  BagItemUI* from = source.itemUI();
  BagItemUI* to = target.itemUI();
  if (!from || !to) return;
  BagMoves moves(BagManager::Instance());
  const int kind = static_cast<int>(target.itemType);
  if (target.itemType == BagItemType::BAG) {
    if (source.IsEquipment()) moves.TakeOff(from->Index, to->Index);
    else moves.SwapBag(from->Index, to->Index);
  } else if (target.IsEquipment()) {
    if (&target == &source) return;
    // PutOn reads from->Index as a bag index, so a drag from another equipment slot is turned away
    // here.
    if (!from->HasItem() || static_cast<int>(from->GetItem()->itemType) != kind || source.IsEquipment()) {
      source.UpdateItem();
      return;
    }
    moves.PutOn(from->Index, to->Index);
  }
  // Redrawn whether or not the move was accepted; after a refusal the slots show their unchanged
  // entries.
  source.UpdateItem();
  target.UpdateItem();
}

void DragItem::ReturnView() {
  engine::GameObject* parent = BagManager::Instance().currentDrag.originalParent.get();
  if (!parent) return;
  gameObject()->SetParent(parent, false);
  engine::RectTransform& t = transform();
  // Anchors from 0 to 1 with no size difference or offset make the view fill its slot again,
  // undoing the centred anchors of the drag.
  t.anchorMin = {0, 0};
  t.anchorMax = {1, 1};
  t.sizeDelta = {0, 0};
  t.anchoredPosition = {0, 0};
  t.localZ = 0;
}

}  // namespace Veltric
