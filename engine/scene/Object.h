#pragma once

#include <memory>

namespace engine {

// Base of everything the scene owns. Its life token expires when the object is deleted,
// which is what makes Ref<T> read null afterwards.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object&) : life_(std::make_shared<char>(0)) {}  // a copy is a new life
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  std::weak_ptr<void> LifeToken() const { return life_; }

 private:
  std::shared_ptr<char> life_;
};

// Weak handle to a scene object or component: null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object) life_ = object->LifeToken();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
