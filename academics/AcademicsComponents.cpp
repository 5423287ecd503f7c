#include "academics/AcademicsComponents.h"

#include "academics/courses/SelectCourseItem.h"
#include "academics/lessons/PlayerClassSelect.h"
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
  engine::ComponentRegistry::Register("GoItemKeChengBiao", [](engine::GameObject& o, const Json&, engine::LayoutContext&) {
    o.AddComponent<GoItemKeChengBiao>();
  });
  RegisterThesisComponents();
}

}  // namespace Veltric
