#include "engine/tasks/Timers.h"

#include <algorithm>

#include "engine/base/Guarded.h"

namespace engine {

namespace {
constexpr double kTimeSlack = 1e-9;
constexpr int kMaxTicksPerFrame = 64;  // a long frame catches up, but not without bound
}

// One tick on its own: a callback that throws is logged, and the other timers tick as usual.
void Timers::RunTick(const Entry& e) {
  std::function<void()> fn = e.fn;  // the entry may move while fn runs
  std::string what = e.name.empty() ? "a delayed call" : "the timer \"" + e.name + "\"";
  Guarded(fn, what);
}

uint64_t Timers::Add(Entry e) {
  e.id = ++nextId_;
  e.owner = OwnerWatch(e.options.owner);
  entries_.push_back(std::move(e));
  return nextId_;
}

Timers::Entry* Timers::Find(uint64_t id) {
  for (auto& e : entries_)
    if (e.id == id) return &e;
  return nullptr;
}

void Timers::Start(const std::string& name, TimerOptions options, std::function<void()> onTick) {
  Stop(name);
  Entry e;
  e.name = name;
  e.fn = std::move(onTick);
  e.ticksLeft = options.repeat;
  e.untilNext = options.firstDelay < 0 ? options.interval : options.firstDelay;
  e.options = options;
  uint64_t id = Add(std::move(e));
  if (options.firstDelay == 0) {
    Entry* started = Find(id);
    if (started->owner.Gone()) {  // an inactive or destroyed owner gets no tick, not even the first
      started->stopped = true;
      return;
    }
    started->untilNext = options.interval;
    if (started->ticksLeft > 0 && --started->ticksLeft == 0) started->stopped = true;
    RunTick(*started);
  }
}

void Timers::Stop(const std::string& name) {
  for (auto& e : entries_)
    if (!e.name.empty() && e.name == name) e.stopped = true;
}

bool Timers::IsRunning(const std::string& name) const {
  for (auto& e : entries_)
    if (e.name == name && !e.stopped && !e.owner.Gone()) return true;
  return false;
}

uint64_t Timers::Delay(double seconds, std::function<void()> fn, Component* owner, bool realtime) {
  Entry e;
  e.fn = std::move(fn);
  e.ticksLeft = 1;
  e.untilNext = seconds;
  e.options.realtime = realtime;
  e.options.owner = owner;
  return Add(std::move(e));
}

void Timers::Cancel(uint64_t id) {
  if (Entry* e = Find(id)) e->stopped = true;
}

void Timers::StopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e.owner.Owns(owner)) e.stopped = true;
}

void Timers::Tick(float scaledDelta, float unscaledDelta) {
  // Callbacks may start or stop timers: walk ids of the entries present now.
  std::vector<uint64_t> ids;
  ids.reserve(entries_.size());
  for (auto& e : entries_) ids.push_back(e.id);
  for (uint64_t id : ids) {
    Entry* e = Find(id);
    if (!e || e->stopped) continue;
    if (e->owner.Gone()) {
      e->stopped = true;
      continue;
    }
    e->untilNext -= e->options.realtime ? unscaledDelta : scaledDelta;
    for (int n = 0; n < kMaxTicksPerFrame; ++n) {
      e = Find(id);
      if (!e || e->stopped || e->untilNext > kTimeSlack) break;
      e->untilNext += e->options.interval > 0 ? e->options.interval : 1e9;
      if (e->ticksLeft > 0 && --e->ticksLeft == 0) e->stopped = true;
      RunTick(*e);
    }
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e.stopped; }), entries_.end());
}

}  // namespace engine
