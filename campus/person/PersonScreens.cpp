/*
 * Registers the bag components, then gives the screen directory an entry for each of five panels,
 * keyed by its PanelConf constant. The entries pass an empty std::any as open data, so these
 * panels can take nothing from their opener.
 */
#include "campus/person/PersonScreens.h"

#include "campus/bag/BagComponents.h"
#include "campus/daily/PanelDayTask.h"
#include "campus/daily/PanelLucky.h"
#include "campus/daily/PanelSignDay.h"
#include "campus/perks/PanelShuChong.h"
#include "campus/person/PanelPerson.h"
#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterPersonScreens(ScreenDirectory& screens) {
  RegisterBagComponents();
  screens.SetScreen(PanelConf::PanelPerson, OpenPanel<PanelPerson>(std::any{}));
  screens.SetScreen(PanelConf::PanelShuChong, OpenPanel<PanelShuChong>(std::any{}));
  screens.SetScreen(PanelConf::PanelDayTask, OpenPanel<PanelDayTask>(std::any{}));
  screens.SetScreen(PanelConf::PanelSignDay, OpenPanel<PanelSignDay>(std::any{}));
  screens.SetScreen(PanelConf::PanelLucky, OpenPanel<PanelLucky>(std::any{}));
}

}  // namespace Veltric
