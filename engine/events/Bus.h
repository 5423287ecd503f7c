#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// Typed, synchronous message bus. Handlers run in registration order; a send walks a snapshot,
// so a handler removed during a send is skipped if not yet called, and one added is not called
// by that send. Sends nest to any depth. Handlers of a destroyed scene object are dropped.
class Bus {
 public:
  template <class T, class O, class C>
  void Register(O* owner, void (C::*fn)(T&)) {
    Add<T>(owner, Key(fn), [owner, fn](void* msg) { (owner->*fn)(*static_cast<T*>(msg)); });
  }
  template <class T, class O, class C>
  void Register(O* owner, void (C::*fn)(const T&)) {
    Add<T>(owner, Key(fn), [owner, fn](void* msg) { (owner->*fn)(*static_cast<const T*>(msg)); });
  }
  template <class T, class O, class C>
  void Unregister(O* owner, void (C::*fn)(T&)) { Remove(typeid(T), owner, Key(fn)); }
  template <class T, class O, class C>
  void Unregister(O* owner, void (C::*fn)(const T&)) { Remove(typeid(T), owner, Key(fn)); }

  // A free-standing handler; the returned id unregisters it.
  template <class T>
  int Listen(std::function<void(const T&)> fn) {
    int id = ++nextId_;
    Add<T, Object>(nullptr, "#" + std::to_string(id), [fn = std::move(fn)](void* msg) { fn(*static_cast<const T*>(msg)); });
    return id;
  }
  template <class T>
  void Unlisten(int id) { Remove(typeid(T), nullptr, "#" + std::to_string(id)); }

  // Removes every handler of an owner, of every message class.
  void UnregisterAll(const void* owner);

  template <class T>
  void Send(T msg) { Dispatch(typeid(std::decay_t<T>), &msg); }

  size_t HandlerCount(std::type_index type) const;
  template <class T>
  size_t HandlerCount() const { return HandlerCount(typeid(T)); }

 private:
  struct Handler {
    const void* owner = nullptr;
    std::string key;
    std::function<void(void*)> call;
    std::weak_ptr<void> life;
    bool tracksLife = false;
    bool removed = false;
  };
  using List = std::vector<std::shared_ptr<Handler>>;

  std::unordered_map<std::type_index, List> handlers_;
  int nextId_ = 0;

  template <class F>
  static std::string Key(F fn) {
    std::string k(sizeof(F), '\0');
    std::memcpy(k.data(), &fn, sizeof(F));
    return k;
  }

  template <class T, class O>
  void Add(O* owner, std::string key, std::function<void(void*)> call) {
    auto h = std::make_shared<Handler>();
    h->owner = owner;
    h->key = std::move(key);
    h->call = std::move(call);
    if constexpr (std::is_base_of_v<Object, O>) {
      if (owner) {
        h->life = owner->LifeToken();
        h->tracksLife = true;
      }
    }
    handlers_[typeid(T)].push_back(std::move(h));
  }

  void Remove(std::type_index type, const void* owner, const std::string& key);
  void Dispatch(std::type_index type, void* msg);
};

}  // namespace engine
