#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode {
  Fast,       // the shortest way round to the target angle
  Beyond360,  // straight from the start angle to the target, whole turns included
};

// Runs every tween once per frame after the updates, on scaled time unless a tween is realtime.
// A tween whose target object is destroyed stops without completing; tweens keep running on
// inactive objects. Start values are read when a tween begins, after its delay.
class TweenManager : public AppService {
 public:
  explicit TweenManager(App& app);
  ~TweenManager() override;

  static TweenManager& Get() { return App::Current().Service<TweenManager>(); }

  // Local position.
  TweenHandle MoveLocal(GameObject* go, Vec3 to, float duration);
  TweenHandle MoveLocalX(GameObject* go, float to, float duration);
  TweenHandle MoveLocalY(GameObject* go, float to, float duration);
  TweenHandle MoveAnchored(GameObject* go, Vec2 to, float duration);
  // Through the points in order, from where the object is, at constant speed.
  TweenHandle MoveLocalPath(GameObject* go, std::vector<Vec3> points, float duration);
  // Local euler z.
  TweenHandle RotateZ(GameObject* go, float toDegrees, float duration, RotateMode mode = RotateMode::Fast);
  // Turns the object by `degrees` about a point of its parent's space, position and z angle together.
  TweenHandle RotateAround(GameObject* go, Vec2 parentPoint, float degrees, float duration);
  TweenHandle Scale(GameObject* go, Vec3 to, float duration);
  TweenHandle Scale(GameObject* go, float to, float duration) { return Scale(go, Vec3{to, to, to}, duration); }
  // Any float value, such as a graphic's or a canvas group's alpha. The tween belongs to `owner`
  // (may be null) and stops when it is destroyed.
  TweenHandle TweenFloat(GameObject* owner, std::function<float()> get, std::function<void(float)> set, float to,
                         float duration);
  TweenHandle TweenVec2(GameObject* owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                        float duration);
  TweenHandle TweenVec3(GameObject* owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                        float duration);
  // Letter by letter from empty to `text`: `set` receives each visible prefix (see RichTextReveal).
  TweenHandle TweenText(GameObject* owner, std::string text, std::function<void(const std::string&)> set,
                        float duration);

  // Kills every tween of the object; with complete, each first jumps to its end and completes.
  // Returns how many were killed.
  int Kill(GameObject* go, bool complete = false);
  void KillAll(bool complete = false);
  // Tweens still going on the object.
  int ActiveCount(GameObject* go) const;
  size_t size() const { return tweens_.size(); }

  // One step of every tween; called by the frame loop.
  void Advance(double scaledDt, double unscaledDt);

 private:
  App& app_;
  int systemId_;
  std::vector<TweenHandle> tweens_;

  TweenHandle Add(GameObject* target, float duration, Tween::Driver driver);
};

}  // namespace engine
