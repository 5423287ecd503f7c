#include "engine/tween/Tween.h"

#include <cmath>

namespace engine {

namespace {
// Summed frame times drift by a few ulps; a tween within this of its end has ended.
constexpr double kEndTolerance = 1e-6;
}  // namespace

Tween::Tween(GameObject* target, float duration, Driver driver)
    : target_(target), hasTarget_(target != nullptr), duration_(duration), driver_(std::move(driver)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int cycles, LoopType type) {
  cycles_ = cycles < 0 ? -1 : (cycles == 0 ? 1 : cycles);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUpdate(bool realtime) {
  realtime_ = realtime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

bool Tween::TargetGone() const {
  if (!hasTarget_) return false;
  GameObject* o = target_.get();
  return !o || o->destroyPending();
}

bool Tween::IsActive() const { return !finished_ && !TargetGone(); }

void Tween::Begin() {
  begun_ = true;
  if (driver_.begin) driver_.begin();
}

float Tween::FinalProgress() const {
  // A yoyo with an even number of cycles ends where it began.
  if (loopType_ == LoopType::Yoyo && cycles_ > 0 && cycles_ % 2 == 0) return 0;
  return 1;
}

void Tween::ApplyCycle(int64_t cycle, double t) {
  bool forward = loopType_ == LoopType::Restart || cycle % 2 == 0;
  float local = static_cast<float>(forward ? t : 1 - t);
  driver_.apply(EaseValue(ease_, local));
}

void Tween::Finish() {
  finished_ = true;
  // Completion may start or kill tweens; this one is already out of the way.
  if (auto fn = std::move(onComplete_)) fn();
}

void Tween::Kill(bool complete) {
  if (finished_) return;
  if (!complete || TargetGone()) {
    finished_ = true;
    onComplete_ = nullptr;
    return;
  }
  if (!begun_) Begin();
  driver_.apply(FinalProgress());
  Finish();
}

bool Tween::Advance(double dt) {
  if (finished_) return false;
  if (TargetGone()) {
    finished_ = true;
    onComplete_ = nullptr;
    return false;
  }
  elapsed_ += dt;
  double local = elapsed_ - delay_;
  if (local + kEndTolerance < 0) return true;
  if (!begun_) Begin();
  if (local < 0) local = 0;

  if (duration_ <= 0) {
    // An instant tween: a finite one is done at once; an endless one rests on its end.
    driver_.apply(cycles_ < 0 ? 1.0f : FinalProgress());
    if (cycles_ < 0) return true;
    Finish();
    return false;
  }
  double total = static_cast<double>(duration_) * cycles_;
  if (cycles_ > 0 && local + kEndTolerance >= total) {
    driver_.apply(FinalProgress());
    Finish();
    return false;
  }
  double cycleF = std::floor((local + kEndTolerance) / duration_);
  auto cycle = static_cast<int64_t>(cycleF);
  double t = (local - cycleF * duration_) / duration_;
  ApplyCycle(cycle, t < 0 ? 0 : t);
  return true;
}

}  // namespace engine
