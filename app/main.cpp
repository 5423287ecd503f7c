// The desktop game: parses the command line, sets up the game and runs the frame loop.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameSetup.h"
#include "engine/app/App.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/WindowService.h"
#include "engine/text/Numbers.h"
#include "startup/boot/StartGame.h"
#include "startup/settings/GameSettings.h"

namespace {

struct CommandLine {
  std::string assetsDir;
  std::string dataDir;
  bool headless = false;
  double runFor = -1;
  std::string screenshot;
  double screenshotAfter = -1;
  std::string server;
};

void PrintUsage() {
  std::fprintf(stderr,
               "usage: university [--assets DIR] [--data DIR] [--headless] [--run-for SECONDS]\n"
               "                  [--screenshot FILE [--after SECONDS]] [--server URL]\n"
               "  --assets DIR       game content (default: the assets/ next to the build)\n"
               "  --data DIR         saves and preferences (default: $XDG_DATA_HOME/university)\n"
               "  --headless         no window and no audio device, on a virtual clock\n"
               "  --run-for SECONDS  run that much game time, then quit\n"
               "  --screenshot FILE  write the window's frame as PNG after --after SECONDS (default 0), then quit;\n"
               "                     needs the window, so not with --headless\n"
               "  --server URL       the game server for this run (http or https), instead of the settings' one\n");
}

// Returns false on a bad command line.
bool Parse(int argc, char** argv, CommandLine& out) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--assets") {
      if (!value(out.assetsDir)) return false;
    } else if (arg == "--data") {
      if (!value(out.dataDir)) return false;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--run-for") {
      if (!value(text)) return false;
      auto seconds = engine::text::ParseDouble(text);
      if (!seconds || *seconds < 0) return false;
      out.runFor = *seconds;
    } else if (arg == "--screenshot") {
      if (!value(out.screenshot) || out.screenshot.empty()) return false;
    } else if (arg == "--server") {
      if (!value(out.server) || out.server.empty()) return false;
    } else if (arg == "--after") {
      if (!value(text)) return false;
      auto seconds = engine::text::ParseDouble(text);
      if (!seconds || *seconds < 0) return false;
      out.screenshotAfter = *seconds;
    } else {
      return false;
    }
  }
  // --after only means something for a screenshot.
  return out.screenshotAfter < 0 || !out.screenshot.empty();
}

std::string DefaultAssetsDir(const char* argv0) {
  // The executable lives in build/<preset>/; the content sits at the top of the tree.
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0);
  for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
    if (std::filesystem::is_directory(dir / "assets")) return (dir / "assets").string();
  return "assets";
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/university";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/university";
  return ".university";
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  if (!Parse(argc, argv, cl)) {
    PrintUsage();
    return 2;
  }
  if (cl.headless && !cl.screenshot.empty()) {
    std::fprintf(stderr, "university: --screenshot needs the window; it cannot be used with --headless\n");
    return 2;
  }
  engine::AppOptions options;
  options.headless = cl.headless;
  options.assetsDir = cl.assetsDir.empty() ? DefaultAssetsDir(argv[0]) : cl.assetsDir;
  options.dataDir = cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "university: cannot create the data directory %s: %s\n", options.dataDir.c_str(),
                 ec.message().c_str());
    return 1;
  }
  if (cl.headless) {
    options.clock = std::make_shared<engine::VirtualClock>();
  }

  engine::App app(std::move(options));
  Veltric::GameSetup::Prepare(app);
  auto& settings = app.Service<Veltric::GameSettings>();
  if (!cl.server.empty()) {
    if (engine::Status s = settings.OverrideServer(cl.server); !s) {
      std::fprintf(stderr, "university: %s\n", s.message().c_str());
      return 2;
    }
  }
  // A font path from the settings goes to engine::Font::SetDefaultPath here, before the first
  // frame; without one the CJK font is found on the system.
  engine::WindowService* window = nullptr;
  if (!cl.headless) {
    window = &app.Service<engine::WindowService>();
    std::string error;
    if (!window->Open(engine::WindowOptions{}, error)) {
      std::fprintf(stderr, "university: %s\n", error.c_str());
      return 1;
    }
    if (!cl.screenshot.empty()) window->ScreenshotAfter(std::max(cl.screenshotAfter, 0.0), cl.screenshot);
  }
  Veltric::StartGame::Boot(app);
  if (cl.runFor >= 0)
    app.RunFor(cl.runFor);
  else
    app.Run();
  if (window && window->screenshotResult() && !window->screenshotResult()->empty()) {
    std::fprintf(stderr, "university: screenshot not written: %s\n", window->screenshotResult()->c_str());
    return 1;
  }
  return 0;
}
