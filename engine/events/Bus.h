#pragma once

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace engine {

// Typed, synchronous message bus. Handlers run in registration order; a send calls the handlers
// present when it began, so a handler removed during a send is skipped if not yet called, and one
// added is not called by that send. Sends nest to any depth. Handlers of a destroyed scene object
// are dropped.
class Bus {
 public:
  template <class T, class O, class C>
  void Register(O* owner, void (C::*fn)(T&)) {
    Add<T>(owner, MethodKey(owner, fn), [owner, fn](void* msg) { (owner->*fn)(*static_cast<T*>(msg)); });
  }
  template <class T, class O, class C>
  void Register(O* owner, void (C::*fn)(const T&)) {
    Add<T>(owner, MethodKey(owner, fn), [owner, fn](void* msg) { (owner->*fn)(*static_cast<const T*>(msg)); });
  }
  template <class T, class O, class C>
  void Unregister(O* owner, void (C::*fn)(T&)) { Remove(typeid(T), MethodKey(owner, fn)); }
  template <class T, class O, class C>
  void Unregister(O* owner, void (C::*fn)(const T&)) { Remove(typeid(T), MethodKey(owner, fn)); }

  // A free-standing handler; the returned id unregisters it.
  template <class T>
  int Listen(std::function<void(const T&)> fn) {
    int id = ++nextId_;
    Add<T, Object>(nullptr, ListenKey(id), [fn = std::move(fn)](void* msg) { fn(*static_cast<const T*>(msg)); });
    return id;
  }
  template <class T>
  void Unlisten(int id) { Remove(typeid(T), ListenKey(id)); }

  // Removes every handler of an owner, of every message class.
  void UnregisterAll(const void* owner);

  template <class T>
  void Send(T msg) { Dispatch(typeid(std::decay_t<T>), &msg); }

  size_t HandlerCount(std::type_index type) const;
  template <class T>
  size_t HandlerCount() const { return HandlerCount(typeid(T)); }

 private:
  // Who handles: the owner and its member function, or the id of a free-standing handler.
  // Member-function pointers of different classes are told apart by their comparer, which is
  // one function per pointer type.
  struct Key {
    static constexpr size_t kMethodSize = 2 * sizeof(void*);
    const void* owner = nullptr;
    bool (*sameMethod)(const unsigned char*, const unsigned char*) = nullptr;
    unsigned char method[kMethodSize] = {};
    int listenId = 0;
    bool operator==(const Key& o) const {
      return owner == o.owner && listenId == o.listenId && sameMethod == o.sameMethod &&
             (!sameMethod || sameMethod(method, o.method));
    }
  };
  struct Handler {
    Key key;
    std::function<void(void*)> call;
    ObjectTable::Handle life;
    bool tracksLife = false;
    bool removed = false;
    bool dead() const { return removed || (tracksLife && !ObjectTable::Alive(life)); }
  };
  // A deque keeps handlers in place while a handler that runs adds more.
  struct List {
    std::deque<Handler> handlers;
    bool hasRemoved = false;  // removed entries wait for the outermost send to end
  };

  std::unordered_map<std::type_index, List> lists_;
  int nextId_ = 0;
  int sendDepth_ = 0;

  template <class O, class F>
  static Key MethodKey(O* owner, F fn) {
    static_assert(sizeof(F) <= Key::kMethodSize, "member-function pointer larger than the key holds");
    Key k;
    k.owner = owner;
    k.sameMethod = [](const unsigned char* a, const unsigned char* b) {
      F fa, fb;
      std::memcpy(&fa, a, sizeof(F));
      std::memcpy(&fb, b, sizeof(F));
      return fa == fb;
    };
    std::memcpy(k.method, &fn, sizeof(F));
    return k;
  }
  static Key ListenKey(int id) {
    Key k;
    k.listenId = id;
    return k;
  }

  template <class T, class O>
  void Add(O* owner, Key key, std::function<void(void*)> call) {
    Handler h{std::move(key), std::move(call)};
    if constexpr (std::is_base_of_v<Object, O>) {
      if (owner) {
        h.life = owner->handle();
        h.tracksLife = true;
      }
    }
    lists_[typeid(T)].handlers.push_back(std::move(h));
  }

  template <class Pred>
  void RemoveWhere(List& list, Pred pred);
  void Remove(std::type_index type, const Key& key);
  void Dispatch(std::type_index type, void* msg);
  void Compact();
};

}  // namespace engine
