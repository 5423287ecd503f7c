/*
 * Turns a piece's wall contacts into bus events, entering as EventHitWall and leaving as
 * EventRecyClePool. Both handlers go through LivePiece, which filters out other tags and pieces
 * already on their way back.
 */
#include "academics/minigame/LittleGameCollier.h"

#include "academics/minigame/LittleGameButtle.h"
#include "core/state/EventsAcademics.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

namespace {

// The tag is tested on the other object, the piece looked up on this one; null means there is
// nothing to report.
LittleGameButtle* LivePiece(engine::GameObject* self, engine::Collider2D& other) {
  if (other.gameObject()->tag() != LittleGameCollier::kWallTag) return nullptr;
  auto* piece = self->GetComponent<LittleGameButtle>();
  return piece && !piece->IsReturning() ? piece : nullptr;
}

}  // namespace

void LittleGameCollier::OnTriggerEnter2D(engine::Collider2D& other) {
  if (LittleGameButtle* piece = LivePiece(gameObject(), other))
    engine::App::Current().bus().Send(EventHitWall{piece->Index});
}

void LittleGameCollier::OnTriggerExit2D(engine::Collider2D& other) {
  LittleGameButtle* piece = LivePiece(gameObject(), other);
  if (!piece) return;
  // Hidden before the send, so the receiver already sees an inactive piece.
  gameObject()->SetActive(false);
  engine::App::Current().bus().Send(EventRecyClePool{piece->Shape, gameObject()});
}

}  // namespace Veltric
