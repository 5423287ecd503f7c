/*
 * Builds an App on virtual clocks and drives it frame by frame from the test. The run functions go
 * through Step, stopping early once the app asks to quit.
 */
#include "engine/testing/Harness.h"

#include "engine/random/Random.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace engine::testing {

namespace {

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "university-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the string returned holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data directory");
  return pattern;
}

std::string DefaultAssets() {
#ifdef UNIVERSITY_SOURCE_DIR
  return std::string(UNIVERSITY_SOURCE_DIR) + "/assets";
#else
  return "assets";
#endif
}

}  // namespace

Harness::Harness(HarnessOptions options)
    : dataDir_(options.dataDir.empty() ? MakeTempDir() : options.dataDir),
      ownsDataDir_(options.dataDir.empty()),
      clock_(std::make_shared<VirtualClock>()),
      wall_(std::make_shared<VirtualWallClock>(options.startUtcMs, options.utcOffsetMinutes)) {
  AppOptions app;
  app.headless = !options.window;
  app.assetsDir = options.assetsDir.empty() ? DefaultAssets() : options.assetsDir;
  app.dataDir = dataDir_;
  app.clock = clock_;
  app.wallClock = wall_;
  app_ = std::make_unique<App>(std::move(app));
  // Seeding after the App is built keeps numbers drawn during construction from shifting the
  // test's sequence.
  Random::Seed(options.randomSeed);
  Random::SeedIds(options.randomSeed);
}

Harness::~Harness() {
  // The App goes before the folder it was given as its data directory.
  app_.reset();
  std::error_code ignored;
  if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ignored);
}

void Harness::Step(double dt) { app_->Frame(dt); }

void Harness::RunFor(double seconds, double dt) {
  // The margin absorbs rounding: 0.1 s at 1/30 s is three steps, not a fourth for a tiny
  // remainder.
  for (double t = 0; t + 1e-9 < seconds && !app_->quitRequested(); t += dt) Step(dt);
}

bool Harness::RunUntil(const std::function<bool()>& pred, double timeoutSeconds, double dt) {
  // A timeout of 0 still allows one step, with pred tested before and after it.
  for (double t = 0; t <= timeoutSeconds; t += dt) {
    if (pred()) return true;
    if (app_->quitRequested()) return pred();
    Step(dt);
  }
  return pred();
}

}  // namespace engine::testing
