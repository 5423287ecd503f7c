/*
 * Turns pointer, wheel, text and key input into calls on the handler interfaces that components
 * implement. Pointer input is hit-tested by walking the scene from its roots, and the object
 * found, or its nearest ancestor with a fitting handler, gets the call. What a press found is kept
 * per pointer id, so PointerDown decides what later PointerMove and PointerUp calls act on.
 * Objects are held between calls as Refs, which read null once the object is destroyed, because
 * handlers may destroy anything. Text and keys go to the selected object if it takes them,
 * otherwise to one registered listener.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

namespace {

// Calls fn on every enabled handler of the first object, from start upwards, that has one.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& fn) {
  for (GameObject* o = start; o; o = o->parent()) {
    // Gathered before the first call, so a handler that enables or disables another does not
    // change who is called. An object whose handlers are all disabled is passed over and the
    // search goes on upwards.
    std::vector<H*> handlers;
    for (H* h : o->GetComponents<H>()) {
      auto* c = dynamic_cast<Component*>(h);
      if (c && c->isActiveAndEnabled()) handlers.push_back(h);
    }
    if (handlers.empty()) continue;
    // A handler may destroy the object; the rest of its handlers are then skipped.
    Ref<GameObject> keep(o);
    for (H* h : handlers) {
      if (!keep) break;
      fn(*h);
    }
    return o;
  }
  return nullptr;
}

// Finds the object ExecuteHierarchy would call, without calling it. A null start gives null, so a
// raycast that missed can be passed straight in.
template <class H>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent())
    for (H* h : o->GetComponents<H>())
      if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return o;
  return nullptr;
}

// The parent's rect and placement in world space, carried down the walk so that no object
// asks its ancestors again (each of them would walk up to the root).
struct HitParent {
  Rect rect;
  Mat4 localToWorld;
};

// Adds an object before its children, so hits end up in drawing order. `blocked` is passed by
// value: once a group sets it, it holds for that object and its descendants but not for its
// siblings.
void CollectHits(GameObject& o, const HitParent& parent, Vec2 p, bool blocked, std::vector<GameObject*>& hits) {
  if (!o.activeSelf() || o.destroyPending()) return;
  o.ForEachComponent<CanvasGroup>([&](CanvasGroup& g) {
    if (g.enabled() && !g.blocksRaycasts) blocked = true;
  });
  const RectTransform& t = o.transform();
  const HitParent self{t.RectIn(parent.rect), parent.localToWorld * t.LocalToParentIn(parent.rect)};
  // The point is taken into the object's own space, so rotated and scaled objects can be tested
  // against an upright rect. For an object merely shifted by (100, 50), the point (110, 70)
  // becomes (10, 20).
  const Vec2 local = self.localToWorld.AffineInverse().MultiplyPoint({p.x, p.y, 0}).xy();
  if (!blocked) {
    bool hit = false;
    o.ForEachComponent<Graphic>([&](Graphic& g) {
      if (!hit && g.enabled() && g.raycastTarget && g.Raycast(local, self.rect)) hit = true;
    });
    if (hit) hits.push_back(&o);
  }
  // Checked after the object's own graphics, since a mask cuts off its children and not itself.
  // Both kinds clip by the rect here, whatever shape the mask draws.
  bool clips = false;
  if (auto* m = o.GetComponent<Mask>(); m && m->enabled()) clips = true;
  if (auto* m = o.GetComponent<RectMask2D>(); m && m->enabled()) clips = true;
  if (clips && !self.rect.Contains(local)) return;  // nothing masked away can be hit
  for (size_t i = 0; i < o.childCount(); ++i) CollectHits(*o.child(i), self, p, blocked, hits);
}

}  // namespace

EventSystem::EventSystem(App& app) : app_(app) {}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) const {
  std::vector<GameObject*> hits;
  Scene& scene = app_.scene();
  const HitParent top{Rect{}, Mat4{}};  // a root is placed in an empty parent rect
  for (size_t i = 0; i < scene.rootCount(); ++i) CollectHits(*scene.root(i), top, screen, false, hits);
  return {hits.rbegin(), hits.rend()};  // drawn last is on top
}

GameObject* EventSystem::RaycastTop(Vec2 screen) const {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUI() const {
  for (auto& [id, p] : pointers_)
    if (IsPointerOverUI(id)) return true;
  return false;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
  auto it = pointers_.find(pointerId);
  // Pointers with negative ids count while merely hovering, the others only while pressed. The
  // raycast is made anew at the last known position, and comes last because it walks the scene.
  return it != pointers_.end() && (it->second.pressed || pointerId < 0) && RaycastTop(it->second.data.position) != nullptr;
}

GameObject* EventSystem::currentSelected() const { return selected_.get(); }

void EventSystem::SetSelected(GameObject* object) {
  if (selected_.get() == object) return;
  GameObject* old = selected_.get();
  selected_ = object;
  if (old) ExecuteHierarchy<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  // OnDeselect may have changed the selection again. If A's handler selects C while B is being
  // selected, the inner call has already told C, and B must not hear OnSelect.
  if (object && selected_.get() == object) ExecuteHierarchy<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// Call it anew for each handler: the plain pointers are refreshed from the Refs, so an object
// destroyed by the previous handler shows up as null.
PointerEventData& EventSystem::EventData(PointerState& p) {
  p.data.pointerEnter = p.enter.get();
  p.data.pointerPress = p.press.get();
  p.data.rawPointerPress = p.rawPress.get();
  p.data.pointerDrag = p.drag.get();
  return p.data;
}

void EventSystem::UpdateHover(PointerState& p, GameObject* hit) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
  auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  // Exit what is no longer under the pointer, enter what newly is, both from the deepest up
  // (as hover works in UI toolkits). The old chain is remembered, not walked again, so the
  // ancestors of a destroyed object still hear the pointer leave.
  std::vector<Ref<GameObject>> old = std::move(p.hovered);
  // Stored before any callback, so handlers already see the new state; copied because the chain is
  // still walked below. Moving from child B to its sibling C exits B and enters C, while their
  // shared parent hears nothing.
  p.hovered = chain;
  p.enter = hit;
  for (auto& ref : old)
    if (GameObject* o = ref.get(); o && !contains(chain, o))
      for (auto* h : o->GetComponents<IPointerExitHandler>()) h->OnPointerExit(EventData(p));
  for (auto& ref : chain)
    if (GameObject* o = ref.get(); o && !contains(old, o))
      for (auto* h : o->GetComponents<IPointerEnterHandler>()) h->OnPointerEnter(EventData(p));
}

void EventSystem::PointerDown(int pointerId, Vec2 screen) {
  PointerState& p = pointers_[pointerId];
  p.data.pointerId = pointerId;
  p.data.delta = {0, 0};
  p.data.position = p.data.pressPosition = screen;
  p.data.dragging = false;
  GameObject* hit = RaycastTop(screen);
  UpdateHover(p, hit);
  p.pressed = true;
  p.rawPress = hit;

  // The selection follows the press: a selectable takes it, empty space clears it.
  SetSelected(FindHandler<ISelectHandler>(hit));

  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  // An object that only takes clicks must be remembered too, or PointerUp would have nothing to
  // compare with.
  if (!press) press = FindHandler<IPointerClickHandler>(hit);
  double now = Time::unscaledTime();
  // Measured from press to press, and each press renews the time, so three quick ones on the same
  // object count 1, 2, 3. A press on empty space starts again at 1.
  if (press && press == p.lastClickObject.get() && now - p.lastClickTime < kDoubleClickTime) ++p.data.clickCount;
  else p.data.clickCount = 1;
  p.lastClickTime = now;
  p.lastClickObject = press;
  p.press = press;
  ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(EventData(p)); });
  // May differ from the pressed object, as with a button inside a draggable panel.
  p.drag = FindHandler<IDragHandler>(hit);
}

void EventSystem::PointerMove(int pointerId, Vec2 screen) {
  PointerState& p = pointers_[pointerId];
  p.data.pointerId = pointerId;
  p.data.delta = screen - p.data.position;
  p.data.position = screen;
  UpdateHover(p, RaycastTop(screen));
  if (!p.pressed || !p.drag) return;
  if (!p.data.dragging) {
    Vec2 moved = screen - p.data.pressPosition;
    // Measured from where the press began, so many small moves add up. Once passed, `dragging`
    // stays set even if the pointer comes back, and the move that passes it sends both OnBeginDrag
    // and OnDrag.
    if (std::hypot(moved.x, moved.y) < kDragThreshold) return;
    p.data.dragging = true;
    if (GameObject* d = p.drag.get())
      for (auto* h : d->GetComponents<IBeginDragHandler>()) h->OnBeginDrag(EventData(p));
    // A drag that another object handles cancels the press: no click at release.
    if (p.press && p.press.get() != p.drag.get()) {
      if (GameObject* pr = p.press.get())
        for (auto* h : pr->GetComponents<IPointerUpHandler>()) h->OnPointerUp(EventData(p));
      // With no press left, PointerUp sends neither a second OnPointerUp nor a click.
      p.press = nullptr;
    }
  }
  if (GameObject* d = p.drag.get())
    for (auto* h : d->GetComponents<IDragHandler>()) h->OnDrag(EventData(p));
}

void EventSystem::PointerUp(int pointerId, Vec2 screen) {
  PointerState& p = pointers_[pointerId];
  if (!p.pressed) return;
  p.data.delta = screen - p.data.position;
  p.data.position = screen;
  p.pressed = false;
  GameObject* hit = RaycastTop(screen);
  if (GameObject* pr = p.press.get()) {
    for (auto* h : pr->GetComponents<IPointerUpHandler>()) h->OnPointerUp(EventData(p));
    // `press` is read again because OnPointerUp may have destroyed it. A click needs the release
    // to lead to the same object as the press; sliding off and letting go elsewhere gives none.
    if (p.press && FindHandler<IPointerClickHandler>(hit) == p.press.get())
      for (auto* h : p.press->GetComponents<IPointerClickHandler>()) h->OnPointerClick(EventData(p));
  }
  if (p.data.dragging)
    if (GameObject* d = p.drag.get())
      for (auto* h : d->GetComponents<IEndDragHandler>()) h->OnEndDrag(EventData(p));
  // Cleared only after the callbacks, so click and end-drag handlers can still tell that a drag
  // was going on.
  p.data.dragging = false;
  p.press = nullptr;
  p.drag = nullptr;
  if (pointerId >= 0) UpdateHover(p, nullptr);  // a lifted finger leaves
  else UpdateHover(p, hit);
}

void EventSystem::Wheel(Vec2 screen, Vec2 delta) {
  PointerEventData data;
  data.pointerId = -1;
  data.position = screen;
  data.scrollDelta = delta;
  ExecuteHierarchy<IScrollHandler>(RaycastTop(screen), [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::TextInput(const std::string& utf8) {
  if (GameObject* s = selected_.get(); s && s->activeInHierarchy()) {
    auto fields = s->GetComponents<ITextInputHandler>();
    if (!fields.empty()) {
      for (auto* h : fields) h->OnTextInput(utf8);
      return;
    }
  }
  // Drops listeners whose owner is gone, which the loop relies on when it dereferences `owner`.
  // The newest listener with an active owner gets the text, and no other.
  std::erase_if(textListeners_, [](const TextListener& l) { return !l.owner; });
  for (auto it = textListeners_.rbegin(); it != textListeners_.rend(); ++it) {
    if (!it->owner->isActiveAndEnabled()) continue;
    auto fn = it->fn;  // the listener may remove itself
    fn(utf8);
    // Leaves at once, as the call may have changed the vector and invalidated the iterator.
    return;
  }
}

int EventSystem::AddTextListener(Component* owner, std::function<void(const std::string&)> fn) {
  // The counter is shared with AddKeyListener, so an id is never used for both a text and a key
  // listener.
  textListeners_.push_back({++nextKeyListener_, Ref<Component>(owner), std::move(fn)});
  return nextKeyListener_;
}

void EventSystem::RemoveTextListener(int id) {
  std::erase_if(textListeners_, [id](const TextListener& l) { return l.id == id; });
}

// Takes the same route as TextInput: a selected, active text handler receives every key, and
// listeners hear none of them, even those it has no use for.
void EventSystem::KeyPress(Key key) {
  if (GameObject* s = selected_.get(); s && s->activeInHierarchy()) {
    auto fields = s->GetComponents<ITextInputHandler>();
    if (!fields.empty()) {
      for (auto* h : fields) h->OnKey(key);
      return;
    }
  }
  std::erase_if(keyListeners_, [](const KeyListener& l) { return !l.owner; });
  for (auto it = keyListeners_.rbegin(); it != keyListeners_.rend(); ++it) {
    if (!it->owner->isActiveAndEnabled()) continue;
    auto fn = it->fn;  // the listener may remove itself
    fn(key);
    return;
  }
}

int EventSystem::AddKeyListener(Component* owner, std::function<void(Key)> fn) {
  keyListeners_.push_back({++nextKeyListener_, Ref<Component>(owner), std::move(fn)});
  return nextKeyListener_;
}

void EventSystem::RemoveKeyListener(int id) {
  std::erase_if(keyListeners_, [id](const KeyListener& l) { return l.id == id; });
}

bool EventSystem::RectangleContainsScreenPoint(const GameObject& rect, Vec2 screen) {
  return rect.transform().ContainsScreenPoint(screen);
}

// Returns true wherever the point lies, also outside the rect; RectangleContainsScreenPoint
// answers that question.
bool EventSystem::ScreenPointToLocalPointInRectangle(const GameObject& rect, Vec2 screen, Vec2& local) {
  local = rect.transform().ScreenToLocal(screen);
  return true;
}

}  // namespace engine
