#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/app/App.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

namespace engine {

// The game's window in the frame loop: SDL input becomes UI input in the input phase, the UI's
// draw list is drawn and the window swapped in the render phase. Window mode only; headless runs
// never create it (no display, no GL).
class WindowService : public AppService {
 public:
  explicit WindowService(App& app);
  ~WindowService() override;

  // Opens the window and GL, sizes the UI to the window and hooks into the frame loop.
  // False with a reason (no display, no GL 3.3, headless App).
  bool Open(const WindowOptions& options, std::string& error);
  bool isOpen() const { return window_ != nullptr; }

  // Once this much of the App's own (unscaled) time has passed since Open, the next drawn frame
  // is written to path as PNG and the App quits. The App's time, not the wall clock: a slow
  // frame drops time, so on a loaded machine the wall clock runs ahead of what is on screen.
  void ScreenshotAfter(double seconds, std::string path);
  // The next drawn frame is written to path as PNG and the App goes on (pictures along a run).
  void ScreenshotNextFrame(std::string path);
  // While off, frames are not drawn (input is still read): a test fast-forwarding a long run in
  // the window draws only the frames it wants pictures of.
  void SetDrawing(bool on) { drawing_ = on; }
  // Unset until the screenshot was tried; then empty on success, else the reason it failed.
  const std::optional<std::string>& screenshotResult() const { return screenshotResult_; }

  Window* window() const { return window_.get(); }
  GlRenderer* renderer() const { return renderer_.get(); }

 private:
  class UiInput;
  App& app_;
  std::unique_ptr<Window> window_;  // declared first: the renderer needs its context to the end
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<UiInput> input_;
  int inputSystem_ = 0, renderSystem_ = 0;
  double openedAt_ = 0;
  std::optional<double> screenshotAfter_;
  std::string screenshotPath_;
  bool quitAfterScreenshot_ = true;
  bool drawing_ = true;
  std::optional<std::string> screenshotResult_;

  void Render();
  void TakeScreenshot();
};

}  // namespace engine
