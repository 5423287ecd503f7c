/*
 * Fills the engine's component registry with factories, so that a layout naming one of these class
 * names gets the matching component added to its GameObject. Each factory receives the object, the
 * layout's JSON parameters and a layout context; two of them also copy a number from the JSON into
 * the new component. The thesis screens' components are registered by the same call, at its end.
 */
#include "academics/AcademicsComponents.h"

#include "academics/courses/SelectCourseItem.h"
#include "academics/finalexam/QianBiMove.h"
#include "academics/lessons/PlayerClassSelect.h"
#include "academics/minigame/LittleGameButtle.h"
#include "academics/minigame/LittleGameCollier.h"
#include "academics/minigame/LittleGameTargetClo.h"
#include "academics/thesis/ThesisScreens.h"
#include "academics/timetable/GoItemKeChengBiao.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"

namespace Veltric {

void RegisterAcademicsComponents() {
  using Json = nlohmann::json;
  engine::ComponentRegistry::Register("SelectCourseItem", [](engine::GameObject& o, const Json&, engine::LayoutContext&) {
    o.AddComponent<SelectCourseItem>();
  });
  engine::ComponentRegistry::Register("PlayerClassSelect", [](engine::GameObject& o, const Json&, engine::LayoutContext&) {
    o.AddComponent<PlayerClassSelect>();
  });
  engine::ComponentRegistry::Register("LittleGameButtle", [](engine::GameObject& o, const Json& p, engine::LayoutContext&) {
    // downTime is assigned once AddComponent has returned, so the component's constructor can't
    // use it; 8 is the default handed to Read.
    o.AddComponent<LittleGameButtle>()->downTime = engine::Layout::Read<float>(p, "downTime", 8);
  });
  engine::ComponentRegistry::Register("LittleGameCollier", [](engine::GameObject& o, const Json&, engine::LayoutContext&) {
    o.AddComponent<LittleGameCollier>();
  });
  engine::ComponentRegistry::Register("LittleGameTargetClo", [](engine::GameObject& o, const Json&, engine::LayoutContext&) {
    o.AddComponent<LittleGameTargetClo>();
  });
  engine::ComponentRegistry::Register("QianBiMove", [](engine::GameObject& o, const Json& p, engine::LayoutContext&) {
    // Same pattern as downTime, with 100 as the default speed.
    o.AddComponent<QianBiMove>()->moveSpeed = engine::Layout::Read<float>(p, "moveSpeed", 100);
  });
  engine::ComponentRegistry::Register("GoItemKeChengBiao", [](engine::GameObject& o, const Json&, engine::LayoutContext&) {
    o.AddComponent<GoItemKeChengBiao>();
  });
  RegisterThesisComponents();
}

}  // namespace Veltric
