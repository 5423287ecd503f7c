/*
 * Forwards each trigger contact to the bus without filtering it; entering also names the parent of
 * this object, staying only the object met.
 */
#include "academics/minigame/LittleGameTargetClo.h"

#include "core/state/EventsAcademics.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

void LittleGameTargetClo::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::App::Current().bus().Send(EventTargetEnterColler{other.gameObject(), gameObject()->parent()});
}

void LittleGameTargetClo::OnTriggerStay2D(engine::Collider2D& other) {
  engine::App::Current().bus().Send(EventTargetColler{other.gameObject()});
}

}  // namespace Veltric
