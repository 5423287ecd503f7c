/*
 * Shakes its object from a coroutine that sets a new random offset each frame, then puts it back
 * at the x and y noted in Start, with z at 0.
 */
#include "core/ui/CamerShake.h"

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

void CamerShake::Start() { originalPos_ = transform().localPosition().xy(); }

void CamerShake::ShowCameShake() {
  // Ends a running shake first, so corShake names the only one.
  Stop();
  everStarted_ = true;
  corShake = engine::App::Current().coroutines().Start(Shake(kDuration, kMagnitude), this);
}

bool CamerShake::shaking() const { return engine::App::Current().coroutines().IsRunning(corShake); }

void CamerShake::Stop() {
  // Until a first shake there is nothing to put back.
  if (!everStarted_) return;
  if (engine::App::HasCurrent()) engine::App::Current().coroutines().Stop(corShake);
  PutBack();
}

void CamerShake::PutBack() { transform().SetLocalPosition({originalPos_.x, originalPos_.y, 0}); }

engine::Coroutine CamerShake::Shake(float duration, float magnitude) {
  float elapsed = 0;
  while (elapsed < duration) {
    transform().SetLocalPosition(
        {engine::Random::Range(-1.0f, 1.0f) * magnitude, engine::Random::Range(-1.0f, 1.0f) * magnitude, 0});
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  PutBack();
}

}  // namespace Veltric
