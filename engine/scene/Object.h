#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Table of live scene objects: every Object holds a slot, and each slot counts how many objects
// it has held. A handle that remembers (slot, generation) knows its object is gone when the
// generation moved on, without touching the object. Storage is never freed, so objects that
// outlive static destruction (a scene in a static) still find it. Objects live on the main loop
// only, so the table takes no lock.
class ObjectTable {
 public:
  struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live object
  };

  static Handle Acquire();
  static void Release(Handle h);
  // One past the highest slot in use: a cache indexed by slot never needs more.
  static uint32_t slotCount() { return size_; }
  static bool Alive(Handle h) { return h.generation != 0 && h.slot < size_ && generations_[h.slot] == h.generation; }

 private:
  static inline uint32_t* generations_ = nullptr;  // per slot: generation of its current (or next) object
  static inline uint32_t* free_ = nullptr;         // stack of released slots
  static inline uint32_t size_ = 0, capacity_ = 0, freeCount_ = 0;
};

// Base of everything the scene owns. Its handle is released when the object is deleted,
// which is what makes Ref<T> read null afterwards.
class Object {
 public:
  Object() : handle_(ObjectTable::Acquire()) {}
  Object(const Object&) : handle_(ObjectTable::Acquire()) {}  // a copy is a new life
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { ObjectTable::Release(handle_); }

  ObjectTable::Handle handle() const { return handle_; }

 private:
  ObjectTable::Handle handle_;
};

// Weak handle to a scene object or component: null once the object is destroyed. Copying it is
// copying three words; reading it is one look-up in the object table.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object) handle_ = object->handle();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return ObjectTable::Alive(handle_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  ObjectTable::Handle handle_;
};

}  // namespace engine
