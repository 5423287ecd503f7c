#include "engine/events/Bus.h"

#include <algorithm>

namespace engine {

template <class Pred>
void Bus::RemoveWhere(List& list, Pred pred) {
  for (Handler& h : list.handlers)
    if (!h.removed && pred(h)) {
      h.removed = true;
      list.hasRemoved = true;
    }
  // Outside a send nothing walks the list, so it can shrink now.
  if (sendDepth_ == 0) Compact();
}

void Bus::Remove(std::type_index type, const Key& key) {
  auto it = lists_.find(type);
  if (it != lists_.end()) RemoveWhere(it->second, [&](const Handler& h) { return h.key == key; });
}

void Bus::UnregisterAll(const void* owner) {
  for (auto& [type, list] : lists_) RemoveWhere(list, [&](const Handler& h) { return h.key.owner == owner; });
}

void Bus::Compact() {
  for (auto& [type, list] : lists_) {
    if (!list.hasRemoved) continue;
    std::erase_if(list.handlers, [](const Handler& h) { return h.removed; });
    list.hasRemoved = false;
  }
}

void Bus::Dispatch(std::type_index type, void* msg) {
  auto it = lists_.find(type);
  if (it == lists_.end()) return;
  List& list = it->second;  // map nodes stay put while handlers register new classes
  struct Depth {
    Bus& bus;
    explicit Depth(Bus& b) : bus(b) { ++bus.sendDepth_; }
    ~Depth() {
      if (--bus.sendDepth_ == 0) bus.Compact();
    }
  } depth(*this);
  const size_t count = list.handlers.size();  // handlers added by this send are not called by it
  for (size_t i = 0; i < count; ++i) {
    Handler& h = list.handlers[i];
    if (h.removed) continue;
    if (h.dead()) {  // its owner was destroyed without unregistering
      h.removed = true;
      list.hasRemoved = true;
      continue;
    }
    h.call(msg);
  }
}

size_t Bus::HandlerCount(std::type_index type) const {
  auto it = lists_.find(type);
  if (it == lists_.end()) return 0;
  return static_cast<size_t>(std::count_if(it->second.handlers.begin(), it->second.handlers.end(),
                                           [](const Handler& h) { return !h.dead(); }));
}

}  // namespace engine
