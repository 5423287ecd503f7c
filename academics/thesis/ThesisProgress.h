#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Veltric {

// The progress overlay's sequence of the library's fetch and the study room's organising and
// writing: 101 steps of 0.02 s filling the bar and counting the label up to 100 %, then done.
// Starting it again stops the running one; it stops with its owner.
class ThesisProgress {
 public:
  void Start(engine::Component* owner, engine::Image* fill, engine::Text* label, std::string prefix,
             std::function<void()> done);
  bool running() const;

 private:
  engine::CoroutineHandle running_;
};

}  // namespace Veltric
