/*
 * Fills one college row by child name, skipping children it lacks. Difficulty 1 leaves only
 * MiddleIcon active; a value outside 0 to 2 hides the icons.
 */
#include "startup/rolecreate/GoXueYuanItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Veltric {

void GoXueYuanItem::Show(const std::string& name, int difficulty) {
  engine::GameObject* row = gameObject();
  if (auto* label = row->Find("TxtName") ? row->Find("TxtName")->GetComponent<engine::Text>() : nullptr)
    label->SetText(name);
  const char* icons[] = {"EasyIcon", "MiddleIcon", "HardIcon"};
  for (int i = 0; i < 3; ++i)
    if (engine::GameObject* icon = row->Find(icons[i])) icon->SetActive(i == difficulty);
}

}  // namespace Veltric
