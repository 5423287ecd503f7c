/*
 * Drives a progress bar and its label from a coroutine and calls back at the end. Start replaces
 * the sequence held in running_, and running() asks the scheduler about that same handle.
 */
#include "academics/thesis/ThesisProgress.h"

#include "engine/app/App.h"
#include "engine/text/Numbers.h"

namespace Veltric {

namespace {

engine::Coroutine Steps(engine::Image* fill, engine::Text* label, std::string prefix, std::function<void()> done) {
  for (int i = 0; i <= 100; ++i) {
    fill->fillAmount = static_cast<float>(i) / 100.0f;
    label->SetText(prefix + engine::text::FormatInt(i) + "%");
    co_await engine::WaitForSeconds(0.02);
  }
  // Reached only after the wait that follows 100 %, so the full bar is visible briefly before the
  // callback.
  done();
}

}  // namespace

void ThesisProgress::Start(engine::Component* owner, engine::Image* fill, engine::Text* label, std::string prefix,
                           std::function<void()> done) {
  engine::Scheduler& coroutines = engine::App::Current().coroutines();
  // Stopping first keeps two sequences from writing to the same bar; the stopped one never reaches
  // its done callback.
  coroutines.Stop(running_);
  running_ = coroutines.Start(Steps(fill, label, std::move(prefix), std::move(done)), owner);
}

bool ThesisProgress::running() const { return engine::App::Current().coroutines().IsRunning(running_); }

}  // namespace Veltric
