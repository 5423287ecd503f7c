/*
 * Keeps the frame timing in one global state that App drives. BeginFrame sets the deltas and adds
 * them to the totals, BeginFixedStep swaps the visible delta for the fixed one, and EndFixedSteps
 * puts the frame's own back.
 */
#include "engine/app/Time.h"

#include <algorithm>

namespace engine {

namespace {
struct TimeState {
  float deltaTime = 0;
  float frameDelta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  double scaled = 0;
  double unscaled = 0;
  int64_t frames = 0;
};
TimeState g_time;
}  // namespace

float Time::deltaTime() { return g_time.deltaTime; }
float Time::unscaledDeltaTime() { return g_time.unscaledDelta; }
float Time::timeScale() { return g_time.scale; }
// A negative scale becomes 0.
void Time::SetTimeScale(float scale) { g_time.scale = std::max(0.0f, scale); }
double Time::time() { return g_time.scaled; }
double Time::unscaledTime() { return g_time.unscaled; }
int64_t Time::frameCount() { return g_time.frames; }

void Time::Reset() { g_time = TimeState{}; }

void Time::BeginFrame(float unscaledDt) {
  g_time.frames++;
  g_time.unscaledDelta = unscaledDt;
  // At scale 0.5 a frame of 0.04 s adds 0.02 to scaled time and 0.04 to unscaled time.
  g_time.frameDelta = unscaledDt * g_time.scale;
  g_time.deltaTime = g_time.frameDelta;
  g_time.unscaled += unscaledDt;
  g_time.scaled += g_time.frameDelta;
}

void Time::BeginFixedStep() { g_time.deltaTime = kFixedDeltaTime; }
void Time::EndFixedSteps() { g_time.deltaTime = g_time.frameDelta; }

}  // namespace engine
