#pragma once

#include <string>

#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {

// Pointer and keyboard input for headless tests, through the real event system: a tap lands
// at the centre of the widget's world rect, so a hidden, covered or non-raycast widget is not hit.
class UiDriver {
 public:
  explicit UiDriver(Harness& harness) : harness_(harness) {}

  // False (nothing sent) when the object is missing, inactive or something else is on top.
  bool Tap(const std::string& path);
  // Taps at a point in world-rect coordinates, for a widget whose centre something else covers.
  // Returns what the tap hit, or null when nothing there takes input (nothing is sent then).
  GameObject* TapAt(Vec2 point);
  bool Press(const std::string& path);
  bool Release(const std::string& path);
  // Press at the centre, move by (dx, dy) canvas pixels in a few steps, release.
  bool Drag(const std::string& path, float dx, float dy);
  // Taps the field to select it, then types the text.
  bool TypeText(const std::string& path, const std::string& text);

  // Text of the label (or input field) at path; empty when there is none.
  std::string Text(const std::string& path);
  bool IsActive(const std::string& path);

  // What a tap at the centre of path would hit (for test messages).
  GameObject* HitAt(const std::string& path);

  static constexpr int kPointer = 0;

 private:
  Harness& harness_;
  EventSystem& events() { return harness_.app().Service<EventSystem>(); }
  bool Reachable(const std::string& path, Vec2& centre);
};

}  // namespace engine::testing
