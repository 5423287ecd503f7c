/*
 * Fills one option widget with its texts and its success rate for the given course and role. Init
 * stores the id and rate on the component, then writes five labels found by name.
 */
#include "academics/lessons/PlayerClassSelect.h"

#include "academics/lessons/LessonRules.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

// Null, with a logged error, when the child or its text is missing; Init then skips that label and
// fills the others.
engine::Text* PlayerClassSelect::Label(const char* name) {
  engine::GameObject* o = gameObject()->Find(name);
  engine::Text* label = o ? o->GetComponent<engine::Text>() : nullptr;
  if (!label) engine::Log::Error("PlayerClassSelect ", gameObject()->name(), ": no ", name);
  return label;
}

void PlayerClassSelect::Init(const ClassBehaviourData& option, const CourseElectiveData& course, const RoleInfo& role) {
  id = option.ID;
  sucessRate = LessonRules::SuccessRate(option, course, role);
  auto set = [this](const char* name, const std::string& text) {
    if (engine::Text* label = Label(name)) label->SetText(text);
  };
  set("TxtSClass", option.optionText);
  set("TxtPiBei", option.fatigueText);
  set("TxtPress", option.pressureText);
  set("TxtTaoPao", LessonRules::RateText(option.ID, sucessRate));
  set("TxtXiaoLv", option.efficienyText);
}

}  // namespace Veltric
