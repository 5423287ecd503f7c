#pragma once

#include <exception>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

// Runs one piece of work whose caller must go on when it throws (a frame's passes, each
// component's hook, each timer's tick): the exception is logged with what was running, then
// dropped. Returns whether the work finished.
template <class F, class... What>
bool Guarded(F&& work, const What&... what) {
  try {
    std::forward<F>(work)();
    return true;
  } catch (const std::exception& e) {
    Log::Error("exception in ", what..., ": ", e.what());
  } catch (...) {
    Log::Error("unknown exception in ", what...);
  }
  return false;
}

}  // namespace engine
