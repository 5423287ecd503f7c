#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

// The owner of a piece of work (a coroutine, a timer). The work ends for good once the owner is
// destroyed or its object leaves the active hierarchy, even if the object is shown again later.
class OwnerWatch {
 public:
  OwnerWatch() = default;  // no owner: never gone
  // `owner` is on an object; null means no owner.
  explicit OwnerWatch(Component* owner);

  bool Owns(const Component* component) const { return has_ && owner_.get() == component; }
  bool Gone() const;

 private:
  Ref<Component> owner_;
  bool has_ = false;
  uint64_t deactivations_ = 0;
};

}  // namespace engine
