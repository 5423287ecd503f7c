#pragma once

#include <cstdint>

namespace engine {

// Frame timing as the game reads it. The App writes these once per frame (and per fixed step).
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  static float deltaTime();          // scaled; the fixed step inside FixedUpdate
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float timeScale();
  static void SetTimeScale(float scale);  // 0 pauses everything that runs on scaled time
  static double time();                   // scaled seconds since start
  static double unscaledTime();
  static int64_t frameCount();

 private:
  friend class App;
  static void Reset();
  static void BeginFrame(float unscaledDt);
  static void BeginFixedStep();
  static void EndFixedSteps();
};

}  // namespace engine
