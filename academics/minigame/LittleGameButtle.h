#pragma once

#include <array>
#include <memory>

#include "core/rules/ToolsUtil.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Veltric {

class ObjectPoolManager;

// One piece of a mini-game: a falling self-study item or a final-exam target. It labels, colours
// and moves itself; the open game's panel decides what its contacts mean.
class LittleGameButtle : public engine::Component {
 public:
  static constexpr int kHitPoints = 5000;
  static constexpr float kFallTo = -1100;
  static constexpr const char* kHitSkeleton = "Animation/Spines/TargetHit";

  int Index = 0;  // kind 1 to 6, set by the panel before set-up
  engine::Image* SprIcon = nullptr;
  engine::Text* txtName = nullptr;
  engine::GameObject* goBar = nullptr;
  engine::GameObject* spine = nullptr;
  int Shape = 0;      // 0 triangle, 1 rhombus, 2 circle, 3 square, 4 hexagon, 5 star
  int lineIndex = 0;  // self-study lane
  int hitPoint = kHitPoints;
  engine::TweenHandle tweer;
  float downTime = 8;
  static const std::array<Color32, 6> colorList;
  int colorIndex = -1;

  // Final-exam set-up; slowed targets take the longer durations.
  void Init(bool bReduceSpeed);
  // Self-study set-up; currentTime is not used.
  void InitSelfStudy(int currentTime, bool isRed, bool isAddSpeed);
  void PlaySpine();
  void HideSpine();
  int GetColcorIndex() const { return colorIndex; }

  // A caught, destroyed or swept piece: its colliders stop at once (no more hits, no wall exit)
  // and it stops moving, until its next set-up.
  void MarkReturning();
  bool IsReturning() const { return returning_; }
  // Marks the piece returning and hands it to the pool after `delay` seconds of game time. A
  // piece already on its way back is left alone, so it is queued once however often it is swept.
  void HandBack(ObjectPoolManager& pool, float delay = 0.1f);

  // The life-bar fill: the image of the first child of the first child.
  engine::Image* BarFill() const;

  std::unique_ptr<engine::Component> Clone() const override;

 protected:
  void OnDestroy() override;

 private:
  bool returning_ = false;

  void BindWidgets();
  // Ready to move again: the old movement killed, colliders back on.
  void Reuse();
  void SetColor(const Color32& c);
};

}  // namespace Veltric
