/*
 * Ties screen numbers and layout names to the panels of the shops, bank, map and food, each with
 * the data it opens with. Code that holds only a number or a name can then reach a panel through
 * the ScreenDirectory without including its class.
 */
#include "campus/shops/ShopScreens.h"

#include "campus/bank/PanelBank.h"
#include "campus/food/PanelFood.h"
#include "campus/map/PanelBigMap.h"
#include "campus/shops/PanelBook.h"
#include "campus/shops/PanelCake.h"
#include "campus/shops/PanelOnLine.h"
#include "campus/shops/PanelSchoolMart.h"
#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterShopScreens(ScreenDirectory& screens) {
  screens.SetSystemScreen(5, OpenPanel<PanelCake>(std::any{}));
  screens.SetSystemScreen(6, OpenPanel<PanelSchoolMart>(std::any{}));
  screens.SetSystemScreen(7, OpenPanel<PanelBook>(std::any{}));
  // The bank takes two numbers because its data selects the mode: 8 opens it with isSaveMoney
  // false, 9 with it true.
  screens.SetSystemScreen(8, OpenPanel<PanelBank>(PanelBankData{.isSaveMoney = false}));
  screens.SetSystemScreen(9, OpenPanel<PanelBank>(PanelBankData{.isSaveMoney = true}));
  // Number 10 leads to the same cake shop as 5, so a change to one entry usually concerns the
  // other.
  screens.SetSystemScreen(10, OpenPanel<PanelCake>(std::any{}));

  screens.SetScreen(PanelConf::PanelCake, OpenPanel<PanelCake>(std::any{}));
  screens.SetScreen(PanelConf::PanelSchoolMart, OpenPanel<PanelSchoolMart>(std::any{}));
  screens.SetScreen(PanelConf::PanelBook, OpenPanel<PanelBook>(std::any{}));
  // A layout name cannot carry a mode, so by name the bank opens the way number 9 does.
  screens.SetScreen(PanelConf::PanelBank, OpenPanel<PanelBank>(PanelBankData{.isSaveMoney = true}));
  screens.SetScreen(PanelConf::PanelOnLine, OpenPanel<PanelOnLine>(std::any{}));
  screens.SetScreen(PanelConf::PanelBigMap, OpenPanel<PanelBigMap>(std::any{}));
  screens.SetScreen(PanelConf::PanelFood, OpenPanel<PanelFood>(std::any{}));
}

}  // namespace Veltric
