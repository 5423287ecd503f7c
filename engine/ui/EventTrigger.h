/*
 * Lets code attach callbacks to an object's pointer events without writing a component class. Each
 * handler override passes its own Type to Fire, which runs the matching entries in the order they
 * were added. The component implements the handler interfaces whatever entries it holds, so to a
 * search by interface it counts as a handler even with no listeners.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Pointer listeners added at run time, one entry per call.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  enum class Type { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Scroll };
  using Listener = std::function<void(PointerEventData&)>;

  void AddListener(Type type, Listener fn) { entries_.push_back({type, std::move(fn)}); }
  size_t entryCount() const { return entries_.size(); }

  void OnPointerEnter(PointerEventData& e) override { Fire(Type::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Fire(Type::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Fire(Type::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(Type::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(Type::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(Type::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(Type::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(Type::EndDrag, e); }
  void OnScroll(PointerEventData& e) override { Fire(Type::Scroll, e); }

 private:
  struct Entry {
    Type type;
    Listener fn;
  };
  std::vector<Entry> entries_;
  void Fire(Type type, PointerEventData& e) {
    // Works on a copy, because a listener may call AddListener on this trigger and the push_back
    // can reallocate entries_ under the loop. A listener added that way is not run for the current
    // event.
    auto snapshot = entries_;
    for (auto& en : snapshot)
      if (en.type == type) en.fn(e);
  }
};

}  // namespace engine
