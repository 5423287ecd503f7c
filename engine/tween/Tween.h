#pragma once

#include <functional>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
  Restart,  // every cycle runs from the start values to the end values
  Yoyo,     // cycles alternate forwards and backwards
};

// One running tween. Made by the TweenManager, which advances it once per frame; the handle
// configures it before its first step and can kill it at any time.
class Tween {
 public:
  // How to read the start values and how to write a progress value (0 is the start, 1 exactly
  // the end; back eases pass values outside [0, 1]).
  struct Driver {
    std::function<void()> begin;
    std::function<void(float)> apply;
  };

  Tween(GameObject* target, float duration, Driver driver);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // cycles: total number of cycles; -1 runs without end.
  Tween& SetLoops(int cycles, LoopType type = LoopType::Restart);
  // Realtime tweens run on unscaled time and keep going while the time scale is 0.
  Tween& SetUpdate(bool realtime);
  Tween& OnComplete(std::function<void()> fn);

  // Stops the tween. With complete, it first jumps to its end state and runs its completion.
  void Kill(bool complete = false);
  // Still going: not finished, not killed, and its target (if any) not destroyed.
  bool IsActive() const;

  GameObject* target() const { return target_.get(); }
  bool realtime() const { return realtime_; }
  float duration() const { return duration_; }

 private:
  friend class TweenManager;

  Ref<GameObject> target_;
  bool hasTarget_;
  float duration_;
  float delay_ = 0;
  Ease ease_ = Ease::Linear;
  int cycles_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool realtime_ = false;
  Driver driver_;
  std::function<void()> onComplete_;
  double elapsed_ = 0;  // since creation, delay included
  bool begun_ = false;
  bool finished_ = false;

  bool TargetGone() const;
  void Begin();
  // Advances by dt seconds; false once the tween is over.
  bool Advance(double dt);
  void ApplyCycle(int64_t cycle, double t);
  void Finish();
  float FinalProgress() const;
};

using TweenHandle = std::shared_ptr<Tween>;

}  // namespace engine
