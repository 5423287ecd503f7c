/*
 * Connects the thesis panels and list elements to the lookups that create them. Screens are
 * registered under a number with an opener holding default panel data, and elements under a name
 * with a function that adds the component.
 */
#include "academics/thesis/ThesisScreens.h"

#include "academics/thesis/LibaryItem.h"
#include "academics/thesis/PanelLibiary.h"
#include "academics/thesis/PanelLunWenKaiTi.h"
#include "academics/thesis/PanelZiXiRoom.h"
#include "academics/thesis/PaperTitleItem.h"
#include "core/ui/ScreenDirectory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"

namespace Veltric {

void RegisterThesisScreens(ScreenDirectory& screens) {
  screens.SetSystemScreen(13, OpenPanel<PanelLibiary>(PanelLibiaryData{}));
  screens.SetSystemScreen(14, OpenPanel<PanelZiXiRoom>(PanelZiXiRoomData{}));
  screens.SetSystemScreen(15, OpenPanel<PanelLunWenKaiTi>(PanelLunWenKaiTiData{}));
}

void RegisterThesisComponents() {
  using Json = nlohmann::json;
  // The JSON and layout context are ignored, so the new component starts without content; a
  // PaperTitleItem gets its title later through Init.
  engine::ComponentRegistry::Register("PaperTitleItem", [](engine::GameObject& o, const Json&, engine::LayoutContext&) {
    o.AddComponent<PaperTitleItem>();
  });
  engine::ComponentRegistry::Register("LibaryItem", [](engine::GameObject& o, const Json&, engine::LayoutContext&) {
    o.AddComponent<LibaryItem>();
  });
  engine::ComponentRegistry::Register("ZiXiRoomItem", [](engine::GameObject& o, const Json&, engine::LayoutContext&) {
    o.AddComponent<ZiXiRoomItem>();
  });
}

}  // namespace Veltric
