#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/scene/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Graphic;

// Keys the UI reacts to (input fields, and screens' shortcuts).
enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Home, End, Up, Down, Space };

// One pointer event as handlers see it.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;           // canvas pixels, origin bottom-left
  Vec2 delta;              // movement since the last event of this pointer
  Vec2 pressPosition;
  Vec2 scrollDelta;        // wheel
  int clickCount = 0;      // 1 for a tap, 2 for a double tap, ...
  bool dragging = false;
  GameObject* pointerEnter = nullptr;    // topmost raycast hit under the pointer
  GameObject* pointerPress = nullptr;    // object that took the press
  GameObject* rawPointerPress = nullptr; // the hit at press time
  GameObject* pointerDrag = nullptr;
};

// Handler interfaces: a component implements the ones it needs. An event goes to the first object,
// from the hit upwards through its ancestors, that has a component handling it.
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };
// Keyboard and text go to the selected object (an input field).
struct ITextInputHandler {
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnKey(Key key) = 0;
};

// Turns pointer, wheel, key and text input into UI events. The platform (SDL window) or the test
// harness calls the input functions during the frame's input phase; each is handled at once.
// Positions are canvas pixels: origin bottom-left, y up (the window's pixels, flipped from SDL's).
// Pointer ids: negative for the mouse (hover stays after a release), 0 and up for touches and the
// harness (a lifted finger leaves what it was over).
class EventSystem : public AppService {
 public:
  explicit EventSystem(App& app);

  void PointerDown(int pointerId, Vec2 screen);
  void PointerUp(int pointerId, Vec2 screen);
  void PointerMove(int pointerId, Vec2 screen);
  void Wheel(Vec2 screen, Vec2 delta);  // delta in wheel steps, y positive away from the user
  void TextInput(const std::string& utf8);
  // A key goes to the selected input field; otherwise to the newest shortcut listener whose
  // owner is active (the screen on top).
  void KeyPress(Key key);
  // Shortcut keys of a screen; the listener goes with its owner. The id removes it.
  int AddKeyListener(Component* owner, std::function<void(Key)> fn);
  void RemoveKeyListener(int id);
  // Typed characters that no selected input field takes (letter and digit shortcuts), to the
  // newest text listener whose owner is active, the same way.
  int AddTextListener(Component* owner, std::function<void(const std::string&)> fn);
  void RemoveTextListener(int id);

  // Topmost raycast target under a screen point, or null.
  GameObject* RaycastTop(Vec2 screen) const;
  // Every raycast target under the point, topmost first.
  std::vector<GameObject*> RaycastAll(Vec2 screen) const;

  // Some pointer (or the last mouse position) is over a raycast target.
  bool IsPointerOverUI() const;
  bool IsPointerOverUI(int pointerId) const;

  GameObject* currentSelected() const;
  void SetSelected(GameObject* object);

  static constexpr float kDragThreshold = 10;      // canvas pixels before a press becomes a drag
  static constexpr double kDoubleClickTime = 0.3;  // unscaled seconds between taps of a multi-tap

  // Point helpers for game code.
  static bool RectangleContainsScreenPoint(const GameObject& rect, Vec2 screen);
  static bool ScreenPointToLocalPointInRectangle(const GameObject& rect, Vec2 screen, Vec2& local);

 private:
  // Kept across frames, so objects are held weakly: one destroyed mid-gesture reads null.
  struct PointerState {
    PointerEventData data;
    bool pressed = false;
    Ref<GameObject> enter, press, rawPress, drag;
    std::vector<Ref<GameObject>> hovered;  // enter and its ancestors, as they were when entered
    double lastClickTime = -1;
    Ref<GameObject> lastClickObject;
  };
  App& app_;
  std::map<int, PointerState> pointers_;
  Ref<GameObject> selected_;
  struct KeyListener {
    int id;
    Ref<Component> owner;
    std::function<void(Key)> fn;
  };
  std::vector<KeyListener> keyListeners_;
  int nextKeyListener_ = 0;
  struct TextListener {
    int id;
    Ref<Component> owner;
    std::function<void(const std::string&)> fn;
  };
  std::vector<TextListener> textListeners_;

  void UpdateHover(PointerState& p, GameObject* hit);
  // p.data with its object fields read from the weak handles, for handing to handlers.
  static PointerEventData& EventData(PointerState& p);
};

}  // namespace engine
