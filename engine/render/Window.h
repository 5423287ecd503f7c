#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

enum class Key;

// Receives the window's input, already in canvas pixels (origin bottom-left, y up).
class WindowInput {
 public:
  virtual ~WindowInput() = default;
  virtual void PointerDown(int pointerId, Vec2 position) = 0;
  virtual void PointerUp(int pointerId, Vec2 position) = 0;
  virtual void PointerMove(int pointerId, Vec2 position) = 0;
  virtual void Wheel(Vec2 position, Vec2 steps) = 0;
  virtual void TextInput(const std::string& utf8) = 0;
  virtual void KeyPress(Key key) = 0;
  virtual void Resized(Vec2 pixels) = 0;
  virtual void CloseRequested() = 0;
};

struct WindowOptions {
  std::string title = "大学生活";
  int width = 1280;
  int height = 720;
};

// The SDL2 window with its OpenGL 3.3 core context. Vsync is off: the frame loop caps the rate.
class Window {
 public:
  // Null with a reason when there is no display or no suitable GL context.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The drawable size in pixels (what the renderer draws into).
  Vec2 pixelSize() const;
  // Drains SDL's queue into input.
  void PollEvents(WindowInput& input);
  void Swap();

  // Mouse pointer id; fingers get ids from 1 up while they touch.
  static constexpr int kMousePointer = 0;

 private:
  Window(SDL_Window* window, void* context);
  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  std::map<long long, int> fingers_;  // SDL finger id -> pointer id while it touches

  void Dispatch(const SDL_Event& event, WindowInput& input);
  Vec2 FromWindowPoint(int x, int y) const;
  Vec2 FromFinger(float x, float y) const;
  int FingerPointer(long long fingerId);
};

}  // namespace engine
