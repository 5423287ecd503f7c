#pragma once

namespace engine {

// Base of the services an App owns (audio, UI, tweens, the game's managers, ...). A service is
// constructed with what it needs and destroyed after the scene, in reverse order of creation.
class AppService {
 public:
  virtual ~AppService() = default;
};

}  // namespace engine
