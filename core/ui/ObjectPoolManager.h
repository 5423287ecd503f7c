#pragma once

#include <climits>
#include <deque>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

// Inactive copies of templates, one first-in first-out queue per template name, all kept under
// `recovery`. Copies bear the template's name, which is how a handed-back copy finds its queue.
class ObjectPoolManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> recovery;

  int MaxCount() const { return maxCount_; }
  void SetMaxCount(int value) { maxCount_ = value < 0 ? 0 : value; }

  // A ready copy of the template, active, at the local position. The rotation is not applied.
  engine::GameObject* GetObject(const engine::GameObject& go, engine::Vec3 position, engine::Vec3 rotation = {});
  void Preload(const engine::GameObject& go, int number);
  // Back to its queue after t seconds of scaled time (or destroyed then when the queue is full).
  // Its tweens stop at once. Handing back a copy that is queued or already on its way back does
  // nothing: the mini-games can return a piece twice.
  void PutObject(engine::GameObject* go, float t);

  size_t QueuedCount(const std::string& name) const;

  std::unique_ptr<engine::Component> Clone() const override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> pool;
  int maxCount_ = INT_MAX;
  // Copies queued or on their way back (by address, with a handle so a reused address is not mistaken).
  std::map<const engine::GameObject*, engine::Ref<engine::GameObject>> resting_;

  bool Resting(const engine::GameObject* go) const;

  engine::GameObject* Parent();
  void Return(engine::Ref<engine::GameObject> go);
};

}  // namespace Veltric
