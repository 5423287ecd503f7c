#include "engine/app/App.h"

#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/app/Time.h"

namespace engine {

namespace {
App* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 10;  // after a stall, drop time rather than spiral

const char* PhaseName(App::Phase phase) {
  switch (phase) {
    case App::Phase::Input: return "input";
    case App::Phase::AfterFixedStep: return "after-fixed-step";
    case App::Phase::AfterUpdate: return "after-update";
    case App::Phase::EndOfFrame: return "end-of-frame";
    case App::Phase::Render: return "render";
  }
  return "?";
}

// Frame work names its frame in the log.
template <class F, class... What>
void InFrame(F&& work, const What&... what) {
  Guarded(std::forward<F>(work), what..., " (frame ", Time::frameCount(), ")");
}
}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {
  if (!options_.clock) {
    options_.clock = std::make_shared<SteadyClock>();
    realClock_ = true;
  }
  if (!options_.wallClock) options_.wallClock = std::make_shared<SystemWallClock>();
  if (options_.targetFrameRate <= 0) options_.targetFrameRate = 30;
  Time::Reset();
  g_current = this;
}

App::~App() {
  Shutdown();
  // Services go after the scene (components may use them in their destroy hooks), newest first;
  // each leaves the lookup before it goes, so a later destructor cannot find it.
  while (!serviceOrder_.empty()) {
    std::unique_ptr<AppService> last = std::move(serviceOrder_.back());
    serviceOrder_.pop_back();
    services_.erase(typeid(*last));
  }
  if (g_current == this) g_current = nullptr;
}

App& App::Current() { return *g_current; }
bool App::HasCurrent() { return g_current != nullptr; }

int App::AddSystem(Phase phase, std::function<void()> fn) {
  systems_.push_back(std::make_shared<System>(System{++nextSystemId_, phase, std::move(fn)}));
  return nextSystemId_;
}

void App::RemoveSystem(int id) {
  std::erase_if(systems_, [id](const auto& s) { return s->id == id; });
}

void App::Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void App::AddExitHook(std::function<void()> fn) { exitHooks_.push_back(std::move(fn)); }

void App::RunPhase(Phase phase) {
  // A snapshot: systems may add or remove systems while they run. Taken out of the member and
  // put back so that a nested phase (a system running a frame) gets a list of its own.
  std::vector<std::shared_ptr<System>> run;
  run.swap(phaseScratch_);
  run.clear();
  for (auto& s : systems_)
    if (s->phase == phase) run.push_back(s);
  for (auto& s : run) InFrame(s->fn, "the ", PhaseName(phase), " system #", s->id);
  run.clear();
  phaseScratch_.swap(run);
}

void App::RunFixedSteps() {
  fixedAccumulator_ += Time::unscaledDeltaTime() * Time::timeScale();
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= Time::kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    ++steps;
    Time::BeginFixedStep();
    InFrame([this] { scene_.FixedUpdate(); }, "the FixedUpdate pass");
    RunPhase(Phase::AfterFixedStep);
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
  Time::EndFixedSteps();
}

void App::RunPosted() {
  // Completions posted while these run wait for the next frame.
  auto batch = std::move(posted_);
  posted_.clear();
  for (auto& fn : batch) InFrame(fn, "a posted call");
}

void App::Frame(double unscaledDt) {
  if (shutDown_) return;
  // Virtual clocks (headless runs, tests) move with the frames they time.
  if (auto* v = dynamic_cast<VirtualClock*>(options_.clock.get())) v->Advance(unscaledDt);
  if (auto* w = dynamic_cast<VirtualWallClock*>(options_.wallClock.get())) {
    wallCarryMs_ += unscaledDt * 1000.0;  // keep the fraction so long runs do not drift
    auto whole = static_cast<int64_t>(wallCarryMs_);
    wallCarryMs_ -= static_cast<double>(whole);
    w->AdvanceMs(whole);
  }
  Time::BeginFrame(static_cast<float>(unscaledDt));
  RunPhase(Phase::Input);
  RunFixedSteps();
  InFrame([this] { scene_.Update(); }, "the Update pass");
  InFrame([this] { coroutines_.Tick(Time::time(), Time::unscaledTime(), Time::frameCount()); }, "the coroutines");
  InFrame([this] { timers_.Tick(Time::deltaTime(), Time::unscaledDeltaTime()); }, "the timers");
  RunPhase(Phase::AfterUpdate);
  RunPosted();
  InFrame([this] { scene_.FlushDestroyed(); }, "the destruction pass");
  RunPhase(Phase::EndOfFrame);
  RunPhase(Phase::Render);
}

void App::Run() {
  // Frames keep to real time whatever the game clock: a headless run on a virtual clock
  // moves it one frame step per frame instead of spinning a core on frames of no length.
  const SteadyClock real;
  const double step = 1.0 / options_.targetFrameRate;
  double last = real.NowSeconds();
  while (!quitRequested_) {
    double frameStart = real.NowSeconds();
    double dt = realClock_ ? frameStart - last : step;
    last = frameStart;
    // A debugger pause or a stall must not turn into one huge step.
    Frame(std::min(dt, 0.25));
    double spent = real.NowSeconds() - frameStart;
    if (spent < step) std::this_thread::sleep_for(std::chrono::duration<double>(step - spent));
  }
  Shutdown();
}

void App::RunFor(double seconds) {
  double step = 1.0 / options_.targetFrameRate;
  double elapsed = 0;
  while (!quitRequested_ && elapsed + 1e-9 < seconds) {
    Frame(step);
    elapsed += step;
  }
  Quit();
  Shutdown();
}

void App::Quit() { quitRequested_ = true; }

void App::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  quitRequested_ = true;
  auto hooks = std::move(exitHooks_);
  for (auto& fn : hooks) InFrame(fn, "an exit hook");
  InFrame([this] { scene_.DestroyAll(); }, "the destruction pass");
}

}  // namespace engine
