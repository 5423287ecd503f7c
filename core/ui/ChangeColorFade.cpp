/*
 * Starts an endless back-and-forth alpha tween when the object is enabled and kills it when the
 * object is disabled, so that the alpha noted at the start can be put back.
 */
#include "core/ui/ChangeColorFade.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace Veltric {

void ChangeColorFade::OnEnable() {
  auto* graphic = gameObject()->GetComponent<engine::Graphic>();
  if (!graphic) return;
  restAlpha_ = graphic->color.a;
  engine::Ref<engine::Graphic> g(graphic);
  fade_ = engine::TweenManager::Get().TweenFloat(
      gameObject(), [g] { return g ? g->color.a : 0.0f; }, [g](float a) { if (g) g->color.a = a; }, 0.5f, 2);
  fade_->SetLoops(-1, engine::LoopType::Yoyo);
}

void ChangeColorFade::OnDisable() {
  // Killed before the alpha is restored, so the tween cannot write over it.
  if (fade_) fade_->Kill();
  fade_.reset();
  // Shown again, it starts from its own alpha.
  if (auto* graphic = gameObject()->GetComponent<engine::Graphic>()) graphic->color.a = restAlpha_;
}

}  // namespace Veltric
