/*
 * Lends out copies of templates and takes them back by name. GetObject pops the front of the
 * queue, preloading when it is empty; PutObject marks the copy in resting_ at once and queues or
 * destroys it after the delay. A copy must leave resting_ when lent, or handing it back would be
 * ignored.
 */
#include "core/ui/ObjectPoolManager.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace Veltric {

std::unique_ptr<engine::Component> ObjectPoolManager::Clone() const {
  // A copied pool starts empty: the copies of the original belong to the original.
  auto copy = std::make_unique<ObjectPoolManager>();
  copy->recovery = recovery;
  copy->maxCount_ = maxCount_;
  return copy;
}

void ObjectPoolManager::RemapReferences(const engine::CloneMap& map) {
  // A recovery object cloned together with the pool is replaced by its own clone; one outside the
  // cloned tree stays shared.
  if (auto it = map.find(recovery.get()); it != map.end()) recovery = static_cast<engine::GameObject*>(it->second);
}

engine::GameObject* ObjectPoolManager::Parent() { return recovery ? recovery.get() : gameObject(); }

void ObjectPoolManager::Preload(const engine::GameObject& go, int number) {
  auto& queue = pool[go.name()];
  for (int i = 0; i < number; ++i) {
    engine::GameObject* copy = gameObject()->scene().Instantiate(go, Parent());
    copy->SetName(go.name());
    copy->SetActive(false);
    queue.push_back(copy);
    resting_[copy] = copy;
  }
}

engine::GameObject* ObjectPoolManager::GetObject(const engine::GameObject& go, engine::Vec3 position, engine::Vec3) {
  auto& queue = pool[go.name()];
  // Copies destroyed by their screen meanwhile are skipped.
  while (!queue.empty() && !queue.front()) queue.pop_front();
  // Preload appends to this same queue; the reference stays valid because inserting into a
  // std::map does not move its elements.
  if (queue.empty()) Preload(go, 5);
  engine::GameObject* copy = queue.front().get();
  queue.pop_front();
  resting_.erase(copy);
  copy->SetActive(true);
  copy->transform().SetLocalPosition(position);
  return copy;
}

void ObjectPoolManager::PutObject(engine::GameObject* go, float t) {
  if (!go || Resting(go)) return;
  auto it = pool.find(go->name());
  if (it == pool.end()) {
    engine::Log::Error("pool: ", go->name(), " is not a copy of this pool");
    return;
  }
  // Marked before the delay starts, so a second hand-back during the wait is turned away by
  // Resting.
  resting_[go] = go;
  auto& app = engine::App::Current();
  app.Service<engine::TweenManager>().Kill(go);
  engine::Ref<engine::GameObject> ref(go);
  // Decided from the queue length at this moment, not when the timer fires.
  if (static_cast<int>(it->second.size()) < maxCount_) {
    app.timers().Delay(t, [this, ref] { Return(ref); }, this);
  } else {
    app.timers().Delay(t, [this, ref] {
      resting_.erase(ref.get());
      if (ref) ref->scene().Destroy(ref.get());
    }, this);
  }
}

void ObjectPoolManager::Return(engine::Ref<engine::GameObject> go) {
  if (!go) return;
  go->SetParent(Parent(), false);
  go->SetActive(false);
  pool[go->name()].push_back(go);
}

bool ObjectPoolManager::Resting(const engine::GameObject* go) const {
  auto it = resting_.find(go);
  // The address alone is not enough: after the old object is destroyed its handle no longer yields
  // that address, so a new object there does not count as resting.
  return it != resting_.end() && it->second.get() == go;
}

size_t ObjectPoolManager::QueuedCount(const std::string& name) const {
  auto it = pool.find(name);
  return it == pool.end() ? 0 : it->second.size();
}

}  // namespace Veltric
