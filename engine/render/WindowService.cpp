/*
 * Ties a window and its GL renderer to two phases of the App: the Input phase polls events through
 * UiInput, and the Render phase draws the UI's list, takes any screenshot that is due, then swaps.
 * Open registers both systems only once the window, renderer and input adapter exist, because
 * their callbacks use those members unchecked. A screenshot request is just stored state, tested
 * after each draw.
 */
#include "engine/render/WindowService.h"

#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRoot.h"

namespace engine {

// Hands the window's input to the UI event system, window size changes to the canvas root and
// the close button to the App.
class WindowService::UiInput : public WindowInput {
 public:
  explicit UiInput(App& app) : app_(app) {}
  void PointerDown(int id, Vec2 p) override { events().PointerDown(id, p); }
  void PointerUp(int id, Vec2 p) override { events().PointerUp(id, p); }
  void PointerMove(int id, Vec2 p) override { events().PointerMove(id, p); }
  void Wheel(Vec2 p, Vec2 steps) override { events().Wheel(p, steps); }
  void TextInput(const std::string& utf8) override { events().TextInput(utf8); }
  void KeyPress(Key key) override { events().KeyPress(key); }
  void Resized(Vec2 pixels) override { app_.Service<UiRoot>().SetScreenSize(pixels); }
  void CloseRequested() override { app_.Quit(); }

 private:
  App& app_;
  EventSystem& events() { return app_.Service<EventSystem>(); }
};

WindowService::WindowService(App& app) : app_(app) {}

WindowService::~WindowService() {
  // Both callbacks capture this, so they must leave the App before the members they use go.
  app_.RemoveSystem(inputSystem_);
  app_.RemoveSystem(renderSystem_);
  renderer_.reset();
  window_.reset();
}

bool WindowService::Open(const WindowOptions& options, std::string& error) {
  if (window_) return true;
  if (app_.options().headless) {
    error = "headless: no window";
    return false;
  }
  auto window = Window::Open(options, error);
  if (!window) return false;
  // Needs the context Window::Open left current. On failure the local window closes itself and
  // window_ stays null, so Open can be tried again.
  auto renderer = GlRenderer::Create(error);
  if (!renderer) return false;
  window_ = std::move(window);
  renderer_ = std::move(renderer);
  input_ = std::make_unique<UiInput>(app_);
  app_.Service<UiRoot>().SetScreenSize(window_->pixelSize());
  inputSystem_ = app_.AddSystem(App::Phase::Input, [this] { window_->PollEvents(*input_); });
  renderSystem_ = app_.AddSystem(App::Phase::Render, [this] { Render(); });
  openedAt_ = Time::unscaledTime();
  return true;
}

void WindowService::ScreenshotAfter(double seconds, std::string path) {
  screenshotAfter_ = seconds;
  screenshotPath_ = std::move(path);
  screenshotResult_.reset();
  quitAfterScreenshot_ = true;
}

void WindowService::ScreenshotNextFrame(std::string path) {
  ScreenshotAfter(0, std::move(path));
  quitAfterScreenshot_ = false;
}

void WindowService::Render() {
  // Skips the swap as well, and a pending screenshot waits until drawing is on again.
  if (!drawing_) return;
  Vec2 size = window_->pixelSize();
  renderer_->Draw(app_.Service<UiRoot>().drawList(), size);
  // With openedAt_ 10 and a delay of 2.5, the first frame drawn at 12.5 or later is captured.
  if (screenshotAfter_ && Time::unscaledTime() - openedAt_ >= *screenshotAfter_) TakeScreenshot();
  window_->Swap();
}

// The back buffer still holds the frame just drawn.
void WindowService::TakeScreenshot() {
  // Disarmed before the attempt, so a failed write is not repeated every frame.
  screenshotAfter_.reset();
  std::string error;
  if (WritePng(screenshotPath_, renderer_->ReadPixels(window_->pixelSize()), error)) {
    screenshotResult_ = "";
    Log::Info("screenshot written to ", screenshotPath_);
  } else {
    screenshotResult_ = error;
    Log::Error("screenshot failed: ", error);
  }
  if (quitAfterScreenshot_) app_.Quit();
}

}  // namespace engine
