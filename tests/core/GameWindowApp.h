#pragma once

#include <filesystem>
#include <string>

#include "core/GameSetup.h"
#include "engine/app/App.h"
#include "engine/render/WindowService.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/save/TempDir.h"

namespace Veltric::testing {

// The game in a 1280×720 window, for window tests: the software renderer, the shipped assets, a
// fresh data folder that goes with it, the game's set-up and tables. ok() is false, with the
// reason in error(), when the window or the tables did not open.
class GameWindowApp {
 public:
  GameWindowApp() : app_(Options(temp_)) {
    if (!app_.Service<engine::WindowService>().Open({"大学生活", 1280, 720}, error_)) return;
    GameSetup::Prepare(app_);
    if (engine::Status loaded = GameSetup::LoadTables(app_); !loaded) error_ = loaded.message();
  }

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  engine::App& app() { return app_; }
  engine::WindowService& window() { return app_.Service<engine::WindowService>(); }
  const std::filesystem::path& dir() const { return temp_.path(); }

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
