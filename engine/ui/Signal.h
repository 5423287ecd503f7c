#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Listener list of a widget event (a button's click, a toggle's value change). Invoke calls the
// listeners present when it began, in order: one removed meanwhile is skipped if not yet called,
// one added is not called by it. A listener may destroy the widget while it runs: the list lives
// until the outermost Invoke ends.
template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  Signal() = default;
  // A copied widget starts with the listeners the original has now.
  Signal(const Signal& o) : nextId_(o.nextId_) {
    if (o.state_)
      for (const Entry& e : o.state_->entries)
        if (!e.removed) Entries().push_back({e.id, e.fn, false});
  }
  Signal& operator=(const Signal&) = delete;

  int AddListener(Fn fn) {
    Entries().push_back({++nextId_, std::move(fn), false});
    return nextId_;
  }
  void RemoveListener(int id) {
    RemoveWhere([id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() {
    RemoveWhere([](const Entry&) { return true; });
  }
  size_t listenerCount() const {
    if (!state_) return 0;
    return static_cast<size_t>(std::count_if(state_->entries.begin(), state_->entries.end(), [](const Entry& e) { return !e.removed; }));
  }

  void Invoke(Args... args) const {
    if (!state_) return;
    std::shared_ptr<State> keep = state_;
    struct Depth {
      State& s;
      explicit Depth(State& st) : s(st) { ++s.depth; }
      ~Depth() {
        if (--s.depth == 0) s.Compact();
      }
    } depth(*keep);
    const size_t count = keep->entries.size();
    for (size_t i = 0; i < count; ++i)
      if (!keep->entries[i].removed) keep->entries[i].fn(args...);
  }

 private:
  struct Entry {
    int id;
    Fn fn;
    bool removed;
  };
  // A deque keeps entries in place while a running listener adds more.
  struct State {
    std::deque<Entry> entries;
    int depth = 0;  // Invokes under way
    void Compact() { std::erase_if(entries, [](const Entry& e) { return e.removed; }); }
  };
  std::shared_ptr<State> state_;  // made with the first listener
  int nextId_ = 0;

  std::deque<Entry>& Entries() {
    if (!state_) state_ = std::make_shared<State>();
    return state_->entries;
  }
  template <class Pred>
  void RemoveWhere(Pred pred) {
    if (!state_) return;
    for (Entry& e : state_->entries)
      if (pred(e)) e.removed = true;
    if (state_->depth == 0) state_->Compact();
  }
};

}  // namespace engine
