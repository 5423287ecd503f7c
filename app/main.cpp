// The desktop game: parses the command line, sets up the game and runs the frame loop.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <cstring>

#include "core/GameSetup.h"
#include "engine/app/App.h"
#include "engine/app/Version.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/WindowService.h"
#include "engine/text/Numbers.h"
#include "startup/boot/StartGame.h"
#include "startup/settings/GameSettings.h"

namespace {

// Holds the command line as typed. Empty strings and negative seconds mean "not given", which
// works because the parser rejects empty values and negative numbers. Defaults are filled in later
// by main, so code reading these fields must handle the unset forms itself.
struct CommandLine {
  std::string assetsDir;
  std::string dataDir;
  bool headless = false;
  // Zero is a real request, distinct from the negative default: main picks RunFor for 0 and above,
  // Run otherwise.
  double runFor = -1;
  std::string screenshot;
  double screenshotAfter = -1;
  bool help = false;
  bool version = false;
  std::string server;
};

const char* const kUsage =
    "usage: university [--assets DIR] [--data DIR] [--headless] [--run-for SECONDS]\n"
    "                  [--screenshot FILE [--after SECONDS]] [--server URL] [--help] [--version]\n"
    "  --assets DIR       game content (default: the assets/ next to the build)\n"
    "  --data DIR         saves and preferences (default: $XDG_DATA_HOME/university)\n"
    "  --headless         no window and no audio device, on a virtual clock kept to real time\n"
    "  --run-for SECONDS  run that much game time as fast as it goes, then quit\n"
    "  --screenshot FILE  write the window's frame as PNG after --after SECONDS (default 0), then quit;\n"
    "                     needs the window, so not with --headless\n"
    "  --server URL       the game server for this run (http or https), instead of the settings' one\n"
    "  --help             print this and quit\n"
    "  --version          print the version and quit\n";

// The command line, or what is wrong with it (naming the argument).
struct ParsedCommandLine {
  CommandLine options;
  std::string error;  // empty when the line is good
};

// Stops at the first fault, leaving the options read so far in place, so callers must check error
// before using options. A repeated option overwrites its earlier value.
ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  ParsedCommandLine parsed;
  CommandLine& out = parsed.options;
  auto fail = [&parsed](std::string why) {
    parsed.error = std::move(why);
    return parsed;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg == "--assets" || arg == "--data" || arg == "--run-for" || arg == "--screenshot" ||
                            arg == "--after" || arg == "--server";
    // An empty value is refused like a missing one, since an empty string later means the option
    // was not given.
    if (takesValue && (i + 1 >= argc || std::string(argv[i + 1]).empty()))
      return fail(arg + " needs a value");
    // The increment consumes the value, so the loop does not examine it as an argument of its own.
    const std::string value = takesValue ? argv[++i] : "";
    auto seconds = [&](double& into) {
      auto number = engine::text::ParseDouble(value);
      // Written as !(x >= 0) so that NaN, for which every comparison is false, is refused along
      // with negatives; isfinite then refuses infinity.
      if (!number || !(*number >= 0) || !std::isfinite(*number)) return false;
      into = *number;
      return true;
    };
    if (arg == "--assets") {
      out.assetsDir = value;
    } else if (arg == "--data") {
      out.dataDir = value;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--run-for") {
      if (!seconds(out.runFor)) return fail("--run-for takes a number of seconds, not \"" + value + "\"");
    } else if (arg == "--screenshot") {
      out.screenshot = value;
    } else if (arg == "--server") {
      out.server = value;
    } else if (arg == "--after") {
      if (!seconds(out.screenshotAfter)) return fail("--after takes a number of seconds, not \"" + value + "\"");
    } else if (arg == "--help") {
      out.help = true;
    } else if (arg == "--version") {
      out.version = true;
    } else {
      return fail("unknown argument \"" + arg + "\"");
    }
  }
  // Checked after the loop so the order of the options does not matter: --after 5 --screenshot
  // a.png is as good as the reverse.
  if (out.screenshotAfter >= 0 && out.screenshot.empty()) return fail("--after only goes with --screenshot");
  if (out.headless && !out.screenshot.empty())
    return fail("--screenshot needs the window; it cannot be used with --headless");
  return parsed;
}

// Saves must not fail at the first write of a session: create the folder, then prove it
// takes a file. Empty on success, otherwise what to tell the player.
std::string PrepareDataDir(const std::string& dir) {
  namespace fs = std::filesystem;
  // The error_code overloads report failures here instead of throwing, so they can become a
  // message for the player.
  std::error_code ec;
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return "the data folder " + dir + " is a file, not a folder";
  fs::create_directories(dir, ec);
  if (ec) return "the data folder " + dir + " cannot be created: " + ec.message();
  fs::path probe = fs::path(dir) / (".write-test-" + std::to_string(::getpid()));
  // O_EXCL makes the open fail if the name already exists, so a file already there is neither
  // overwritten nor, further down, removed.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  // The fsync matters because a write can succeed in memory and fail only when it reaches the
  // disk.
  bool written = fd >= 0 && ::write(fd, "x", 1) == 1 && ::fsync(fd) == 0;
  // Copied before close and unlink, either of which may change errno.
  int error = errno;
  if (fd >= 0) {
    ::close(fd);
    ::unlink(probe.c_str());
  }
  if (!written) return "the data folder " + dir + " cannot be written: " + std::strerror(error);
  return {};
}

std::string DefaultAssetsDir(const char* argv0) {
  // The executable lives in build/<preset>/; the content sits at the top of the tree.
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0);
  // Climbs from the executable's folder and takes the nearest assets folder: for
  // /src/build/debug/university it tries /src/build/debug, /src/build, then /src. The root folder
  // itself is not tried.
  for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
    if (std::filesystem::is_directory(dir / "assets")) return (dir / "assets").string();
  return "assets";
}

std::string DefaultDataDir() {
  // A variable set to an empty string counts as unset; otherwise the result would be /university
  // at the root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/university";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/university";
  return ".university";
}

}  // namespace

// Exit codes: 2 for a bad command line, including a refused server URL, 1 for a data folder,
// window or screenshot failure, 0 otherwise.
int main(int argc, char** argv) {
  ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "university: %s\n%s", parsed.error.c_str(), kUsage);
    return 2;
  }
  const CommandLine& cl = parsed.options;
  // Help and version return before the data folder is touched, so neither creates anything on
  // disk. Help wins if both are given.
  if (cl.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("university %s\n", engine::VersionText());
    return 0;
  }
  engine::AppOptions options;
  options.headless = cl.headless;
  options.assetsDir = cl.assetsDir.empty() ? DefaultAssetsDir(argv[0]) : cl.assetsDir;
  options.dataDir = cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir;
  if (std::string problem = PrepareDataDir(options.dataDir); !problem.empty()) {
    std::fprintf(stderr, "university: %s\n", problem.c_str());
    return 1;
  }
  if (cl.headless) {
    options.clock = std::make_shared<engine::VirtualClock>();
  }

  engine::App app(std::move(options));
  Veltric::GameSetup::Prepare(app);
  auto& settings = app.Service<Veltric::GameSettings>();
  // Applied before Boot, so the game starts with the override already in place.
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
    // Without --after the delay is still -1, and max turns it into 0.
    if (!cl.screenshot.empty()) window->ScreenshotAfter(std::max(cl.screenshotAfter, 0.0), cl.screenshot);
  }
  Veltric::StartGame::Boot(app);
  if (cl.runFor >= 0)
    app.RunFor(cl.runFor);
  else
    app.Run();
  // The result holds an error text; an empty one means there is no failure to report.
  if (window && window->screenshotResult() && !window->screenshotResult()->empty()) {
    std::fprintf(stderr, "university: screenshot not written: %s\n", window->screenshotResult()->c_str());
    return 1;
  }
  return 0;
}
