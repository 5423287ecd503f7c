/*
 * Owns the list of running tweens and steps them once per AfterUpdate phase. The factory methods
 * pack a property into a driver, a begin function that records the start value and an apply
 * function that writes a progress value, and Add wraps it in a Tween. The two functions share
 * their state through a shared_ptr, because each holds its own copy of the captures. Completions
 * may call back into the manager, so code that runs them iterates over a separate list, not
 * tweens_.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/app/Time.h"
#include "engine/tween/RichTextReveal.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Exact at both ends: floating-point lerp does not always give `to` at 1.
float Blend(float from, float to, float p) {
  if (p == 1.0f) return to;
  if (p == 0.0f) return from;
  // Progress outside [0, 1] extrapolates, which lets back eases overshoot: from 0 to 10 at 1.1
  // gives 11.
  return from + (to - from) * p;
}
Vec2 Blend(Vec2 a, Vec2 b, float p) { return {Blend(a.x, b.x, p), Blend(a.y, b.y, p)}; }
Vec3 Blend(Vec3 a, Vec3 b, float p) { return {Blend(a.x, b.x, p), Blend(a.y, b.y, p), Blend(a.z, b.z, p)}; }

float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The start value is read in begin, at the first step after the delay, not when the tween is made.
// A delayed tween therefore starts from wherever the property stands by then.
template <class V>
Tween::Driver ValueDriver(std::function<V()> get, std::function<void(V)> set, V to) {
  auto from = std::make_shared<V>();
  return {[from, get] { *from = get(); }, [from, set, to](float p) { set(Blend(*from, to, p)); }};
}

// Points of a polyline with their running lengths; position by travelled share.
struct Polyline {
  std::vector<Vec3> points;
  std::vector<float> along;  // length from the first point to each point

  void Measure() {
    along.assign(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Length(points[i] - points[i - 1]);
  }
  Vec3 At(float p) const {
    // Needs at least one point. Progress past either end is held at the end point, so back eases
    // do not overshoot a path; a line of no length rests on its last point.
    if (p >= 1 || points.size() == 1 || along.back() <= 0) return points.back();
    if (p <= 0) return points.front();
    // With points at x = 0, 10 and 30, along is {0, 10, 30}. At p = 0.5, d is 15, i stops at 2, t
    // is (15 - 10) / 20 = 0.25, and the result is x = 15.
    float d = p * along.back();
    size_t i = 1;
    while (i + 1 < points.size() && along[i] < d) ++i;
    float seg = along[i] - along[i - 1];
    // Two equal neighbouring points make a segment of length 0, which must not be divided by.
    float t = seg > 0 ? (d - along[i - 1]) / seg : 1;
    return Blend(points[i - 1], points[i], std::clamp(t, 0.0f, 1.0f));
  }
};

}  // namespace

TweenManager::TweenManager(App& app) : app_(app) {
  systemId_ = app_.AddSystem(App::Phase::AfterUpdate, [this] { Advance(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

// The registered callback captures this, so it must not outlive the manager.
TweenManager::~TweenManager() { app_.RemoveSystem(systemId_); }

// Nothing is applied yet: the first step comes from a later Advance, which leaves the caller time
// to set ease, delay and loops on the handle. The list and the caller share ownership.
TweenHandle TweenManager::Add(GameObject* target, float duration, Tween::Driver driver) {
  auto tween = std::make_shared<Tween>(target, duration, std::move(driver));
  tweens_.push_back(tween);
  return tween;
}

void TweenManager::Advance(double scaledDt, double unscaledDt) {
  // Completions may add or kill tweens: step the ones present now, drop the finished after.
  std::vector<TweenHandle> now = tweens_;
  // A tween added by a completion is not in this copy and gets its first step in the next call.
  // One killed earlier in the pass is still in it, but its own Advance returns at once.
  for (auto& t : now) t->Advance(t->realtime() ? unscaledDt : scaledDt);
  std::erase_if(tweens_, [](const TweenHandle& t) { return !t->IsActive(); });
}

// Returns how many active tweens were found on go. Tweens without a target are not reached through
// a null go; KillAll stops those.
int TweenManager::Kill(GameObject* go, bool complete) {
  if (!go) return 0;
  std::vector<TweenHandle> mine;
  for (auto& t : tweens_)
    if (t->target() == go && t->IsActive()) mine.push_back(t);
  // With complete, this runs completions that can change tweens_, hence the separate list.
  for (auto& t : mine) t->Kill(complete);
  std::erase_if(tweens_, [](const TweenHandle& t) { return !t->IsActive(); });
  return static_cast<int>(mine.size());
}

void TweenManager::KillAll(bool complete) {
  // Taking the list out first means that tweens started by these completions land in the emptied
  // tweens_ and survive.
  std::vector<TweenHandle> all = std::move(tweens_);
  tweens_.clear();
  for (auto& t : all) t->Kill(complete);
}

// Checks IsActive as well, since finished tweens stay in the list until the next sweep.
int TweenManager::ActiveCount(GameObject* go) const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [go](const TweenHandle& t) { return t->target() == go && t->IsActive(); }));
}

TweenHandle TweenManager::MoveLocal(GameObject* go, Vec3 to, float duration) {
  // The raw pointer relies on the target check that Tween makes before it runs the driver. go
  // itself must not be null, as it is dereferenced here.
  RectTransform* tr = &go->transform();
  return Add(go, duration,
             ValueDriver<Vec3>([tr] { return tr->localPosition(); }, [tr](Vec3 v) { tr->SetLocalPosition(v); }, to));
}

TweenHandle TweenManager::MoveLocalX(GameObject* go, float to, float duration) {
  RectTransform* tr = &go->transform();
  return Add(go, duration, ValueDriver<float>([tr] { return tr->localPosition().x; },
                                              [tr](float x) {
                                                // The position is read afresh at each step and only
                                                // x is replaced, so a MoveLocalY can run on the same
                                                // object at the same time.
                                                Vec3 p = tr->localPosition();
                                                p.x = x;
                                                tr->SetLocalPosition(p);
                                              },
                                              to));
}

TweenHandle TweenManager::MoveLocalY(GameObject* go, float to, float duration) {
  RectTransform* tr = &go->transform();
  return Add(go, duration, ValueDriver<float>([tr] { return tr->localPosition().y; },
                                              [tr](float y) {
                                                Vec3 p = tr->localPosition();
                                                p.y = y;
                                                tr->SetLocalPosition(p);
                                              },
                                              to));
}

TweenHandle TweenManager::MoveAnchored(GameObject* go, Vec2 to, float duration) {
  RectTransform* tr = &go->transform();
  return Add(go, duration,
             ValueDriver<Vec2>([tr] { return tr->anchoredPosition; }, [tr](Vec2 v) { tr->anchoredPosition = v; }, to));
}

TweenHandle TweenManager::MoveLocalPath(GameObject* go, std::vector<Vec3> points, float duration) {
  RectTransform* tr = &go->transform();
  auto line = std::make_shared<Polyline>();
  return Add(go, duration,
             {[tr, line, points = std::move(points)] {
                line->points.clear();
                // The current position becomes the first point, so the line is never empty, even
                // with no points given.
                line->points.push_back(tr->localPosition());
                line->points.insert(line->points.end(), points.begin(), points.end());
                line->Measure();
              },
              [tr, line](float p) { tr->SetLocalPosition(line->At(p)); }});
}

TweenHandle TweenManager::RotateZ(GameObject* go, float toDegrees, float duration, RotateMode mode) {
  RectTransform* tr = &go->transform();
  auto from = std::make_shared<float>(0);
  return Add(go, duration,
             {[tr, from, toDegrees, mode] {
                float start = tr->localEulerAngles.z;
                if (mode == RotateMode::Fast) {
                  // From 350 to 10 the difference of -340 becomes 20, so start is moved to -10 and
                  // the turn runs 20 degrees forward. Shifting the start rather than the target
                  // makes the angle end on toDegrees as given. Other modes keep the start and turn
                  // back through all 340.
                  float delta = std::remainder(toDegrees - start, 360.0f);  // in [-180, 180]
                  start = toDegrees - delta;
                }
                *from = start;
              },
              [tr, from, toDegrees](float p) { tr->localEulerAngles.z = Blend(*from, toDegrees, p); }});
}

// Here degrees is an amount to turn by, not a final angle. Each step is computed from the saved
// start, so rounding errors do not add up. Around (0, 0), a start of (10, 0) turned by 90 ends at
// about (0, 10), with z raised by 90.
TweenHandle TweenManager::RotateAround(GameObject* go, Vec2 parentPoint, float degrees, float duration) {
  RectTransform* tr = &go->transform();
  struct Start {
    Vec3 position;
    float z = 0;
  };
  auto start = std::make_shared<Start>();
  return Add(go, duration,
             {[tr, start] { *start = {tr->localPosition(), tr->localEulerAngles.z}; },
              [tr, start, parentPoint, degrees](float p) {
                float angle = Blend(0, degrees, p);
                float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
                Vec2 r = start->position.xy() - parentPoint;
                tr->SetLocalPosition({parentPoint.x + r.x * c - r.y * s, parentPoint.y + r.x * s + r.y * c,
                                      start->position.z});
                tr->localEulerAngles.z = start->z + angle;
              }});
}

TweenHandle TweenManager::Scale(GameObject* go, Vec3 to, float duration) {
  RectTransform* tr = &go->transform();
  return Add(go, duration, ValueDriver<Vec3>([tr] { return tr->localScale; }, [tr](Vec3 v) { tr->localScale = v; }, to));
}

TweenHandle TweenManager::TweenFloat(GameObject* owner, std::function<float()> get, std::function<void(float)> set,
                                     float to, float duration) {
  // owner may be null; the tween then has no target whose loss would stop it, and whatever get and
  // set refer to must last until it ends.
  return Add(owner, duration, ValueDriver<float>(std::move(get), std::move(set), to));
}

TweenHandle TweenManager::TweenVec2(GameObject* owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                                    Vec2 to, float duration) {
  return Add(owner, duration, ValueDriver<Vec2>(std::move(get), std::move(set), to));
}

TweenHandle TweenManager::TweenVec3(GameObject* owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                                    Vec3 to, float duration) {
  return Add(owner, duration, ValueDriver<Vec3>(std::move(get), std::move(set), to));
}

TweenHandle TweenManager::TweenText(GameObject* owner, std::string text, std::function<void(const std::string&)> set,
                                    float duration) {
  auto reveal = std::make_shared<RichTextReveal>(std::move(text));
  // Units shown last, so that steps too small to reveal another letter build no new prefix.
  auto shown = std::make_shared<size_t>(0);
  return Add(owner, duration,
             {[set, shown] {
                *shown = 0;
                set("");
              },
              [reveal, set, shown](float p) {
                size_t total = reveal->letterUnits();
                // Rounds down: 10 units at p = 0.37 show 3. The tests on p also keep overshooting
                // eases in range, as a negative float must not be converted to size_t.
                size_t units = p >= 1 ? total : p <= 0 ? 0 : static_cast<size_t>(p * static_cast<float>(total));
                // The full count is let through even when unchanged, so a text with tags but no
                // letters still replaces the empty string set by begin.
                if (units == *shown && units != total) return;
                *shown = units;
                set(reveal->Prefix(units));
              }});
}

}  // namespace engine
