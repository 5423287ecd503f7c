#include "startup/boot/StartupComponents.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Layout.h"

namespace Veltric {

void RegisterStartupComponents() {
  // {"type": "Animator", "states": [...]}: the states of Animator::ParseStates.
  engine::ComponentRegistry::Register("Animator", [](engine::GameObject& o, const nlohmann::json& p, engine::LayoutContext&) {
    auto* animator = o.AddComponent<engine::Animator>();
    std::string error;
    if (!engine::Animator::ParseStates(nlohmann::json{{"states", p.value("states", nlohmann::json::array())}}.dump(),
                                       animator->states, error))
      engine::Log::Error("layout: Animator on ", o.name(), ": ", error);
  });
}

}  // namespace Veltric
