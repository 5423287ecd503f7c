/*
 * Picks a state by integer parameters and turns the time spent in it into a sprite name.
 * ParseStates fills a list of states, SetInteger chooses among them and restarts the clock on a
 * change, Update adds frame time, and CurrentFrame computes the frame from that clock when asked.
 */
#include "engine/skeleton/Animator.h"
#include "engine/base/JsonParse.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/app/Time.h"

namespace engine {

bool Animator::ParseStates(std::string_view json, std::vector<AnimatorState>& out, std::string& error) {
  Result<nlohmann::json> parsed = ParseJson(json);
  // Text that fails to parse becomes a null document, which the next check refuses with the same
  // message as a missing list.
  const nlohmann::json doc = parsed ? std::move(parsed).value() : nlohmann::json();
  if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_array()) {
    error = "animator data has no \"states\" list";
    return false;
  }
  std::vector<AnimatorState> states;
  for (const auto& s : doc["states"]) {
    AnimatorState st;
    std::string where = "animator state " + std::to_string(states.size());
    try {
      // The name is required and at() throws without it; the other fields have defaults but throw
      // on a wrong type.
      st.name = s.at("name").get<std::string>();
      st.parameter = s.value("parameter", std::string());
      st.value = s.value("value", 0);
      st.frames = s.value("frames", std::vector<std::string>());
      st.fps = s.value("fps", 0.0f);
      st.loop = s.value("loop", true);
    } catch (const nlohmann::json::exception& e) {
      error = where + ": " + e.what();
      return false;
    }
    if (!std::isfinite(st.fps) || st.fps < 0) {
      error = where + ": fps must be 0 or more";
      return false;
    }
    states.push_back(std::move(st));
  }
  // Assigned only after every state has passed, so a failure leaves the caller's list untouched.
  out = std::move(states);
  return true;
}

void Animator::SetInteger(const std::string& name, int value) {
  parameters_[name] = value;
  for (size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& s = states[i];
    if (s.parameter == name && s.value == value) {
      // Setting the value of the state already shown does not restart its animation.
      if (i != current_) {
        current_ = i;
        stateTime_ = 0;
      }
      return;
    }
  }
}

int Animator::GetInteger(const std::string& name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0 : it->second;
}

// The states list is public and may be empty or replaced, hence the range check.
const AnimatorState* Animator::currentState() const { return current_ < states.size() ? &states[current_] : nullptr; }

std::string Animator::CurrentFrame() const {
  const AnimatorState* s = currentState();
  if (!s || s->frames.empty()) return {};
  auto n = static_cast<double>(s->frames.size());
  double index = s->fps > 0 ? std::floor(stateTime_ * s->fps) : 0;
  // With 4 frames at 10 fps after 0.65 seconds the index is 6: a loop shows frame 6 mod 4 = 2, a
  // single play holds the last, 3.
  index = s->loop ? std::fmod(index, n) : std::min(index, n - 1);
  return s->frames[static_cast<size_t>(index)];
}

void Animator::Advance(float dt) { stateTime_ += dt; }

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
