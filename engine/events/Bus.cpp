#include "engine/events/Bus.h"

#include <algorithm>

namespace engine {

void Bus::Remove(std::type_index type, const void* owner, const std::string& key) {
  auto it = handlers_.find(type);
  if (it == handlers_.end()) return;
  auto& list = it->second;
  for (auto& h : list)
    if (h->owner == owner && h->key == key) h->removed = true;
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& h) { return h->removed; }), list.end());
}

void Bus::UnregisterAll(const void* owner) {
  for (auto& [type, list] : handlers_) {
    for (auto& h : list)
      if (h->owner == owner) h->removed = true;
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& h) { return h->removed; }), list.end());
  }
}

void Bus::Dispatch(std::type_index type, void* msg) {
  auto it = handlers_.find(type);
  if (it == handlers_.end()) return;
  const List snapshot = it->second;  // handlers may change the list while we walk
  bool sawDead = false;
  for (auto& h : snapshot) {
    if (h->removed) continue;
    if (h->tracksLife && h->life.expired()) {
      h->removed = true;
      sawDead = true;
      continue;
    }
    h->call(msg);
  }
  if (sawDead) {
    auto& list = handlers_[type];
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& h) { return h->removed; }), list.end());
  }
}

size_t Bus::HandlerCount(std::type_index type) const {
  auto it = handlers_.find(type);
  if (it == handlers_.end()) return 0;
  size_t n = 0;
  for (auto& h : it->second)
    if (!h->removed && !(h->tracksLife && h->life.expired())) ++n;
  return n;
}

}  // namespace engine
