/*
 * Turns object paths into pointer and text events at widget centres. Tap, Press and Drag send
 * nothing unless Reachable finds the target active and on top at that point; TypeText relies on
 * Tap for the same check. All pointer events share one pointer id, so a Press is completed by a
 * later Release.
 */
#include "engine/testing/UiDriver.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::testing {

GameObject* UiDriver::HitAt(const std::string& path) {
  GameObject* o = harness_.Find(path);
  return o ? events().RaycastTop(o->transform().worldRect().center()) : nullptr;
}

// Fills centre for the caller's events; it is also set when the widget turns out to be covered, so
// use it only on true.
bool UiDriver::Reachable(const std::string& path, Vec2& centre) {
  GameObject* o = harness_.Find(path);
  if (!o || !o->activeInHierarchy()) {
    Log::Warn("ui driver: ", path, o ? " is inactive" : " does not exist");
    return false;
  }
  centre = o->transform().worldRect().center();
  GameObject* hit = events().RaycastTop(centre);
  // A hit on a descendant counts, such as a label that lies over its button.
  if (!hit || (hit != o && !hit->IsChildOf(o))) {
    Log::Warn("ui driver: ", path, " is covered by ", hit ? hit->Path() : std::string("nothing that takes input"));
    return false;
  }
  return true;
}

bool UiDriver::Tap(const std::string& path) {
  Vec2 c;
  if (!Reachable(path, c)) return false;
  events().PointerDown(kPointer, c);
  events().PointerUp(kPointer, c);
  return true;
}

GameObject* UiDriver::TapAt(Vec2 point) {
  // Raycast before sending, because the tap itself may change what lies at the point.
  GameObject* hit = events().RaycastTop(point);
  if (!hit) return nullptr;
  events().PointerDown(kPointer, point);
  events().PointerUp(kPointer, point);
  return hit;
}

bool UiDriver::Press(const std::string& path) {
  Vec2 c;
  if (!Reachable(path, c)) return false;
  events().PointerDown(kPointer, c);
  return true;
}

// Unlike Press, this skips the reachability check, so a pointer can be lifted even if the widget
// was covered or hidden meanwhile. The centre is computed afresh and follows a widget that moved.
bool UiDriver::Release(const std::string& path) {
  GameObject* o = harness_.Find(path);
  if (!o) return false;
  events().PointerUp(kPointer, o->transform().worldRect().center());
  return true;
}

bool UiDriver::Drag(const std::string& path, float dx, float dy) {
  Vec2 c;
  if (!Reachable(path, c)) return false;
  events().PointerDown(kPointer, c);
  constexpr int kSteps = 5;
  for (int i = 1; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    // Offsets are taken from the start point, not accumulated: dx = 100 gives 20, 40, 60, 80, 100.
    events().PointerMove(kPointer, {c.x + dx * t, c.y + dy * t});
  }
  events().PointerUp(kPointer, {c.x + dx, c.y + dy});
  return true;
}

bool UiDriver::TypeText(const std::string& path, const std::string& text) {
  if (!Tap(path)) return false;
  events().TextInput(text);
  return true;
}

std::string UiDriver::Text(const std::string& path) {
  GameObject* o = harness_.Find(path);
  if (!o) return {};
  // The input field is asked first, so its text wins over a Text component on the same object.
  if (auto* f = o->GetComponent<InputField>()) return f->text();
  // Qualified because the member function Text hides the class name here.
  if (auto* t = o->GetComponent<engine::Text>()) return t->text();
  return {};
}

bool UiDriver::IsActive(const std::string& path) {
  GameObject* o = harness_.Find(path);
  return o && o->activeInHierarchy();
}

}  // namespace engine::testing
