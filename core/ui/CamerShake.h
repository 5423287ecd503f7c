#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/Scheduler.h"

namespace Veltric {

// Shakes its object around (0, 0) and puts it back where it started. Sits on "UIRoot/Common";
// the dialogue player's camera-shake effect calls ShowCameShake.
class CamerShake : public engine::Component {
 public:
  static constexpr float kDuration = 0.4f;
  static constexpr float kMagnitude = 10;

  void ShowCameShake();
  // Ends a running shake and puts the object back at its start position.
  void Stop();
  bool shaking() const;
  engine::Vec2 originalPos() const { return originalPos_; }

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CamerShake>(*this); }

 protected:
  void Start() override;
  void OnDestroy() override { Stop(); }

 private:
  engine::CoroutineHandle corShake;
  bool everStarted_ = false;
  engine::Vec2 originalPos_;

  engine::Coroutine Shake(float duration, float magnitude);
  void PutBack();
};

}  // namespace Veltric
