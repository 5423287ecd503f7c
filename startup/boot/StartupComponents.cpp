/*
 * Fills the registry that layouts use to turn a type name into a component: each name is paired
 * with a function that attaches the matching component to the object being built. The animator
 * alone reads its JSON properties here; the role creation components are attached with their
 * defaults and ignore theirs.
 */
#include "startup/boot/StartupComponents.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Layout.h"
#include "startup/rolecreate/CreateAttrItem.h"
#include "startup/rolecreate/GoXueYuanItem.h"
#include "startup/rolecreate/RoleCreateTwo.h"
#include "startup/rolecreate/TeZiItem.h"

namespace Veltric {

void RegisterStartupComponents() {
  // {"type": "Animator", "states": [...]}: the states of Animator::ParseStates.
  engine::ComponentRegistry::Register("Animator", [](engine::GameObject& o, const nlohmann::json& p, engine::LayoutContext&) {
    auto* animator = o.AddComponent<engine::Animator>();
    std::string error;
    // ParseStates takes a whole JSON document as text, so the states array is wrapped in an object
    // of its own and dumped. A layout without "states" passes an empty array. On a parse error the
    // object's name is logged and the animator stays attached.
    if (!engine::Animator::ParseStates(nlohmann::json{{"states", p.value("states", nlohmann::json::array())}}.dump(),
                                       animator->states, error))
      engine::Log::Error("layout: Animator on ", o.name(), ": ", error);
  });
  // Role creation's rows and cards; their screens wire them after the layout is built.
  engine::ComponentRegistry::Register("CreateAttrItem", [](engine::GameObject& o, const nlohmann::json&,
                                                           engine::LayoutContext&) { o.AddComponent<CreateAttrItem>(); });
  engine::ComponentRegistry::Register("GoXueYuanItem", [](engine::GameObject& o, const nlohmann::json&,
                                                          engine::LayoutContext&) { o.AddComponent<GoXueYuanItem>(); });
  engine::ComponentRegistry::Register("RoleCreateTwo", [](engine::GameObject& o, const nlohmann::json&,
                                                          engine::LayoutContext&) { o.AddComponent<RoleCreateTwo>(); });
  engine::ComponentRegistry::Register("TeZiItem", [](engine::GameObject& o, const nlohmann::json&,
                                                     engine::LayoutContext&) { o.AddComponent<TeZiItem>(); });
}

}  // namespace Veltric
