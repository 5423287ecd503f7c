#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A state of an Animator: shown while integer `parameter` equals `value`.
struct AnimatorState {
  std::string name;
  std::string parameter;
  int value = 0;
  std::vector<std::string> frames;  // sprite names
  float fps = 0;                    // 0: the first frame stays
  bool loop = true;
};

// State machine of frame animations selected by integer parameters (the opening comic's pages).
// The first state is the entry state. Setting a parameter moves to the first state whose
// condition then holds; when none holds, the current state stays.
class Animator : public Component {
 public:
  std::vector<AnimatorState> states;

  // States from JSON: { "states": [ { "name", "parameter", "value", "frames", "fps", "loop" } ] }.
  // False with a message naming the fault.
  static bool ParseStates(std::string_view json, std::vector<AnimatorState>& out, std::string& error);

  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;

  // Null when there are no states.
  const AnimatorState* currentState() const;
  // Sprite to draw now; empty when the state has no frames.
  std::string CurrentFrame() const;

  void Advance(float dt);

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Animator>(*this); }

 protected:
  void Update() override;

 private:
  std::map<std::string, int, std::less<>> parameters_;
  size_t current_ = 0;
  double stateTime_ = 0;
};

}  // namespace engine
