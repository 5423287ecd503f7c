#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Object.h"

namespace engine {

// Trigger contacts between every pair of colliders, checked after each fixed step.
//
// Each step first works out every contact that begins, lasts or ends, then tells the handlers,
// so a handler that deactivates or destroys objects never makes the step skip a pair. Only
// live, active objects are called. A side is told of an exit only after it was told of the
// enter. A collider that leaves the active hierarchy ends its contacts at the next step; one
// that is destroyed ends them when it is removed (its partners get the exit, it gets nothing).
class Physics2D : public AppService {
 public:
  explicit Physics2D(App& app);
  ~Physics2D() override;

  void Register(Collider2D* collider);
  void Unregister(Collider2D* collider);
  // One contact pass; called by the frame loop after each fixed step.
  void Step();
  size_t contactCount() const { return contacts_.size(); }

 private:
  struct Contact {
    Ref<Collider2D> a, b;
    const Collider2D* keyA = nullptr;
    const Collider2D* keyB = nullptr;
    uint64_t deactivationsA = 0, deactivationsB = 0;
    bool toldA = false, toldB = false;
    bool seen = false;
  };
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    std::shared_ptr<Contact> contact;
  };

  App& app_;
  int systemId_;
  std::vector<Ref<Collider2D>> colliders_;
  std::vector<std::shared_ptr<Contact>> contacts_;

  bool StillHolds(const Contact& c) const;
  void Deliver(Kind kind, Contact& c);
  void DeliverSide(Kind kind, Collider2D& self, Collider2D& other, bool& told);
};

}  // namespace engine
