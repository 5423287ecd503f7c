#include "campus/shops/ShopScreens.h"

#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterShopScreens(ScreenDirectory& screens) { (void)screens; }

}  // namespace Veltric
