#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listener list of a widget event (a button's click, a toggle's value change). Invoke walks a
// snapshot, so a listener may add or remove listeners, or destroy the widget, while it runs.
template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  int AddListener(Fn fn) {
    listeners_.push_back({++nextId_, std::move(fn)});
    return nextId_;
  }
  void RemoveListener(int id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& e : snapshot) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Fn fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 0;
};

}  // namespace engine
