#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>

#include "engine/ui/EventSystem.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>

// Mesa, the X libraries, SDL and the sound servers' clients keep allocations for the life of the process. Without these
// suppressions the leak checker of the sanitizer builds fails every run that opened a window.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libX11.so\nleak:libxcb.so\nleak:libGLX_mesa.so\nleak:libGLX.so\nleak:libGL.so\n"
         "leak:libEGL_mesa.so\nleak:_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libSDL2\n"
         "leak:libdbus-1.so\nleak:libglapi.so\nleak:libepoxy.so\nleak:libasound.so\nleak:libpulse\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace {

// Mesa unloads its driver when the context goes; the leak checker then sees the driver's
// leftovers with no module name and cannot suppress them. Sanitizer builds keep it loaded.
void KeepGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

}  // namespace

namespace engine {

namespace {

bool HasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  // An explicit SDL_VIDEODRIVER (kmsdrm, offscreen...) is the user's call.
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

std::optional<Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
  }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (!HasDisplay()) {
    error = "no display: run with --headless or set DISPLAY";
    return nullptr;
  }
  // Touch is handled as fingers; SDL must not also turn it into mouse events, or the reverse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: run with --headless or set DISPLAY (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // masks

  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("cannot create the window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  KeepGlDriverLoaded();
  SDL_GL_SetSwapInterval(0);
  SDL_StartTextInput();
  return std::unique_ptr<Window>(new Window(window, context));
}

Window::Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

Window::~Window() {
  SDL_StopTextInput();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::pixelSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

// SDL gives window coordinates from the top-left corner, y down; the canvas is drawable pixels
// from the bottom-left, y up. The point is the centre of the pixel under the cursor.
Vec2 Window::FromWindowPoint(int x, int y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  Vec2 px = pixelSize();
  float sx = ww > 0 ? px.x / static_cast<float>(ww) : 1;
  float sy = wh > 0 ? px.y / static_cast<float>(wh) : 1;
  return {(static_cast<float>(x) + 0.5f) * sx, px.y - (static_cast<float>(y) + 0.5f) * sy};
}

// Finger coordinates are normalised to the window, 0..1 from the top-left.
Vec2 Window::FromFinger(float x, float y) const {
  Vec2 px = pixelSize();
  return {x * px.x, px.y - y * px.y};
}

// The lowest free pointer id from 1 up, kept while the finger touches.
int Window::FingerPointer(long long fingerId) {
  if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  auto taken = [this](int candidate) {
    for (auto& entry : fingers_)
      if (entry.second == candidate) return true;
    return false;
  };
  int id = 1;
  while (taken(id)) ++id;
  fingers_[fingerId] = id;
  return id;
}

void Window::PollEvents(WindowInput& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Dispatch(event, input);
}

void Window::Dispatch(const SDL_Event& e, WindowInput& input) {
  switch (e.type) {
    case SDL_QUIT:
      input.CloseRequested();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) input.Resized(pixelSize());
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.PointerDown(kMousePointer, FromWindowPoint(e.button.x, e.button.y));
      else
        input.PointerUp(kMousePointer, FromWindowPoint(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.PointerMove(kMousePointer, FromWindowPoint(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      input.Wheel(FromWindowPoint(mx, my), {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_FINGERDOWN:
      input.PointerDown(FingerPointer(e.tfinger.fingerId), FromFinger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      input.PointerMove(FingerPointer(e.tfinger.fingerId), FromFinger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      input.PointerUp(FingerPointer(e.tfinger.fingerId), FromFinger(e.tfinger.x, e.tfinger.y));
      fingers_.erase(e.tfinger.fingerId);
      break;
    case SDL_TEXTINPUT:
      input.TextInput(e.text.text);  // UTF-8, whole characters (IME commits included)
      break;
    case SDL_KEYDOWN:
      if (auto key = KeyFor(e.key.keysym.sym)) input.KeyPress(*key);
      break;
    default:
      break;
  }
}

}  // namespace engine
