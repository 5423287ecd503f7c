#include "core/ui/FPS.h"

#include <cmath>

#include "engine/app/Time.h"
#include <cstdio>
#include "engine/ui/UiRoot.h"

namespace Veltric {

void FPS::Start() {
  engine::Vec2 screen = engine::App::Current().Service<engine::UiRoot>().screenSize();
  fontSize = static_cast<int>(screen.y) * 2 / 100;
  // Canvas pixels have their origin bottom-left: the strip along the top edge.
  rect = {0, screen.y - fontSize, screen.x, static_cast<float>(fontSize)};
}

namespace {

// One decimal, and none for a whole number ("33.3", "30").
std::string OneDecimal(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string s = buf;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

}  // namespace

std::string FPS::Label(float dt) {
  const double ms = std::floor(dt * 10000.0 + 0.5) / 10;
  const double fps = dt > 0 ? std::floor(10 / dt + 0.5) / 10 : 0;
  return OneDecimal(ms) + " ms (" + OneDecimal(fps) + " fps)";
}

void FPS::Update() {
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  // The overlay draws a label for one frame; asking every frame keeps it up.
  engine::App::Current().Service<engine::UiRoot>().OverlayLabel(rect, Label(deltaTime), fontSize);
}

}  // namespace Veltric
