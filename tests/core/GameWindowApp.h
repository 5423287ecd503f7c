#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/GameSetup.h"
#include "engine/app/App.h"
#include "engine/assets/ImageData.h"
#include "engine/render/WindowService.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/save/TempDir.h"

namespace Veltric::testing {

// The game in a 1280×720 window, for window tests: the software renderer, the shipped assets, a
// fresh data folder that goes with it, the game's set-up and tables. ok() is false, with the
// reason in error(), when the window or the tables did not open. `beforeTables` runs between the
// set-up and the tables' load, for a test that registers more of the game first, as start-up does.
class GameWindowApp {
 public:
  explicit GameWindowApp(const std::function<void(engine::App&)>& beforeTables = {}) : app_(Options(temp_)) {
    if (!window().Open({"大学生活", 1280, 720}, error_)) return;
    GameSetup::Prepare(app_);
    if (beforeTables) beforeTables(app_);
    if (engine::Status loaded = GameSetup::LoadTables(app_); !loaded) error_ = loaded.message();
  }

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  engine::App& app() { return app_; }
  engine::WindowService& window() { return app_.Service<engine::WindowService>(); }
  const std::filesystem::path& dir() const { return temp_.path(); }

  // Runs the App until `seconds` of its own clock have passed and returns the frame then drawn.
  // The picture stays as screenshots/<name>.png under the working folder (the build folder under
  // CTest) for a person to look at. Nothing, with the test failed, when no picture came of it.
  std::optional<engine::ImageData> Shoot(const std::string& name, double seconds) {
    std::filesystem::create_directories("screenshots");
    const std::filesystem::path shot = std::filesystem::path("screenshots") / (name + ".png");
    window().ScreenshotAfter(seconds, shot.string());
    app_.Run();
    const std::optional<std::string>& result = window().screenshotResult();
    if (!result || !result->empty()) {
      ADD_FAILURE() << name << ": " << result.value_or("no screenshot was taken");
      return std::nullopt;
    }
    auto frame = engine::testing::ReadPngFile(shot);
    if (!frame) ADD_FAILURE() << shot << " is not a picture";
    return frame;
  }

 private:
  static engine::AppOptions Options(const engine::testing::TempDir& temp) {
    engine::testing::UseSoftwareGl();
    engine::AppOptions options;
    options.assetsDir = std::string(UNIVERSITY_SOURCE_DIR) + "/assets";
    options.dataDir = temp.path().string();
    return options;
  }

  engine::testing::TempDir temp_;  // made before the App, removed after it
  engine::App app_;
  std::string error_;
};

}  // namespace Veltric::testing
